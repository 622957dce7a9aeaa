/*
 * Measures and wraps text in pixels. Width uses the text engine only when it is registered,
 * initialised and has a font; otherwise it counts 8 pixels a character. Lines first turns control
 * characters into spaces, then takes space-separated words in turn. Each word is added to the
 * current line while the joined line fits, and a new line starts when it does not.
 */
#include "gui/TextWrap.h"

#include "engine/TextEngine.h"
#include "platform/Registry.h"

namespace {
constexpr int kFallbackAdvance = 8;

std::string Printable(const std::string& text) {
    std::string out = text;
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 32 || c == 127) c = ' ';
    return out;
}
}  // namespace

int TextWrap::Width(const std::string& text) {
    TextEngine* engine = Registry::Find<TextEngine>();
    // With no usable font, "Hello" measures 5 × 8 = 40 pixels.
    if (!engine || !engine->Initialised() || !engine->CurrentFont())
        return static_cast<int>(text.size()) * kFallbackAdvance;
    return engine->TextWidth(text);
}

std::vector<std::string> TextWrap::Lines(const std::string& text, int width) { return Lines(text, width, Width); }

std::vector<std::string> TextWrap::Lines(const std::string& text, int width, const Measure& measure) {
    std::vector<std::string> lines;
    const std::string clean = Printable(text);
    std::string line;
    size_t pos = 0;
    while (pos < clean.size()) {
        // Runs of spaces collapse: words are rejoined with a single space, and leading or trailing
        // spaces vanish.
        const size_t start = clean.find_first_not_of(' ', pos);
        if (start == std::string::npos) break;
        size_t end = clean.find(' ', start);
        if (end == std::string::npos) end = clean.size();
        std::string word = clean.substr(start, end - start);
        pos = end;
        const std::string joined = line.empty() ? word : line + " " + word;
        if (measure(joined) <= width) {
            line = joined;
            continue;
        }
        if (!line.empty()) lines.push_back(line);
        line.clear();
        // A word wider than the box: cut it where it stops fitting (at least one character a line).
        while (measure(word) > width) {
            // Starting at one character means even a box narrower than one glyph gets one
            // character a line, so the loop always ends. For example, at 8 pixels a character in a
            // 20-pixel box, "abcdef" is cut into "ab" and "cd", and "ef" (16 pixels) becomes the
            // current line.
            size_t fit = 1;
            while (fit < word.size() && measure(word.substr(0, fit + 1)) <= width) ++fit;
            lines.push_back(word.substr(0, fit));
            word.erase(0, fit);
        }
        line = word;
    }
    // Empty or all-space text gives no lines at all.
    if (!line.empty()) lines.push_back(line);
    return lines;
}
