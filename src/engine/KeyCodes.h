#pragma once

// The game speaks in DirectInput key codes (the scan codes of a standard PC
// keyboard); the window system delivers SDL scancodes.
namespace keycodes {
enum : int {
    kEscape = 1,
    k1 = 2,
    k2 = 3,
    k3 = 4,
    k0 = 11,
    kBackspace = 14,
    kTab = 15,
    kQ = 16,
    kW = 17,
    kE = 18,
    kR = 19,
    kO = 24,
    kP = 25,
    kReturn = 28,
    kLeftControl = 29,
    kA = 30,
    kS = 31,
    kD = 32,
    kL = 38,
    kLeftShift = 42,
    kZ = 44,
    kC = 46,
    kB = 48,
    kN = 49,
    kM = 50,
    kRightShift = 54,
    kLeftAlt = 56,
    kSpace = 57,
    kF1 = 59,
    kF12 = 88,
    kNumpadEnter = 156,
    kRightControl = 157,
    kRightAlt = 184,
    kUp = 200,
    kLeft = 203,
    kRight = 205,
    kDown = 208,
};

// The DirectInput code of an SDL scancode; 0 for a key without one.
int FromScancode(int scancode);
// The SDL scancode of a DirectInput code; 0 when none maps to it.
int ToScancode(int code);
}  // namespace keycodes
