#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <string>

#include "business/MessageLine.h"
#include "gui/GWindow.h"

// The teletype log at the bottom of the game screen: arriving lines are
// wrapped to the window and typed out one character a frame into the bottom
// of eleven display lines, the others scrolling up. Minimised it shows the
// three newest lines, maximised all eleven. A click on a line that names a
// planet or ship selects that object and centres the map on it.
class MessageScreen : public GWindow {
public:
    static constexpr int kDisplayLines = 11;
    static constexpr size_t kLineChars = 63;
    static constexpr int kWrapWidth = 400;
    static constexpr int kMinimisedRows = 3;
    // Lines still to type beyond this push the oldest untyped out (they stay in the message log).
    static constexpr size_t kMaxPending = 44;
    static constexpr int kMaximisedHeight = 195;
    static constexpr int kMinimisedHeight = 75;
    static constexpr int kRowTop = 22;
    static constexpr int kRowStep = 15;

    struct Line {
        std::string text;
        uint32_t colour = 0;
        int link = -1;
    };

    // 0 red, 1 yellow, 2 green (any other category reads as green).
    static uint32_t ColourOf(int category);
    // A new level: the message-screen windows closed, a fresh one made.
    static MessageScreen& ResetScreen();
    // The open message screen, or null (at the menu, in rules tests).
    static MessageScreen* Find();

    bool Init(int newKind, int newObjectId) override;
    void Update() override;
    void DrawContents() override;
    bool OnClick() override;

    // Wraps the line to the window and queues its pieces for typing.
    void AddMessage(const MessageLine& line);
    // Types at most one character.
    void UpdateTeletype();
    void ToggleSize();
    bool Maximised() const { return maximised_ != 0; }

    const std::array<Line, kDisplayLines>& Display() const { return display_; }
    const std::deque<Line>& Pending() const { return pending_; }
    // The display row under a screen point, or -1.
    int RowAt(int px, int py) const;

private:
    void PlaceOnScreenEdge();

    std::array<Line, kDisplayLines> display_;
    std::deque<Line> pending_;
    size_t typed_ = 0;
    int maximised_ = 0;  // the maximise button shows this
};
