// Rasterises the game's two bitmap fonts ("font" and "hyperion") from the
// DejaVu faces: a 128 x 128 glyph texture and a 100-entry width table each.
//
//   corvanta_fontgen --out GAME_ROOT [--fonts TTF_DIR] [--sample FILE [--zoom N]] [--verbose]

#include "FontFace.h"
#include "FontAtlas.h"
#include "TextPreview.h"

#include <SDL2/SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Returns the body font first and the map-label font last. main builds atlases in this order, and
// writeSample relies on it through front() and back().
std::vector<FontFace> gameFaces(const std::string& ttfDir) {
    // Light hinting keeps DejaVu at 11 px inside ten rows (cap and ascender
    // height 8, x-height 6, descender 2) with crisp horizontal strokes.
    FontFace body;
    body.name = "font";
    body.ttfPath = ttfDir + "/DejaVuSans.ttf";
    body.pointSize = 11;
    body.hinting = TTF_HINTING_LIGHT;
    body.spacing = 0;
    body.baselineRow = 9;
    body.penColumn = 1;
    body.cargoMarks = true;

    // Map labels: the game adds 2 pixels after every glyph, so the glyphs
    // sit at the left of their cells and the widths leave one clear column.
    FontFace label;
    label.name = "hyperion";
    label.ttfPath = ttfDir + "/DejaVuSansCondensed-Bold.ttf";
    label.pointSize = 11;
    label.hinting = TTF_HINTING_LIGHT;
    label.spacing = 2;
    label.baselineRow = 9;
    label.penColumn = 1;
    label.leftAligned = true;
    label.letterGap = 1;
    label.cargoMarks = false;
    return {body, label};
}

bool writeGameFiles(const std::vector<FontAtlas>& atlases, const std::filesystem::path& root) {
    std::error_code ec;
    // Errors from creating the directories go into ec and are not checked. A missing directory
    // shows up instead as a failed write below.
    std::filesystem::create_directories(root / "textures", ec);
    std::filesystem::create_directories(root / "data", ec);
    for (const FontAtlas& atlas : atlases) {
        const std::string name = atlas.face().name;
        // The body font's widths go to charwidth.dat and every other face uses its own name, e.g.
        // hyperion gives textures/hyperion.png and data/hyperion.dat.
        const std::string widthFile = name == "font" ? "charwidth.dat" : name + ".dat";
        const auto png = root / "textures" / (name + ".png");
        const auto dat = root / "data" / widthFile;
        // Stops at the first face that fails, so later faces are not written. For each face the
        // PNG is written before the width file.
        if (!atlas.texture().writePng(png.string()) || !atlas.writeWidths(dat.string())) {
            std::fprintf(stderr, "corvanta_fontgen: cannot write %s or %s\n", png.c_str(), dat.c_str());
            return false;
        }
    }
    return true;
}

