/*
 * Reports problems found while the game runs. AssertionFailed builds a one-line report and keeps
 * it as the last report. It shows a dialog at most once per file and line while dialogs are
 * enabled, and it always logs the report. FatalAssert and FatalProblem show or hand off a message
 * and log it, and they defer to the end and problem handlers that the program's top installs. All
 * state lives in file-scope globals, which ResetShownAssertions partly clears.
 */
#include "shell/Diagnostics.h"

#include <cstdio>
#include <set>
#include <utility>

#include "platform/MessageBox.h"
#include "platform/Registry.h"
#include "shell/DebugLog.h"
#include "shell/Game.h"
#include "shell/IniKeys.h"

namespace diag {
namespace {
std::string g_lastReport;
// Holds the (file, line) places whose dialog was already shown; insert reports true only the first
// time a place is added.
std::set<std::pair<std::string, int>> g_shown;
void (*g_fatalEnd)() = nullptr;
void (*g_fatalProblem)(const std::string&) = nullptr;
std::string g_lastFatalProblem;

constexpr const char* kDialogText =
    "An error has occured in this game. It may be possible to ignore the problem and continue playing. "
    "Before doing so, we ask that you click the email button below which tells us about the problem";

// Unreserved characters pass through, and every other byte becomes '%' followed by its high and
// low hex digits. For example, a space becomes %20 and byte 0xC3 becomes %C3.
std::string PercentEncode(const std::string& s) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                          c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// The address needs an '@'. It may not contain spaces, control bytes or the characters that would
// start a query, fragment or escape, so it cannot add fields of its own to the link.
bool PlainAddress(const std::string& a) {
    if (a.empty() || a.find('@') == std::string::npos) return false;
    for (unsigned char c : a)
        if (c <= ' ' || c == 0x7F || c == '?' || c == '&' || c == '%' || c == '#' || c == '<' || c == '>' ||
            c == '"')
            return false;
    return true;
}
}  // namespace

std::string MailtoLink(const std::string& address, const std::string& report) {
    if (!PlainAddress(address)) return {};
    return "mailto:" + address + "?subject=bugreport&body=" + PercentEncode(report);
}

void AssertionFailed(const char* file, int line) {
    const Game* game = Registry::Find<Game>();
    const std::string datafile = game ? game->scenarioPath : std::string();
    std::string report = "Assertion failure:filename:" + std::string(file) + ",linenum:" + std::to_string(line) +
                         ",build:" + kBuildString + ",datafile:" + datafile + ",Not Windows XP";
    // The report is cut to 543 characters, the bound that LastReport promises.
    if (report.size() > 543) report.resize(543);
    g_lastReport = report;

    // Every failure is logged; the dialog appears once per place per run so a
    // failing check inside a loop cannot bury the player in boxes.
    if (g_shown.insert({file, line}).second && msgbox::DialogsEnabled()) {
        // An unset or rejected address leaves the link empty, and then only the continue button is
        // offered.
        const std::string address = ReadStringKey("config", "BugReportAddress", kConfigFile, 128);
        const std::string link = MailtoLink(address, report);
        std::vector<std::string> buttons = {"Attempt to continue"};
        if (!link.empty()) buttons.push_back("Email developer");
        while (msgbox::Choose("Problem detected", kDialogText, buttons) == 1) msgbox::OpenUrl(link);
    }
    // The report is logged on every failure, repeats included, and only after any dialog has
    // closed.
    LogLine(report);
}

void Warning(const std::string& text, const char* file, int line) {
    LogLine("GWARNING:(" + std::string(file) + " - " + std::to_string(line) + ") -------- " + text);
}

void FatalAssert(const std::string& text) {
    msgbox::Show("ASSERTION FAILURE", text, msgbox::Kind::Error);
    LogLine(text);
    // With no end handler installed, FatalAssert returns to its caller.
    if (g_fatalEnd) g_fatalEnd();
}

void SetFatalEnd(void (*end)()) { g_fatalEnd = end; }

void FatalProblem(const std::string& text) {
    g_lastFatalProblem = text;
    LogLine(text);
    // An installed handler replaces the message box, but the text is recorded and logged either
    // way.
    if (g_fatalProblem) {
        g_fatalProblem(text);
        return;
    }
    msgbox::Show("CORVANTA: Problem Detected", text, msgbox::Kind::Warning);
}

void SetFatalProblem(void (*handler)(const std::string& text)) { g_fatalProblem = handler; }
const std::string& LastFatalProblem() { return g_lastFatalProblem; }

const std::string& LastReport() { return g_lastReport; }
// The last fatal problem is cleared here too; the last report is kept.
void ResetShownAssertions() {
    g_shown.clear();
    g_lastFatalProblem.clear();
}
}  // namespace diag
