#pragma once
#include <string>

#include "engine/Stopwatch.h"
#include "gui/GWindow.h"

class GButton;
class GMenuButton;

// The base of every menu screen: its buttons (owned by a plain window at the
// screen's corner, on every tab), a timer and the screen centre. Drawing opens
// the frame, draws the star background, the screen's pictures, the buttons and
// the build label.
class GMenuBase {
public:
    GMenuBase();
    virtual ~GMenuBase();
    GMenuBase(const GMenuBase&) = delete;
    GMenuBase& operator=(const GMenuBase&) = delete;

    virtual void Draw();
    // Creates the buttons for the current screen size.
    virtual void Build() {}
    virtual void Update();
    virtual void Click();
    virtual void MouseMove() {}
    virtual void Activate() {}
    virtual void Deactivate() {}
    // A DirectInput key code: Escape goes back to the main menu.
    virtual void Key(int code);

    const GButtonSet& Buttons() const { return window_.buttons; }
    // The first button with that id, or null.
    GButton* FindButton(int id) const { return window_.buttons.Find(id); }
    int CentreX() const { return cx_; }
    int CentreY() const { return cy_; }

protected:
    // The screen's own pictures over the background.
    virtual void DrawPictures() {}
    // Takes the centre from the current screen size and empties the buttons.
    void StartBuild();
    GButton& AddButton(int id, int style, int x, int y, int w, int h);
    GMenuButton& AddToggle(int id, int style, int x, int y, int w, int h);
    // Pictures shared by the screens.
    static void DrawPlanet(int frame, float size, float x, float y);
    static void DrawLensFlare(float x, float y, float size);
    static void DrawMainFlares();
    static void DrawCentredText(const std::string& text, float y, uint32_t colour);
    int ScreenWidth() const;
    int ScreenHeight() const;

    GWindow window_;
    Stopwatch timer_;
    int cx_ = 400, cy_ = 300;
};
