#pragma once
#include <cstddef>
#include <cstdint>

// FNV-1a over the bytes of values: the world's digests for repeatability checks.
class Fnv {
public:
    void Add(const void* data, size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) hash_ = (hash_ ^ p[i]) * 1099511628211ull;
    }
    void Add(int64_t v) { Add(&v, sizeof v); }
    void Add(double v) { Add(&v, sizeof v); }
    uint64_t Value() const { return hash_; }

private:
    uint64_t hash_ = 1469598103934665603ull;
};
