#include "platform/Registry.h"

#include <vector>

namespace {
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
        Registry::ForgetLookups();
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
    for (const Entry& e : Entries())
        if (e.key == key) return e.object;
    return nullptr;
}

void Registry::Add(const void* key, void* object, void (*destroy)(void*)) {
    Entries().push_back({key, object, destroy});
    ForgetLookups();
}

void Registry::Reset() { DestroyAll(Entries()); }

size_t Registry::Count() { return Entries().size(); }
