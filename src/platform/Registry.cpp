#include "platform/Registry.h"

namespace {
struct Entry {
    const void* key;
    void* object;
    void (*destroy)(void*);
};
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}
}  // namespace

void* Registry::Lookup(const void* key) {
    for (const Entry& e : Entries())
        if (e.key == key) return e.object;
    return nullptr;
}

void Registry::Add(const void* key, void* object, void (*destroy)(void*)) {
    Entries().push_back({key, object, destroy});
}

void Registry::Reset() {
    auto& entries = Entries();
    // A destructor may still look up others: remove each entry before deleting it.
    while (!entries.empty()) {
        Entry e = entries.back();
        entries.pop_back();
        e.destroy(e.object);
    }
}

size_t Registry::Count() { return Entries().size(); }
