#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "app/GameMain.h"

// A temporary game root with data files written by the test itself, a virtual
// clock and a fresh game state. Everything is torn down afterwards.
class TestRoot : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = std::filesystem::temp_directory_path() /
                ("corvanta-test-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" +
                 std::to_string(::getpid()));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "data");
        std::filesystem::create_directories(root_ / "debugdata");
        paths::SetRoot(root_.string());
        clock.Set(0);
        clock_source::Install(&clock);
        ResetGameState();
    }

    void TearDown() override {
        ResetGameState();
        clock_source::Install(nullptr);
        paths::SetRoot(".");
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    // Writes a file below the root (relative path with forward slashes).
    void WriteFile(const std::string& rel, const std::string& text) {
        auto p = root_ / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }

    std::string ReadFile(const std::string& rel) {
        return fs_util::ReadWholeFile(rel).value_or(std::string("<missing>"));
    }

    std::filesystem::path root_;
    VirtualClock clock;
};
