/*
 * Shared machinery for the menu screens. The constructor sets up a fixed, non-interactive window,
 * and StartBuild resets it to cover the whole screen before a screen's Build adds its buttons.
 * Draw runs each pass in a fixed order: background, the screen's pictures, buttons, then the build
 * label. Clicks go straight to the button set, and Escape returns to the main menu through
 * GMenu::Open. The static helpers draw the planets, flares and centred text that the screens
 * reuse.
 */
#include "gui/GMenuBase.h"

#include <memory>

#include "engine/D3DEngine.h"
#include "engine/KeyCodes.h"
#include "engine/Sprite.h"
#include "engine/TextEngine.h"
#include "gui/GButton.h"
#include "gui/GMenu.h"
#include "gui/GMenuButton.h"
#include "gui/WindowManager.h"
#include "platform/Registry.h"
#include "shell/Game.h"

namespace {
constexpr uint32_t kLabelColour = 0xFFC0C0C0u;
}

GMenuBase::GMenuBase() {
    window_.flags = 0;
    window_.interactive = false;
    window_.draggable = false;
    window_.name = "mainmenu";
    timer_.Restart();
}

GMenuBase::~GMenuBase() = default;

int GMenuBase::ScreenWidth() const { return Registry::Get<Game>().screenWidth; }
int GMenuBase::ScreenHeight() const { return Registry::Get<Game>().screenHeight; }

// Every Build must call this first: clearing the buttons keeps a rebuild from stacking a second
// copy of each one. At 1024 x 768 the centre becomes 512, 384.
void GMenuBase::StartBuild() {
    cx_ = ScreenWidth() / 2;
    cy_ = ScreenHeight() / 2;
    window_.buttons.Clear();
    window_.x = window_.y = 0.0f;
    window_.width = static_cast<float>(ScreenWidth());
    window_.height = static_cast<float>(ScreenHeight());
}

GButton& GMenuBase::AddButton(int id, int style, int x, int y, int w, int h) {
    GButton& b = window_.AddButton();
    b.SetUp(0, id, x, y, w, h, style);
    return b;
}

GMenuButton& GMenuBase::AddToggle(int id, int style, int x, int y, int w, int h) {
    // The window owns the new button; the cast holds because the button handed over is the
    // GMenuButton just made.
    auto& b = static_cast<GMenuButton&>(window_.AddButton(std::make_unique<GMenuButton>()));
    b.SetUp(0, id, x, y, w, h, style);
    return b;
}

void GMenuBase::Draw() {
    if (!WindowManager::CanDraw()) return;
    D3DEngine& renderer = Registry::Get<D3DEngine>();
    renderer.BeginRender();
    // The background is drawn before alpha blending is set, and everything after it lands on top.
    Registry::Get<GMenu>().DrawBackground();
    renderer.SetAlphaBlending();
    DrawPictures();
    window_.buttons.LayoutAll();
    window_.buttons.DrawAll();
    TextEngine& text = Registry::Get<TextEngine>();
    const std::string build = kBuildString;
    // The label sits 10 pixels in from the right edge and 14 above the bottom, whatever its width.
    text.AddQueueString(build, static_cast<float>(ScreenWidth() - text.TextWidth(build) - 10),
                        static_cast<float>(ScreenHeight() - 14), kLabelColour);
    text.ProcessTextQueue();
}

void GMenuBase::Update() { timer_.Update(); }

void GMenuBase::Click() { window_.buttons.Click(); }

void GMenuBase::Key(int code) {
    if (code == keycodes::kEscape) Registry::Get<GMenu>().Open(GMenu::kMain);
}

void GMenuBase::DrawPlanet(int frame, float size, float x, float y) {
    D3DEngine& renderer = Registry::Get<D3DEngine>();
    renderer.SetTexture("planets");
    Sprite s;
    s.axisAligned = true;
    s.width = s.height = size;
    s.SetFrame(16, frame);
    s.SetPosition(x, y);
    s.Draw();
}

void GMenuBase::DrawLensFlare(float x, float y, float size) {
    D3DEngine& renderer = Registry::Get<D3DEngine>();
    renderer.SetTexture("lensflare");
    Sprite s;
    s.axisAligned = true;
    s.width = s.height = size;
    s.SetFrame(4, 1);
    s.SetPosition(x, y);
    s.Draw();
}

// The four flares use fixed pixel positions that follow neither the screen size nor the centre.
void GMenuBase::DrawMainFlares() {
    DrawLensFlare(45, 221, 44);
    DrawLensFlare(324, 543, 54);
    DrawLensFlare(450, 512, 32);
    DrawLensFlare(432, 43, 19);
}

void GMenuBase::DrawCentredText(const std::string& text, float y, uint32_t colour) {
    TextEngine& engine = Registry::Get<TextEngine>();
    // Integer division centres the text: a screen 800 wide and a text 101 wide give x = 349. The
    // string is only queued; the caller must process the text queue.
    const float x = static_cast<float>((Registry::Get<Game>().screenWidth - engine.TextWidth(text)) / 2);
    engine.AddQueueString(text, x, y, colour);
}
