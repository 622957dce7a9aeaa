#pragma once
#include <vector>

#include "engine/Vertex.h"

// A vertex buffer held in memory. Callers fill it between Lock and Unlock and
// hand a range of it to the renderer's draw calls.
class VertexBuffer {
public:
    void Resize(int count);
    int Count() const { return static_cast<int>(vertices_.size()); }
    Vertex* Lock();
    void Unlock() { locked_ = false; }
    bool IsLocked() const { return locked_; }
    const Vertex* Data() const { return vertices_.data(); }

private:
    std::vector<Vertex> vertices_;
    bool locked_ = false;
};
