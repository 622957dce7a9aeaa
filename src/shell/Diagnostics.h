#pragma once
#include <string>

// Assertion checks that report and let the game go on. GASSERT yields the
// condition so the caller can leave the guarded operation instead of using a
// bad value:   if (!GASSERT(ship != nullptr)) return;
#define GASSERT(cond) ((cond) ? true : (diag::AssertionFailed(__FILE__, __LINE__), false))
#define GWARNING(text) diag::Warning((text), __FILE__, __LINE__)

namespace diag {
void AssertionFailed(const char* file, int line);
void Warning(const std::string& text, const char* file, int line);
// A box captioned "ASSERTION FAILURE", the text to the log, then an orderly end.
void FatalAssert(const std::string& text);
// How the program ends after a fatal assertion (release resources, leave the
// main loop); the program's top installs it, tests and tools leave it empty.
void SetFatalEnd(void (*end)());
// A condition the game cannot play on from (a fault type the game asks for is
// missing): the program's top shuts down in order and shows `text`; without
// it the text is logged and shown. The caller must not go on with the value it lacked.
void FatalProblem(const std::string& text);
void SetFatalProblem(void (*handler)(const std::string& text));
// The text of the last fatal problem ("" when none), for whoever checks afterwards.
const std::string& LastFatalProblem();

// The text of the last report (at most 543 characters).
const std::string& LastReport();
// Builds the mailto link for a report, or "" when the address is not a plain one.
std::string MailtoLink(const std::string& address, const std::string& report);
// Forget which assertions already showed their dialog (for tests).
void ResetShownAssertions();
}  // namespace diag
