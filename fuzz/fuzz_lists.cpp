// The texture, surface, sound and backdrop lists (the first byte picks one),
// each read by the game's own loader.
#include "FuzzRoot.h"
#include "engine/D3DEngine.h"
#include "engine/SoundManager.h"
#include "engine/TextureList.h"
#include "platform/Registry.h"
#include "world/DataChecker.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An empty input has no first byte to choose a list, so it does nothing.
    if (size == 0) return 0;
    FuzzRoot& root = FuzzRoot::Get();
    // The view covers only the bytes after the selector byte and borrows them from data. It is
    // read directly in case 2.
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 4) {
        case 0: {
            root.Put("data/textures.muf", data + 1, size - 1);
            D3DEngine& renderer = Registry::Get<D3DEngine>();
            // The texture list is loaded and then unloaded through the surface-list unloader, on
            // the same path, within one run.
            renderer.LoadTextureList(".\\data\\textures.muf");
            renderer.UnloadSurfaceList(".\\data\\textures.muf");
            break;
        }
        case 1: {
            root.Put("data/preload.muf", data + 1, size - 1);
            Registry::Get<D3DEngine>().LoadSurfaceList(".\\data\\preload.muf");
            break;
        }
        case 2:
            // No file is written in this case. Each line, split with the surface-line characters,
            // goes through both line parsers, and the whole text then goes through the sound-list
            // parser.
            for (const auto& line : texture_list::SplitLines(text, texture_list::kSurfaceLineChars)) {
                texture_list::ParseSurfaceLine(line);
                texture_list::ParseTextureLine(line);
            }
            SoundManager::ParseSoundList(text);
            break;
        default: {
            // A first byte whose value modulo 4 is 3 reaches this case: the backdrop file.
            root.Put("data/maps/fuzz.dat", data + 1, size - 1);
            DataChecker checker;
            checker.CheckBackdrop("data/maps/fuzz.dat");
            break;
        }
    }
    ResetGameState();
    return 0;
}
