/*
 * Gives every window its shared behaviour. Init resets the window to defaults and applies the
 * settings of its kind, then Finish adds the title bar and close button, activates the window,
 * lays it out and sets its frame. Layout clamps the scroll and keeps the window on screen before
 * PlaceFrame rebuilds the screen and client rectangles from x, y, width and height and moves the
 * title bar and buttons with them. Each frame, Update draws the contents, title and frame, then
 * the hover help and the buttons. A click goes to the buttons first, then to the scroll bar, then
 * to title-bar dragging, then to OnClick.
 */
#include "gui/GWindow.h"

#include <algorithm>
#include <cstdio>

#include "engine/D3DEngine.h"
#include "engine/TextEngine.h"
#include "gui/GButton.h"
#include "gui/GScrollBar.h"
#include "gui/WindowManager.h"
#include "gui/WindowSkin.h"
#include "platform/Registry.h"
#include "shell/Diagnostics.h"
#include "shell/Game.h"
#include "shell/StringDatabase.h"

namespace {
// Keeps at most capacity minus one characters, as a C string of that capacity would. With
// kTabNameCapacity at 12, a 20-character name keeps 11.
std::string Bounded(std::string_view text, size_t capacity) {
    return std::string(text.substr(0, capacity - 1));
}
}  // namespace

// The first two tabs get placeholder names until Reset clears them.
GWindow::GWindow() {
    tabNames_[0] = "tab one";
    tabNames_[1] = "tab two";
}

GWindow::~GWindow() = default;

// Restores the defaults but leaves kind, objectId, serial, text, the buttons and the title bar as
// they are. Init sets kind and objectId right after calling it.
void GWindow::Reset() {
    flags = kCloseButton | kTitleBar | kDefaultFlag;
    open = true;
    focused = false;
    draggable = true;
    interactive = true;
    x = 50;
    y = 50;
    width = 327;
    height = 423;
    clientRect = {0, 0, 1, 1};
    name = "default";
    for (std::string& t : tabNames_) t.clear();
    tabCount = currentTab = 0;
    listEntries = visibleRows = maxScroll = scrollPosition = 0;
}

bool GWindow::Init(int newKind, int newObjectId) {
    Reset();
    objectId = newObjectId;
    kind = newKind;
    const Game& game = Registry::Get<Game>();
    switch (newKind) {
    case kMessageScreen: {
        name = "messagescreen";
        // Anchored to the bottom-right corner: on a 1024 by 768 screen it sits at 524, 692.
        x = static_cast<float>(game.screenWidth - 500);
        y = static_cast<float>(game.screenHeight - 76);
        width = 500;
        height = 75;
        // With no title or close flag, Finish adds neither a title bar nor a close button.
        flags &= ~(kTitleBar | kCloseButton);
        draggable = false;
        GButton& size = AddButton();
        size.SetUp(0, 2, 457, 0, 43, 19, 17);
        break;
    }
    case kMinimap:
        name = "blank ";
        flags &= ~(kCloseButton | kTitleBar | kDefaultFlag | kDialogTitle);
        draggable = false;
        break;
    case kTextBox:
        x = 10;
        y = 10;
        width = 400;
        height = 10;
        flags &= ~(kTitleBar | kCloseButton | kDefaultFlag);
        draggable = false;
        break;
    case kDialog:
        // Centred as if it were 200 square: on an 800 by 600 screen it sits at 300, 200.
        x = static_cast<float>((game.screenWidth - 200) / 2);
        y = static_cast<float>((game.screenHeight - 200) / 2);
        width = 200;
        height = 120;
        // Swaps the normal title for the dialog title. Finish turns that into the dialog-style
        // bar, and PlaceFrame gives it a 25-pixel top inset.
        flags = (flags & ~kTitleBar) | kDialogTitle;
        draggable = false;
        SetName(Registry::Get<StringDatabase>().GetString("messages", 30));
        break;
    case kPlanet:
    case kShip:
    case kStarport:
    case kHelp:
    case kFinance:
    case kShipDetail:
    case kMapWindow:
        // Their own classes set these up; the frame is the common part.
        if (newKind == kHelp) flags &= ~kDefaultFlag;
        break;
    default: {
        char report[64];
        std::snprintf(report, sizeof report, "Invalid window type %d", newKind);
        // An unknown kind is reported as fatal, and Finish is not run.
        diag::FatalAssert(report);
        return false;
    }
    }
    if (newKind == kMessageScreen) flags &= ~kDefaultFlag;
    Finish();
    return true;
}

