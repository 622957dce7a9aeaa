#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/D3DEngine.h"
#include "platform/FileSystem.h"
#include "platform/ImageFile.h"
#include "platform/Registry.h"
#include "platform/Window.h"
#include "support/TestRoot.h"

// A temporary game root with SDL's dummy video driver: the renderer draws
// offscreen with the software renderer, so no display is needed.
class EngineTest : public TestRoot {
protected:
    void SetUp() override {
        TestRoot::SetUp();
        platform_video::Init(true);
    }
    void TearDown() override {
        TestRoot::TearDown();
        platform_video::Quit();
    }

    D3DEngine& Engine() { return Registry::Get<D3DEngine>(); }

    D3DEngine& Start(int width = 64, int height = 48) {
        D3DEngine& e = Engine();
        EXPECT_TRUE(e.Initialise(nullptr, width, height, 32, false, false));
        return e;
    }

    static ImageData Solid(int w, int h, uint32_t argb) {
        ImageData img;
        img.width = w;
        img.height = h;
        img.argb.assign(static_cast<size_t>(w) * static_cast<size_t>(h), argb);
        return img;
    }

    // A PNG below the root (relative path with forward slashes).
    void WritePng(const std::string& rel, const ImageData& img) {
        const size_t slash = rel.rfind('/');
        if (slash != std::string::npos) fs_util::MakeDirectories(rel.substr(0, slash));
        ASSERT_TRUE(image_file::SavePng(rel, img)) << rel;
    }

    std::string DrawLog() { return ReadFile("debugdata/drawdebug.txt"); }

    ImageData Frame() {
        ImageData f;
        EXPECT_TRUE(Engine().ReadFrame(f));
        return f;
    }

    static uint32_t Pixel(const ImageData& f, int x, int y) {
        return f.argb[static_cast<size_t>(y) * static_cast<size_t>(f.width) + static_cast<size_t>(x)] & 0xFFFFFFu;
    }
};

// Checks an RGB value with a small tolerance per channel (blending rounds).
inline ::testing::AssertionResult NearRgb(uint32_t actual, uint32_t expected, int tolerance = 2) {
    for (int shift : {16, 8, 0}) {
        const int a = static_cast<int>((actual >> shift) & 0xFF);
        const int e = static_cast<int>((expected >> shift) & 0xFF);
        if (a - e > tolerance || e - a > tolerance) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "%06X is not near %06X", actual & 0xFFFFFFu, expected & 0xFFFFFFu);
            return ::testing::AssertionFailure() << buf;
        }
    }
    return ::testing::AssertionSuccess();
}
