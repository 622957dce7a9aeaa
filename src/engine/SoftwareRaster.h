#pragma once
#include <cstdint>

struct Vertex;

// Draws a textured parallelogram (a sprite, rotated or not) straight into a
// 32-bit ARGB surface with source-alpha blending and nearest sampling, as
// SDL's software renderer would. SDL draws a rotated textured triangle pixel by
// pixel through its generic blitter; this loop does the same work many times
// faster, which is what keeps a busy headless map frame cheap.
namespace software_raster {
struct Target {
    uint32_t* pixels;
    int pitchPixels;
    int width;
    int height;
};
struct Source {
    const uint32_t* pixels;
    int width;
    int height;
};
// The quad's vertices in strip order (0 top-left, 1 top-right, 2 bottom-left,
// 3 bottom-right), pixel centres on whole coordinates. False when the quad is
// not a parallelogram with one colour: the caller then draws it another way.
bool BlendQuad(const Target& target, const Source& source, const Vertex* quad);
}  // namespace software_raster
