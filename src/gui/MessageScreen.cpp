/*
 * A teletype message window. AddMessage wraps each incoming line, cuts it into pieces of at most
 * kLineChars and queues them, dropping old pieces past kMaxPending. On every Update,
 * UpdateTeletype types one character of the front piece into the bottom display line; it scrolls
 * the others up when a new piece starts. DrawContents and RowAt share the same row geometry, so a
 * click maps back to the display line under the cursor. That line's link then asks the screen
 * queue to centre the map on a ship or planet.
 */
#include "gui/MessageScreen.h"

#include "business/ScreenQueue.h"
#include "business/ScreenRequest.h"
#include "engine/D3DEngine.h"
#include "engine/TextEngine.h"
#include "gui/GButton.h"
#include "gui/TextWrap.h"
#include "gui/WindowManager.h"
#include "platform/Registry.h"
#include "shell/DebugLog.h"
#include "shell/Game.h"
#include "ships/ShipManager.h"
#include "world/Destinations.h"

namespace {
constexpr int kSizeButton = 2;
}  // namespace

// Category 0 is red, 1 yellow, any other green.
uint32_t MessageScreen::ColourOf(int category) {
    switch (category) {
    case MessageLine::kRed: return 0xFFFF2020u;
    case MessageLine::kYellow: return 0xFFFFFF20u;
    default: return 0xFF20FF20u;
    }
}

// Without a registered window manager there is no screen to find.
MessageScreen* MessageScreen::Find() {
    WindowManager* windows = Registry::Find<WindowManager>();
    if (!windows) return nullptr;
    return dynamic_cast<MessageScreen*>(windows->FindByKind(kMessageScreen));
}

// The old screens are closed before the new one is added; Init runs once the manager owns the
// window.
MessageScreen& MessageScreen::ResetScreen() {
    WindowManager& windows = Registry::Get<WindowManager>();
    windows.CloseAllOfKind(kMessageScreen);
    auto screen = std::make_unique<MessageScreen>();
    MessageScreen* made = screen.get();
    windows.Add(std::move(screen));
    made->Init(kMessageScreen, -1);
    return *made;
}

// Clears all text and typing state, and points button 2's target at maximised_ so that button
// switches the window size.
bool MessageScreen::Init(int newKind, int newObjectId) {
    if (!GWindow::Init(newKind, newObjectId)) return false;
    display_ = {};
    pending_.clear();
    typed_ = 0;
    maximised_ = 0;
    if (GButton* size = buttons.Find(kSizeButton)) {
        size->style = 17;
        size->target = &maximised_;
    }
    return true;
}

void MessageScreen::AddMessage(const MessageLine& line) {
    Line piece;
    piece.colour = ColourOf(line.category);
    piece.link = line.link;
    // A wrapped line of 150 characters becomes pieces of 63, 63 and 24, all with the line's colour
    // and link.
    for (std::string& text : TextWrap::Lines(line.text, kWrapWidth)) {
        // A display line holds 63 characters whatever the font.
        for (size_t at = 0; at < text.size(); at += kLineChars) {
            piece.text = text.substr(at, kLineChars);
            pending_.push_back(piece);
        }
    }
    // Index 1 is taken while the front piece is half typed, so only waiting pieces are dropped.
    while (pending_.size() > kMaxPending) {
        // The line being typed stays; the oldest waiting one goes.
        pending_.erase(pending_.begin() + (typed_ > 0 ? 1 : 0));
    }
}

void MessageScreen::UpdateTeletype() {
    if (pending_.empty()) return;
    const Line& current = pending_.front();
    Line& bottom = display_[kDisplayLines - 1];
    // A piece's first call scrolls every line up one and blanks the bottom one.
    if (typed_ == 0) {
        for (int i = 0; i + 1 < kDisplayLines; ++i) display_[i] = std::move(display_[i + 1]);
        bottom = Line();
    }
    if (typed_ < current.text.size()) bottom.text += current.text[typed_];
    // Colour and link are copied on each call, so the bottom line's link is live while it is being
    // typed.
    bottom.colour = current.colour;
    bottom.link = current.link;
    ++typed_;
    // After the last character the piece leaves the queue, and the next call starts a new line.
    if (typed_ >= current.text.size()) {
        pending_.pop_front();
        typed_ = 0;
    }
}

void MessageScreen::PlaceOnScreenEdge() {
    const Game& game = Registry::Get<Game>();
    // Height is 195 maximised or 75 minimised; y puts the window's bottom one pixel above the
    // screen's bottom.
    height = static_cast<float>(maximised_ ? kMaximisedHeight : kMinimisedHeight);
    y = static_cast<float>(game.screenHeight - (maximised_ ? kMaximisedHeight + 1 : kMinimisedHeight + 1));
    // The window's left edge sits 500 pixels in from the screen's right edge.
    x = static_cast<float>(game.screenWidth - 500);
}

void MessageScreen::ToggleSize() {
    maximised_ = maximised_ ? 0 : 1;
    LogLine(maximised_ ? "maximising messagescreen" : "minimising messagescreen");
    PlaceOnScreenEdge();
    // Toggling also types one extra character.
    UpdateTeletype();
    Layout();
}

void MessageScreen::Update() {
    UpdateTeletype();
    GWindow::Update();
}

void MessageScreen::DrawContents() {
    if (!WindowManager::CanDraw()) return;
    FillBackground();
    Registry::Get<D3DEngine>().SetTexture("gui");
    TextEngine& text = Registry::Get<TextEngine>();
    const int first = maximised_ ? 0 : kDisplayLines - kMinimisedRows;
    for (int i = first; i < kDisplayLines; ++i) {
        const Line& line = display_[i];
        if (line.text.empty()) continue;
        const int row = i - first;
        // Row n is drawn at y + 22 + 15n, the same layout RowAt reverses.
        text.AddQueueString(line.text, x + 10, y + static_cast<float>(kRowTop + kRowStep * row), line.colour);
    }
}

int MessageScreen::RowAt(int px, int py) const {
    if (!Contains(px, py)) return -1;
    const int rows = maximised_ ? kDisplayLines : kMinimisedRows;
    const int offset = py - static_cast<int>(y) - kRowTop;
    if (offset < 0) return -1;
    const int row = offset / kRowStep;
    if (row >= rows) return -1;
    return (maximised_ ? 0 : kDisplayLines - kMinimisedRows) + row;
}

bool MessageScreen::OnClick() {
    const WindowManager::Pointer& p = Registry::Get<WindowManager>().pointer;
    const int row = RowAt(p.x, p.y);
    if (row < 0) return false;
    const int link = display_[row].link;
    // Zero and negative links lead nowhere.
    if (link <= 0) return false;
    ScreenQueue& screen = Registry::Get<ScreenQueue>();
    // Links from kShipLink up carry a ship number, offset by kShipLink.
    if (link >= MessageLine::kShipLink) {
        // The ship may have been sold since the line was written: then the link leads nowhere.
        const int number = link - MessageLine::kShipLink;
        ShipManager& ships = Registry::Get<ShipManager>();
        if (number >= ships.Count()) return false;
        ships.Select(number);
        screen.Request({ScreenRequest::kCentreMapOnShip, number, -1, -1});
        return true;
    }
    // A smaller link is a planet index and must be below the destination count.
    if (link >= Registry::Get<Destinations>().Count()) return false;
    screen.Request({ScreenRequest::kCentreMapOnPlanet, -1, link, -1});
    return true;
}
