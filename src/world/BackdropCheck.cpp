/*
 * Validates a map backdrop file: each line beginning with '#' is split on commas into a picture
 * record, and its texture name, x, y, size and angle are checked, with problems going to the
 * shared DataProblems list. Texture names are matched against the "surface" lines of the two
 * texture lists only when at least one list could be read; otherwise only the name's length is
 * checked. A file with no picture lines at all draws a warning rather than an error.
 */
#include "world/BackdropCheck.h"

#include <algorithm>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/Profile.h"
#include "world/DataProblems.h"

namespace {
bool IsWhole(const std::string& v) { return DataProblems::IsWholeNumber(v); }

// Texture names of the "surface" lines of the texture lists; `found` when a list exists.
std::vector<std::string> TextureNames(bool& found) {
    std::vector<std::string> names;
    found = false;
    // Both lists are read and their names merged into one vector; a list that cannot be read is
    // skipped without a problem, and found ends true when either list was read.
    for (const char* list : {"data/textures.muf", "data/preloadtex.muf"}) {
        auto text = fs_util::ReadWholeFile(list);
        if (!text) continue;
        found = true;
        size_t pos = 0;
        while (pos < text->size()) {
            size_t nl = text->find('\n', pos);
            std::string line = text->substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
            pos = nl == std::string::npos ? text->size() : nl + 1;
            // Dropping a trailing carriage return makes CRLF files yield the same names as LF
            // files.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.find("surface") == std::string::npos) continue;
            const size_t a = line.find(',');
            if (a == std::string::npos) continue;
            const size_t b = line.find(',', a + 1);
            if (b == std::string::npos) continue;
            // The name is the text between the first and second comma of any line containing
            // "surface", so "surface,rock01,1" yields "rock01"; a line with fewer than two commas
            // adds nothing.
            names.push_back(line.substr(a + 1, b - a - 1));
        }
    }
    return names;
}
}  // namespace

void BackdropCheck::Run(const std::string& file) {
    auto text = fs_util::ReadWholeFile(file);
    if (!text) {
        problems_.Error(file, "", "", "cannot be read");
        return;
    }
    bool haveTextureList = false;
    const std::vector<std::string> textureNames = TextureNames(haveTextureList);
    size_t pos = 0;
    int lineNo = 0, pictures = 0;
    while (pos < text->size()) {
        size_t nl = text->find('\n', pos);
        std::string line = text->substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
        pos = nl == std::string::npos ? text->size() : nl + 1;
        // Every line is counted, including the ones skipped below, so the reported line number
        // matches the file.
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Only lines starting with '#' are pictures; blank and other lines pass without any
        // problem.
        if (line.empty() || line[0] != '#') continue;
        const std::string where = "line " + std::to_string(lineNo);
        // An overlong line is reported but still parsed and checked.
        if (line.size() > 127) problems_.Error(file, "", where, "longer than 127 characters");
        std::vector<std::string> fields;
        size_t start = 0;
        // The split keeps empty fields, so "#,,1" gives "#", "" and "1", and a trailing comma adds
        // an empty last field; fields past the sixth are ignored.
        for (;;) {
            size_t comma = line.find(',', start);
            fields.push_back(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        // A short line gets one error, is not counted as a picture, and skips every other check.
        if (fields.size() < 6) {
            problems_.Error(file, "", where, "a picture line is #,texturename,x,y,size,angle");
            continue;
        }
        ++pictures;
        const std::string& tex = fields[1];
        // The texture-list lookup runs only for names of 1 to 31 characters and needs an exact
        // match.
        if (tex.empty() || tex.size() > 31) problems_.Error(file, "", where, "texture name empty or longer than 31 characters");
        else if (haveTextureList && std::find(textureNames.begin(), textureNames.end(), tex) == textureNames.end())
            problems_.Error(file, "", where, "texture \"" + tex + "\" is in no texture list");
        // Fields 2 to 5 (x, y, size, angle) are reported one-based, so a bad x reads "field 3".
        for (size_t i = 2; i < 6; ++i)
            if (!IsWhole(fields[i])) problems_.Error(file, "", where, "field " + std::to_string(i + 1) + " is not a whole number");
        // Size is tested for sign only when it is whole, so a non-numeric size yields one problem
        // rather than two.
        if (IsWhole(fields[4]) && profile::WholeNumber(fields[4]) <= 0) problems_.Error(file, "", where, "size must be positive");
    }
    if (pictures == 0) problems_.Warning(file, "", "", "no picture lines (#,texture,x,y,size,angle)");
}
