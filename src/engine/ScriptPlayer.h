#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Events.h"

// Scripted play: a plain-text list of input actions turned into window-system
// events, fed through the same queue as the player's mouse and keys, a pass of
// the main loop at a time. The format is described in the README.
class ScriptPlayer {
public:
    struct Shot {
        int line = 0;
        std::string file;
    };
    // What one pass of the main loop receives.
    struct Pass {
        int line = 0;                  // script line that made it
        std::vector<Shot> screenshots; // written before the pass's events, in order
        std::vector<PlatformEvent> events;
        std::vector<std::string> commands;  // test aids for the game itself (sample-window)
        bool quit = false;
        int repeat = 1;                // a wait: this many passes, empty after the first
    };
    using ScreenshotFn = std::function<bool(const std::string& file)>;
    using PushFn = std::function<bool(const PlatformEvent& e)>;

    // False with `error` as "FILE:LINE: message" (or "FILE: message").
    bool Load(const std::string& path, std::string& error);
    bool Parse(const std::string& name, const std::string& text, std::string& error);
    // Every position must lie on a width x height screen.
    bool CheckPositions(int width, int height, std::string& error) const;

    // One pass: the screenshots that are due, then this pass's events. A failed
    // screenshot is reported in `error` (the run goes on).
    void RunPass(const ScreenshotFn& screenshot, const PushFn& push, std::string& error);
    // Receives the pass's test-aid commands, e.g. "sample-window 40".
    std::function<void(const std::string& command)> onCommand;
    bool Finished() const { return next_ >= passes_.size(); }
    bool Loaded() const { return loaded_; }

    const std::vector<Pass>& Passes() const { return passes_; }
    const std::string& Name() const { return name_; }

private:
    struct Position {
        int line, x, y;
    };

    std::string name_;
    bool loaded_ = false;
    std::vector<Pass> passes_;
    std::vector<Position> positions_;
    size_t next_ = 0;
    int repeated_ = 0;
};
