#pragma once

// A change the screen must follow: a view to open or close, the map to move,
// a selection to reset. Objects are named by number, never by pointer, so a
// ship sold or a level ended before the screen looks is harmless.
struct ScreenRequest {
    enum Kind {
        kOpenTradingView,       // ship, planet
        kCloseTradingView,      // ship (the one leaving), or -1 for whichever is open
        kCentreMapOnShip,       // ship
        kEnterCourseSelection,  // ship
        kLeaveCourseSelection,
        kRefreshShipWindow,     // ship
        kSelectFirstModules,    // ship, planet: its first module and the first one on sale there
        kSelectFirstPeople,     // ship, planet: the first person in the bar and the first crew member
        kCloseWindow,           // window
        kSelectWindowTab,       // window
        kCentreMapOnPlanet,     // planet (a message line's link)
        kOpenShipWindow,        // ship: its summary window (the player's) or the rival ship window
        kOpenPlanetWindow,      // planet
        kPrepareMenu,           // the level ended: the main menu prepares its current screen
    };
    Kind kind = kRefreshShipWindow;
    int ship = -1;
    int planet = -1;
    int window = -1;
    // Only when `ship` is the one the interface currently shows.
    bool onlyIfCurrent = false;

    bool operator==(const ScreenRequest&) const = default;
};
