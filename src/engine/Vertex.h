#pragma once
#include <cstdint>

// A pre-transformed, lit vertex: screen pixels (x right, y down), z always 0,
// rhw always 1, ARGB colours, texture coordinates as fractions of the texture.
// Pixel centres sit on whole coordinates, as on the original device.
struct Vertex {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float rhw = 1.0f;
    uint32_t diffuse = 0xFFFFFFFF;
    uint32_t specular = 0xFFFFFFFF;
    float u = 0.0f;
    float v = 0.0f;
};
static_assert(sizeof(Vertex) == 32, "the vertex layout is 32 bytes");
