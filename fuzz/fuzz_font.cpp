// Font width files, read as the text engine loads them.
#include "FuzzRoot.h"
#include "engine/Font.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzRoot& root = FuzzRoot::Get();
    root.Put("data/fuzzfont.dat", data, size);
    Font font;
    font.Load("data\\fuzzfont.dat", "fuzzfont", 12, [](const std::string&) -> const Texture* { return nullptr; });
    for (int g = 0; g < Font::kGlyphs; ++g) font.Width(g);
    return 0;
}
