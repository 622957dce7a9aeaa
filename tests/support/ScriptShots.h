#pragma once

// Running the game on a script in a child process, headless, and reading the
// screenshots it took: shared by the scripted-play tests.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/ImageFile.h"

namespace script_shots {

struct ScriptRun {
    std::filesystem::path dir;  // the child's working folder; its pictures land in dir/shots
    std::string output;         // what the child printed
    int status = -1;            // its exit status, -1 when it did not end normally

    // `args` are the game's options before --script, e.g. "--fixed-step 60 --scenario data/maps/X.scn".
    static ScriptRun Play(const std::string& name, const std::string& args, const std::string& script) {
        ScriptRun run = InFreshFolder(name);
        run.Exec(CORVANTA_GAME_ROOT, args, script);
        return run;
    }

    // The same on a copy of the game root with the shipped configuration and no
    // saved games, for scripts that change settings or write saves (dir/root).
    static ScriptRun PlayOnCopy(const std::string& name, const std::string& args, const std::string& script) {
        namespace fs = std::filesystem;
        ScriptRun run = InFreshFolder(name);
        fs::copy(CORVANTA_GAME_ROOT, run.dir / "root", fs::copy_options::recursive);
        fs::copy_file(std::string(CORVANTA_SOURCE_DIR) + "/data/config.muf", run.dir / "root/data/config.muf",
                      fs::copy_options::overwrite_existing);
        fs::remove_all(run.dir / "root/savegames");
        run.Exec((run.dir / "root").string(), args, script);
        return run;
    }

    // A picture the script wrote, by its path below the run's folder.
    ImageData Image(const std::string& relative) const {
        return image_file::Load((dir / relative).string()).value_or(ImageData{});
    }
    ImageData Shot(const std::string& file) const { return Image("shots/" + file); }

    void Clean() const {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

private:
    static ScriptRun InFreshFolder(const std::string& name) {
        ScriptRun run;
        run.dir = std::filesystem::temp_directory_path() / ("corvanta-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(run.dir);
        std::filesystem::create_directories(run.dir / "shots");
        return run;
    }

    void Exec(const std::string& root, const std::string& args, const std::string& script) {
        const std::string cmd = "cd '" + dir.string() + "' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" +
                                std::string(CORVANTA_EXE) + "' --root '" + root + "' --headless " + args +
                                " --script '" + CORVANTA_SOURCE_DIR + "/tests/scripts/" + script + "' 2>&1";
        if (FILE* p = popen(cmd.c_str(), "r")) {
            char buf[512];
            while (size_t n = fread(buf, 1, sizeof buf, p)) output.append(buf, n);
            const int raw = pclose(p);
            if (WIFEXITED(raw)) status = WEXITSTATUS(raw);
        }
    }
};

inline uint32_t Pixel(const ImageData& image, int x, int y) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return 0;
    return image.argb[static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)];
}
inline int Red(uint32_t p) { return (p >> 16) & 0xFF; }
inline int Green(uint32_t p) { return (p >> 8) & 0xFF; }
inline int Blue(uint32_t p) { return p & 0xFF; }

// How many pixels of the rectangle satisfy `test` (a colour class: text, a lit bar...).
template <class Test>
int CountWhere(const ImageData& image, int l, int t, int r, int btm, Test test) {
    int n = 0;
    for (int y = t; y < btm; ++y)
        for (int x = l; x < r; ++x)
            if (test(Pixel(image, x, y))) ++n;
    return n;
}

// How many pixels of the rectangle differ between the two pictures.
inline int CountDiffering(const ImageData& a, const ImageData& b, int l, int t, int r, int btm) {
    int n = 0;
    for (int y = t; y < btm; ++y)
        for (int x = l; x < r; ++x)
            if (Pixel(a, x, y) != Pixel(b, x, y)) ++n;
    return n;
}

}  // namespace script_shots
