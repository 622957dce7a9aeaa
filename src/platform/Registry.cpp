#include "platform/Registry.h"

#include <array>
#include <cstdint>

namespace {
// Managers are looked up in every hourly rule of every person and item: the
// last hits are remembered by key, and forgotten whenever a manager goes.
struct Hit {
    const void* key = nullptr;
    void* object = nullptr;
};
std::array<Hit, 64>& Hits() {
    static std::array<Hit, 64> hits{};
    return hits;
}
// Keys are the addresses of one-byte tags, often neighbours: spread them.
size_t Slot(const void* key) {
    return static_cast<size_t>((static_cast<uint64_t>(reinterpret_cast<uintptr_t>(key)) * 0x9E3779B97F4A7C15ull) >> 58);
}
void ForgetHits() {
    Hits().fill(Hit{});
    Registry::ForgetLookups();
}

struct Entry {
    const void* key;
    void* object;
    void (*destroy)(void*);
};
void DestroyAll(std::vector<Entry>& entries) {
    // A destructor may still look up others: remove each entry before deleting it.
    while (!entries.empty()) {
        Entry e = entries.back();
        entries.pop_back();
        ForgetHits();
        e.destroy(e.object);
    }
}

// The managers still alive when the program ends are destroyed with the
// store, newest first, so nothing a run made outlives it unfreed.
struct Store {
    std::vector<Entry> entries;
    ~Store() { DestroyAll(entries); }
};

std::vector<Entry>& Entries() {
    static Store store;
    return store.entries;
}
}  // namespace

void* Registry::Lookup(const void* key) {
    Hit& hit = Hits()[Slot(key)];
    if (hit.key == key && key) return hit.object;
    for (const Entry& e : Entries())
        if (e.key == key) {
            hit = {key, e.object};
            return e.object;
        }
    return nullptr;
}

void Registry::Add(const void* key, void* object, void (*destroy)(void*)) {
    Entries().push_back({key, object, destroy});
    ForgetLookups();
}

void Registry::Reset() { DestroyAll(Entries()); }

size_t Registry::Count() { return Entries().size(); }
