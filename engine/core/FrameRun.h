#pragma once

#include <cstddef>
#include <cstdint>

namespace Engine {

class Component;
class Runtime;

// The four bytes of a component's state the frame walk reads, in the component's order: enabled,
// not destroyed, its object active, and the hooks it wants.
struct FrameState {
    bool enabled;
    bool destroyed;
    bool objectActive;
    uint8_t wanted;
};

// A component in a frame phase's list, with what the walk reads of it: the call of its class's
// hook while the component is called in the phase (enabled, not destroyed, its object active and
// wanting the phase; none otherwise), from its state bytes, which every change of them copies
// here, and where its hook's data lies. The walk over a phase reads these alone until it calls a
// component.
struct FrameEntry {
    Component* c;  // held by the engine's list of components while it is listed
    void (*call)(Component&);
    const char* ahead;  // what its hook reads first, fetched ahead of its turn
    FrameState state;
    bool runs;  // its class calls runs of its components itself (FrameCalls' run hooks)
};

// A run of a phase's list handed to a class's run hook: the hook calls the entries of its class
// from the first on, as the walk would one by one, and hands the walk back the first entry of
// another class. It stops as well after a call during which a component was listed in the phase
// (the list may have moved), and the walk finds its place again from the component called last.
class FrameRun {
public:
    // Entries this far ahead have what their hook reads first fetched early.
    static constexpr size_t kAhead = 16;

    // Calls `body` on the component of each entry from `first` on that is called when its turn
    // comes, while the entries are of first's class; returns where the walk goes on, or none
    // after a call during which a component was listed.
    template <typename Body>
    [[gnu::always_inline]] inline const FrameEntry* Each(const FrameEntry* first, Body&& body);

private:
    friend class Runtime;
    explicit FrameRun(uint8_t bit) : m_Bit(bit) {}

    // Test builds: stops the program when an entry's state is not its component's own.
    static void Check(const FrameEntry& e, uint8_t bit);

    const FrameEntry* m_End = nullptr;
    const FrameEntry* m_AheadEnd = nullptr;  // the end of the entries with kAhead entries after them
    FrameRun* m_Outer = nullptr;             // the run of the walk this one's walk runs in, if any
    Component* m_Current = nullptr;          // the component called last, once a call threw or listed
    uint8_t m_Bit;
    bool m_Listed = false;  // a component was listed in the phase since the walk last looked
};

template <typename Body>
const FrameEntry* FrameRun::Each(const FrameEntry* e, Body&& body) {
    void (*const own)(Component&) = e->call;
    Component* c = nullptr;
    // 0: go on; 1: an entry of another class, for the walk; 2: a component was listed.
    const auto step = [&](const FrameEntry* at) __attribute__((always_inline)) {
#ifndef NDEBUG
        Check(*at, m_Bit);
#endif
        if (at->call != own) return at->call ? 1 : 0;
        c = at->c;
        body(*c);
        return m_Listed ? 2 : 0;
    };
    try {
        for (const FrameEntry* const aheadEnd = m_AheadEnd; e < aheadEnd; ++e) {
            __builtin_prefetch(e[kAhead].ahead);
            if (const int r = step(e)) [[unlikely]] {
                if (r == 1) return e;
                m_Current = c;
                return nullptr;
            }
        }
        for (const FrameEntry* const end = m_End; e < end; ++e) {
            if (const int r = step(e)) [[unlikely]] {
                if (r == 1) return e;
                m_Current = c;
                return nullptr;
            }
        }
    } catch (...) {
        m_Current = c;
        throw;
    }
    return e;
}

}  // namespace Engine
