#pragma once
#include <functional>
#include <string>
#include <vector>

// Breaks text into lines no wider than a box, between words. A word wider
// than the whole box is the only thing ever split, at the last character that
// fits. Control characters count as spaces, so nothing unprintable reaches
// the screen.
class TextWrap {
public:
    using Measure = std::function<int(const std::string&)>;

    // The lines of `text` in `width` pixels, measured by `measure`.
    static std::vector<std::string> Lines(const std::string& text, int width, const Measure& measure);
    // The same, measured in the text engine's current font (8 pixels a
    // character when there is no font, as in rules tests).
    static std::vector<std::string> Lines(const std::string& text, int width);
    // The width of `text` in the current font (8 pixels a character without one).
    static int Width(const std::string& text);
};
