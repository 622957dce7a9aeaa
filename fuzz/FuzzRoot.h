#pragma once
// A game root for the fuzz targets: the shipped data copied once into a
// temporary folder, one data file replaced by each input, and a fresh game
// state for every run.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Clock.h"
#include "platform/Paths.h"
#include "shell/GameReset.h"

class FuzzRoot {
public:
    static FuzzRoot& Get() {
        static FuzzRoot root;
        return root;
    }

    // Writes `bytes` over a file below the root and starts from a fresh game.
    void Put(const std::string& rel, const uint8_t* data, size_t size) {
        const std::filesystem::path p = root_ / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                 static_cast<std::streamsize>(size));
        clock_.Set(0);
        ResetGameState();
    }
    // Puts the shipped file back.
    void Restore(const std::string& rel) {
        std::error_code ec;
        std::filesystem::copy_file(std::filesystem::path(CORVANTA_SOURCE_DIR) / rel, root_ / rel,
                                   std::filesystem::copy_options::overwrite_existing, ec);
    }
    VirtualClock& Clock() { return clock_; }

private:
    FuzzRoot() {
        root_ = std::filesystem::temp_directory_path() / ("corvanta-fuzz-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "debugdata");
        std::filesystem::create_directories(root_ / "savegames");
        std::filesystem::copy(std::filesystem::path(CORVANTA_SOURCE_DIR) / "data", root_ / "data",
                              std::filesystem::copy_options::recursive);
        paths::SetRoot(root_.string());
        clock_source::Install(&clock_);
    }
    ~FuzzRoot() {
        clock_source::Install(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    std::filesystem::path root_;
    VirtualClock clock_;
};
