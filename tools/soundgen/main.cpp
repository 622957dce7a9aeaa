// corvanta_soundgen: synthesises every sound effect and the music of the game.
//
//   corvanta_soundgen --out GAME_ROOT       writes GAME_ROOT/sounds/*.wav
//   corvanta_soundgen --print-list          prints the [sounds] lines for config.muf
//
// Output is byte-identical on every run: fixed seeds, no clock, own maths.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "Effects.h"
#include "Music.h"
#include "WavWriter.h"

namespace {

void printList() {
    for (const snd::Effect& e : snd::effects()) {
        std::printf("sound%d=%d,0,\".\\sounds\\%s\"\n", e.channel, e.attenuation, e.file);
    }
}

int usage() {
    std::fprintf(stderr, "usage: corvanta_soundgen --out DIR | --print-list\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
            out = argv[++i];
        } else if (std::strcmp(argv[i], "--print-list") == 0) {
            printList();
            return 0;
        } else {
            return usage();
        }
    }
    if (out.empty()) {
        return usage();
    }

    const std::filesystem::path dir = std::filesystem::path(out) / "sounds";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "corvanta_soundgen: cannot create %s: %s\n", dir.string().c_str(),
                     ec.message().c_str());
        return 1;
    }

    // The music takes longest; the effects are made meanwhile. Each job owns
    // its buffers, so the bytes do not depend on scheduling.
    bool musicOk = true;
    std::thread music([&] {
        musicOk = snd::writeWav((dir / "music.wav").string(), 2, snd::kRate, snd::toPcm16(snd::makeMusic()));
    });
    bool ok = true;
    for (const snd::Effect& e : snd::effects()) {
        ok = snd::writeWav((dir / e.file).string(), 1, snd::kRate, snd::toPcm16(e.make())) && ok;
    }
    music.join();
    return ok && musicOk ? 0 : 1;
}
