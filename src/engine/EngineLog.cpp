/*
 * Keeps the log file and the two handler pointers as file-level state. Write goes to the file,
 * ErrorBox to its handler or else stderr, and DebugLog to its handler or nowhere.
 */
#include "engine/EngineLog.h"

#include <cstdio>

namespace engine_log {
namespace {
FILE* g_file = nullptr;
Handler g_errorBox = nullptr;
Handler g_debugLog = nullptr;
}  // namespace

void Attach(const std::string& path) {
    // Attaching again closes the earlier file first, so only one is open.
    Detach();
    g_file = std::fopen(path.c_str(), "w");
}

void Detach() {
    if (g_file) std::fclose(g_file);
    g_file = nullptr;
}

void Write(const std::string& text) {
    if (!g_file) return;
    std::fprintf(g_file, "%s\n", text.c_str());
    // Each line is flushed, so it reaches the file even if the process stops abruptly.
    std::fflush(g_file);
}

void SetErrorBoxHandler(Handler h) { g_errorBox = h; }
void SetDebugLogHandler(Handler h) { g_debugLog = h; }
void ErrorBox(const std::string& text) {
    if (g_errorBox) g_errorBox(text);
    else std::fprintf(stderr, "%s\n", text.c_str());
}
void DebugLog(const std::string& text) {
    if (g_debugLog) g_debugLog(text);
}
}  // namespace engine_log
