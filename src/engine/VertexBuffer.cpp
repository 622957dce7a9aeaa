/*
 * Holds vertices in a vector; Lock exposes them and marks the buffer locked.
 */
#include "engine/VertexBuffer.h"

#include <cstddef>

void VertexBuffer::Resize(int count) { vertices_.assign(count > 0 ? static_cast<std::size_t>(count) : std::size_t{0}, Vertex{}); }

Vertex* VertexBuffer::Lock() {
    locked_ = true;
    return vertices_.data();
}