void GWindow::Finish() {
    // The title bar is rebuilt on every call, so it always matches the current flags.
    if (flags & kDialogTitle)
        titleBar = std::make_unique<GWindowTitleBar>(*this, GWindowTitleBar::kDialog);
    else if (flags & kTitleBar)
        titleBar = std::make_unique<GWindowTitleBar>(*this, GWindowTitleBar::kNormal);
    else
        titleBar.reset();
    // The set is searched for kCloseId first, so calling Finish again never adds a second close
    // button.
    if ((flags & kCloseButton) && !buttons.Find(kCloseId)) {
        GButton& close = AddButton();
        // Placed 18 pixels in from the right edge, so a window 327 wide puts it at 309.
        close.SetUp(0, kCloseId, static_cast<int>(width) - 18, 5, 12, 12, 19);
        close.SetLabelText("QUITB");
    }
    // Every window except the control panel and the main menu takes focus when it is created.
    if (name != "controlpanel" && name != "mainmenu") Activate();
    Layout();
    // Map windows are moved clear of others after layout, and SetFrame then uses the final
    // position.
    if (IsMapWindow()) Registry::Get<WindowManager>().PlaceWithoutOverlap(*this);
    SetFrame(x, y, width, height);
}

GButton& GWindow::AddButton() {
    GButton& b = buttons.Create();
    b.window = this;
    return b;
}

GButton& GWindow::AddButton(std::unique_ptr<GButton> button) {
    GButton& b = buttons.Add(std::move(button));
    b.window = this;
    return b;
}

void GWindow::SetName(std::string_view newName) {
    name = Bounded(newName, kNameCapacity);
    if (titleBar) titleBar->title = name;
}

void GWindow::SetTabName(int index, std::string_view tabName) {
    // Indices outside 0 to kMaxTabs minus one are ignored.
    if (index < 0 || index >= kMaxTabs) return;
    tabNames_[static_cast<size_t>(index)] = Bounded(tabName, kTabNameCapacity);
}

void GWindow::MakeTabs(int count) {
    count = std::clamp(count, 0, kMaxTabs);
    tabCount = count;
    if (count == 0) return;
    // Splits the width less 8 evenly between the tabs. For example, a window 327 wide with 3 tabs
    // gives 106 pixels each, starting at 5, 111 and 217.
    const int tabWidth = static_cast<int>((width - 8) / static_cast<float>(count));
    for (int i = 0; i < count; ++i) {
        GButton& t = AddButton();
        t.SetUp(0, 18, 5 + i * tabWidth, 18, tabWidth, 16, 0);
        // All tab buttons share id 18 and differ only by param, which holds the tab index.
        t.param = i;
        t.SetLabelText(tabNames_[static_cast<size_t>(i)]);
    }
}

void GWindow::SetListSize(int entries, int rows) {
    listEntries = std::max(0, entries);
    visibleRows = std::max(0, rows);
    // For example, 30 entries in 12 rows allow positions 0 to 18, and fewer entries than rows
    // allow only 0.
    maxScroll = std::max(0, listEntries - visibleRows);
    scrollPosition = std::clamp(scrollPosition, 0, maxScroll);
}

void GWindow::Scroll(int step) {
    // The list moves one row whatever the size of step, while the scroll bar receives the full
    // step.
    if (step < 0 && scrollPosition > 0) --scrollPosition;
    if (step > 0 && scrollPosition < maxScroll) ++scrollPosition;
    scrollPosition = std::max(0, scrollPosition);
    if (scrollBar) scrollBar->Step(step);
}

void GWindow::Activate() { Registry::Get<WindowManager>().Activate(*this); }

void GWindow::Close() { Registry::Get<WindowManager>().RequestClose(*this); }

void GWindow::Layout() {
    maxScroll = std::max(0, listEntries - visibleRows);
    scrollPosition = std::max(0, std::min(scrollPosition, maxScroll));
    const Game& game = Registry::Get<Game>();
    // Left and top are clamped before right and bottom, so a window larger than the screen ends up
    // at a negative position.
    x = std::max(0.0f, x);
    x = std::min(x, static_cast<float>(game.screenWidth) - width);
    y = std::max(0.0f, y);
    y = std::min(y, static_cast<float>(game.screenHeight) - height);
    PlaceFrame();
    buttons.LayoutAll();
}

