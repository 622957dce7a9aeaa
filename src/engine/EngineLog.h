#pragma once
#include <string>

// The engine library's own log channel. Lines are written only while a file is
// attached; the game attaches none, so they are normally discarded. The shell
// installs the handlers for error boxes and the game's debug log so the engine
// never reaches up into game code.
namespace engine_log {
void Attach(const std::string& path);
void Detach();
void Write(const std::string& text);

using Handler = void (*)(const std::string& text);
void SetErrorBoxHandler(Handler h);
void SetDebugLogHandler(Handler h);
void ErrorBox(const std::string& text);   // the game's ShowErrorBox
void DebugLog(const std::string& text);   // a line in the game's debug log
}  // namespace engine_log