// Builds one preview picture: each face's sample lines at 12 px point and at 18 px bilinear, a
// mock game window, and both atlases at double size on the right. The whole picture is then
// enlarged by zoom.
bool writeSample(const std::vector<FontAtlas>& atlases, const std::string& path, int zoom) {
    constexpr std::uint32_t kSpace = 0xFF101420;
    constexpr std::uint32_t kPanel = 0xFF283040;
    constexpr std::uint32_t kWhite = 0xFFFFFFFF;
    constexpr std::uint32_t kGrey = 0xFF909090;
    constexpr std::uint32_t kBlue = 0xFF8080FF;
    constexpr std::uint32_t kRed = 0xFFC00808;
    constexpr int kAtlasZoom = 2;
    constexpr int kTextWidth = 600;
    using Filter = TextPreview::Filter;
    // Windows-1252 bytes, as the game's strings are.
    const std::vector<std::string> lines = {
        "The quick brown fox jumps over the lazy dog",
        "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG",
        "0123456789  1,250,000 CR  -37.5%  12:45  (x+y)*z=q/w",
        "! \" # $ % & ' ( ) * + , - . / : ; < = > ? @ [ \\ ] ^ _ ` { | }",
        "Marks \x7E \xE7 \xDE   M\xFCnchen Stra\xDF" "e K\xE4se \xF6l  Se\xF1or Cr\xEApe",
    };
    const FontAtlas& body = atlases.front();
    const FontAtlas& label = atlases.back();
    // The canvas is 880 x 560: 600 pixels for text, 256 for a doubled atlas and 24 for margins.
    TextPreview preview(kTextWidth + 128 * kAtlasZoom + 24, 560, kSpace);

    float y = 6.0f;
    // Each size block takes 14 + 5 * (size + 2) + 6 pixels, which is 90 at 12 px and 120 at 18 px.
    // After both faces y is 6 + 2 * 210 = 426, where the panel starts.
    for (const FontAtlas& atlas : atlases) {
        for (const float size : {12.0f, 18.0f}) {
            const bool scaled = size > 12.0f;
            const std::string title =
                "\"" + atlas.face().name + "\" at " + (scaled ? "18 px, bilinear" : "12 px, point");
            // Titles always use the body font at 12 px point, so the headings look alike over both
            // faces.
            preview.drawText(body, title, 8, y, 12, kGrey, Filter::Point);
            y += 14.0f;
            for (const std::string& line : lines) {
                preview.drawText(atlas, line, 8, y, size, kWhite, scaled ? Filter::Bilinear : Filter::Point);
                y += size + 2.0f;
            }
            y += 6.0f;
        }
    }

    // A window as the game draws one: shadowed heading, a cargo row with the
    // marks in their columns (12 px apart), and map labels over space.
    const int panelY = static_cast<int>(y);
    // The 62-pixel panel from y 426 ends at 488. The map labels start at 494 and their second row
    // ends at 518, inside the 560-pixel canvas.
    preview.fillRect(4, panelY, kTextWidth - 8, 62, kPanel);
    preview.drawTextShadowed(body, "Cargo hold", 10, static_cast<float>(panelY + 2), 18, kWhite, Filter::Bilinear);
    const float rowY = static_cast<float>(panelY + 24);
    const float x0 = 0.0f;
    preview.drawText(body, "Medical supplies", x0 + 15, rowY, 12, kWhite, Filter::Point);
    // The three marks are drawn 12 pixels apart, at x 254, 266 and 278.
    preview.drawText(body, "\x7E", x0 + 254, rowY, 12, kWhite, Filter::Point);
    preview.drawText(body, "\xE7", x0 + 266, rowY, 12, kWhite, Filter::Point);
    preview.drawText(body, "\xDE", x0 + 278, rowY, 12, kWhite, Filter::Point);
    preview.drawText(body, "25", x0 + 325, rowY, 12, kWhite, Filter::Point);
    preview.drawText(body, "340 CR", x0 + 345, rowY, 12, kBlue, Filter::Point);
    preview.drawText(body, "Vesta Prime", x0 + 410, rowY, 12, kWhite, Filter::Point);
    preview.drawText(body, "Hazardous goods must not be landed here.", 15, rowY + 14, 12, kRed, Filter::Point);
    preview.drawTextShadowed(body, "Fuel 84%   Reputation: Good", 330, rowY + 14, 12, 0xFFFFFF40, Filter::Point);
    const float mapY = static_cast<float>(panelY + 68);
    // Map labels use the label face, whose spacing of 2 is added to every advance.
    preview.drawText(label, "Vesta Prime", 20, mapY, 12, 0xFFE0E0E0, Filter::Point);
    preview.drawText(label, "12 CR", 20, mapY + 12, 12, 0xFF40C040, Filter::Point);
    preview.drawText(label, "Kessler Drift  Orion's Wake  Nova Quay 7", 140, mapY, 12, 0xFFE0E0E0,
                     Filter::Point);
    preview.drawText(label, "Free trader Minerva", 140, mapY + 12, 12, 0xFFFFC040, Filter::Point);

    int atlasY = 6;
    for (const FontAtlas& atlas : atlases) {
        // A black backing sits under each atlas, so transparent texels show as black. The second
        // atlas starts at 6 + 256 + 8 = 270.
        preview.fillRect(kTextWidth + 12, atlasY, 128 * kAtlasZoom, 128 * kAtlasZoom, 0xFF000000);
        preview.drawImage(atlas.texture(), kTextWidth + 12, atlasY, kAtlasZoom);
        atlasY += 128 * kAtlasZoom + 8;
    }

    // Zoom is applied to the finished canvas, so it enlarges every pixel evenly without changing
    // the layout.
    if (!preview.image().magnified(zoom).writePng(path)) {
        std::fprintf(stderr, "corvanta_fontgen: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

void usage() {
    std::fprintf(stderr, "usage: corvanta_fontgen [--out DIR] [--sample FILE [--zoom N]] [--fonts TTF_DIR] [--verbose]\n");
}

}  // namespace

// Parses the options, builds every face's atlas, then writes the game files and/or the sample. The
// exit status is 2 for bad usage, 1 for any build or write failure, and 0 otherwise.
int main(int argc, char** argv) {
    std::string outDir;
    std::string samplePath;
    std::string ttfDir = "/usr/share/fonts/truetype/dejavu";
    int zoom = 1;
    bool verbose = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that needs a value but comes last on the line falls through to usage, as does
        // any unknown argument.
        const bool hasValue = i + 1 < argc;
        if (arg == "--out" && hasValue) {
            outDir = argv[++i];
        } else if (arg == "--sample" && hasValue) {
            samplePath = argv[++i];
        } else if (arg == "--zoom" && hasValue) {
            zoom = std::atoi(argv[++i]);
        } else if (arg == "--verbose") {
            verbose = true;
        } else if (arg == "--fonts" && hasValue) {
            ttfDir = argv[++i];
        } else {
            usage();
            return 2;
        }
    }
    if (outDir.empty() && samplePath.empty()) {
        usage();
        return 2;
    }
    // Out-of-range or non-numeric values (atoi gives 0) fall back to 1 instead of failing.
    if (zoom < 1 || zoom > 8) {
        zoom = 1;
    }

    // SDL_ttf must be initialised before any atlas is built. Every path after this point reaches
    // TTF_Quit.
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "corvanta_fontgen: TTF_Init failed: %s\n", TTF_GetError());
        return 1;
    }
    std::vector<FontAtlas> atlases;
    int status = 0;
    for (const FontFace& face : gameFaces(ttfDir)) {
        FontAtlas atlas;
        atlas.setVerbose(verbose);
        std::string error;
        // The first failed build stops the loop and leaves atlases incomplete. The nonzero status
        // then skips both writers, which index the first and last face.
        if (!atlas.build(face, error)) {
            std::fprintf(stderr, "corvanta_fontgen: %s\n", error.c_str());
            status = 1;
            break;
        }
        atlases.push_back(std::move(atlas));
    }
    // Game files are written before the sample. A failure there sets status 1, which also skips
    // the sample.
    if (status == 0 && !outDir.empty() && !writeGameFiles(atlases, outDir)) {
        status = 1;
    }
    if (status == 0 && !samplePath.empty() && !writeSample(atlases, samplePath, zoom)) {
        status = 1;
    }
    TTF_Quit();
    return status;
}