void GWindow::PlaceFrame() {
    const int left = static_cast<int>(x), top = static_cast<int>(y);
    screenRect = {left, top, left + static_cast<int>(width), top + static_cast<int>(height)};
    // The client area sits 4 pixels in on three sides. At the top it sits below a 25-pixel dialog
    // title, a 14-pixel title bar or a 4-pixel border.
    const int inset = (flags & kDialogTitle) ? 25 : (flags & kTitleBar) ? 14 : 4;
    clientRect = {screenRect.left + 4, screenRect.top + inset, screenRect.right - 4, screenRect.bottom - 4};
    if (titleBar) titleBar->Place();
    for (size_t i = 0; i < buttons.Count(); ++i) buttons.At(i).PlaceOnScreen();
    SetFrame(x, y, width, height);
}

bool GWindow::Contains(int px, int py) const {
    // The right and bottom edges are exclusive.
    return px >= screenRect.left && px < screenRect.right && py >= screenRect.top && py < screenRect.bottom;
}

bool GWindow::InTitleBar(int px, int py) const {
    return titleBar && titleBar->HitTest(static_cast<float>(px), static_cast<float>(py));
}

void GWindow::HandleClick(int px, int py, bool doubleClick) {
    const Game& game = Registry::Get<Game>();
    // While the game's modal flag is set, only dialogs take clicks.
    if ((game.flags & Game::kModalDialog) && kind != kDialog) return;
    Activate();
    (void)doubleClick;  // renaming a ship from its title bar belongs to the ship window
    // A button that takes the press ends the handling before any drag starts or OnClick runs.
    if (buttons.Click()) return;
    if (!interactive) return;
    if (scrollBar && scrollBar->Press()) return;
    if (draggable && InTitleBar(px, py)) {
        dragging = true;
        // Stores the window corner's offset from the press, used to follow the pointer while
        // dragging.
        dragOffsetX = static_cast<int>(x - static_cast<float>(px));
        dragOffsetY = static_cast<int>(y - static_cast<float>(py));
    }
    // OnClick still runs after a drag has started.
    OnClick();
}

void GWindow::DrawContents() {}

void GWindow::Update() {
    WindowManager& manager = Registry::Get<WindowManager>();
    // Map windows are skipped entirely while the manager reports that a course is being set.
    if (IsMapWindow() && manager.CourseSetting()) return;
    if (interactive && WindowManager::CanDraw()) {
        PlaceFrame();
        DrawContents();
        D3DEngine& renderer = Registry::Get<D3DEngine>();
        renderer.SetPointFiltering();
        if (titleBar) titleBar->Draw();
        DrawFrame();
        Registry::Get<TextEngine>().ProcessTextQueue();
    }
    // Hover help and the buttons are handled even when the window is not interactive. The text
    // queue is flushed again afterwards, so the button labels appear.
    if (Registry::Get<Game>().bubbleHelpEnabled) Hover();
    buttons.LayoutAll();
    buttons.DrawAll();
    if (WindowManager::CanDraw()) Registry::Get<TextEngine>().ProcessTextQueue();
}

void GWindow::FillBackground() {
    if (!WindowManager::CanDraw()) return;
    D3DEngine& renderer = Registry::Get<D3DEngine>();
    renderer.SetTexture("gui");
    renderer.SetPointFiltering();
    const uint32_t colour = Registry::Get<WindowSkin>().windowFillColour;
    const float bottom = y + height;
    Sprite strip;
    strip.axisAligned = true;
    strip.width = width;
    // Fills the window in 10-pixel strips from the top. A strip that starts within 5 pixels of the
    // bottom is shortened so that it ends 5 pixels below it: with height 423 at y 0, the strip at
    // 420 is 8 high.
    for (float top = y; top < bottom; top += 10.0f) {
        float h = 10.0f;
        if (top > bottom - 5) h = 10.0f - (top - (bottom - 5));
        if (h <= 0.0f) break;
        strip.height = h;
        strip.SetPosition(x + width / 2, top + h / 2);
        strip.SetUV(0.0f, 0.95703125f, 0.69921875f, 0.99609375f);
        strip.SetColour(colour);
        strip.Draw();
    }
    renderer.SetLinearFiltering();
}

void GWindow::DrawDivider(float offset, float top) {
    if (!WindowManager::CanDraw()) return;
    Registry::Get<D3DEngine>().SetTexture("gui");
    Sprite bar;
    bar.axisAligned = true;
    bar.width = 20;
    // Runs from top down to the window's bottom and is never negative in height. Offset is
    // measured from the left edge, and the bar is centred 10 pixels to the right of it.
    bar.height = std::max(0.0f, height - top);
    bar.SetPosition(x + offset + 10, y + top + bar.height / 2);
    bar.SetUV(0.3515625f, 0.0f, 0.4609375f, 0.109375f);
    bar.Draw();
}
