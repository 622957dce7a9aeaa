#include "CellIcons.h"

#include <array>
#include <cstddef>

namespace {

constexpr int kRows = 12;
using Art = std::array<const char*, kRows>;

// One character per texel: '.' clear, '1'..'9' partial cover, '#' solid.
// The art keeps the outer row and column of the cell clear so scaled-up
// text never picks up a neighbour's edge.
constexpr Art kHazardArt = {
    "............",
    ".....#......",
    "....7#7.....",
    "....###.....",
    "...7#.#7....",
    "...##.##....",
    "..7##.##7...",
    "..#######...",
    ".7###.###7..",
    ".#########..",
    "............",
    "............",
};

constexpr Art kPerishArt = {
    "............",
    ".#########..",
    "..#######...",
    "...#####....",
    "....###.....",
    ".....#......",
    "....#.#.....",
    "...#...#....",
    "..#.....#...",
    ".#########..",
    "............",
    "............",
};

constexpr Art kContrabandArt = {
    "............",
    "...#####....",
    "..##...##...",
    ".###....##..",
    ".#..#....#..",
    ".#...#...#..",
    ".#....#..#..",
    ".##....###..",
    "..##...##...",
    "...#####....",
    "............",
    "............",
};

constexpr Art kSpareArt = {
    "............",
    "............",
    ".######.....",
    ".#....#.....",
    ".#....#.....",
    ".#....#.....",
    ".#....#.....",
    ".#....#.....",
    ".#....#.....",
    ".######.....",
    "............",
    "............",
};

std::uint8_t coverage(char c) {
    if (c == '#') {
        return 255;
    }
    if (c >= '1' && c <= '9') {
        return static_cast<std::uint8_t>((c - '0') * 255 / 10);
    }
    return 0;
}

}  // namespace

int CellIcons::draw(int cell, Image& texture, int x, int y) {
    const Art* art = nullptr;
    switch (cell) {
    case kHazardous: art = &kHazardArt; break;
    case kPerishable: art = &kPerishArt; break;
    case kContraband: art = &kContrabandArt; break;
    case kSpare: art = &kSpareArt; break;
    default: return 0;
    }
    int rightmost = 0;
    for (int row = 0; row < kRows; ++row) {
        const char* line = (*art)[static_cast<std::size_t>(row)];
        for (int col = 0; col < kRows && line[col] != '\0'; ++col) {
            const std::uint8_t a = coverage(line[col]);
            if (a != 0) {
                std::uint8_t* px = texture.pixel(x + col, y + row);
                px[0] = px[1] = px[2] = 255;
                px[3] = a;
                if (col > rightmost) {
                    rightmost = col;
                }
            }
        }
    }
    // The next cell starts with a clear column, so this leaves one clear
    // column after the ink, like a letter.
    return rightmost + 1;
}
