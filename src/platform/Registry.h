#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Every program-wide manager lives here: created on first use, reached through
// one accessor, and destroyed together (newest first) by Reset, so a test can
// build a fresh game and leave nothing behind for the next one.
class Registry {
public:
    template <class T>
    static T& Get() {
        if (T* found = Find<T>()) return *found;
        T* made = new T();
        Add(Key<T>(), made, [](void* p) { delete static_cast<T*>(p); });
        return *made;
    }

    // The instance if it exists; never creates one.
    template <class T>
    static T* Find() {
        return static_cast<T*>(Lookup(Key<T>()));
    }

    // Destroys every manager in reverse order of creation.
    static void Reset();
    static size_t Count();

private:
    template <class T>
    static const void* Key() {
        static const char tag = 0;
        return &tag;
    }
    static void* Lookup(const void* key);
    static void Add(const void* key, void* object, void (*destroy)(void*));
};
