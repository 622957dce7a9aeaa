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

    // The instance if it exists; never creates one. Managers are looked up in
    // every hourly rule of every person and item, so each type remembers its
    // last answer until a manager is added or destroyed.
    template <class T>
    static T* Find() {
        Remembered& r = remembered_<T>;
        if (r.generation == generation_) return static_cast<T*>(r.object);
        void* found = Lookup(Key<T>());
        if (found) r = {found, generation_};
        return static_cast<T*>(found);
    }

    // Destroys every manager in reverse order of creation.
    static void Reset();
    // Every remembered look-up is asked again (a manager was added or destroyed).
    static void ForgetLookups() { ++generation_; }
    static size_t Count();

private:
    struct Remembered {
        void* object = nullptr;
        uint64_t generation = 0;
    };
    template <class T>
    static inline Remembered remembered_{};
    // Starts at 1 so no type remembers anything before its first look-up.
    static inline uint64_t generation_ = 1;

    template <class T>
    static const void* Key() {
        static const char tag = 0;
        return &tag;
    }
    static void* Lookup(const void* key);
    static void Add(const void* key, void* object, void (*destroy)(void*));
};
