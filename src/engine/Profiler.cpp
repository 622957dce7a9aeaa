/*
 * Times named sections with two stopwatches each. One sums every Begin/End span; the other is
 * reset by FrameStart so it holds only the current frame. Begin finds or creates a section and End
 * stops it. FrameEnd pushes every fifth frame's time into a 32-entry history.
 */
#include "engine/Profiler.h"

#include <algorithm>

#include "engine/EngineLog.h"

namespace {
std::string Cut(const std::string& s, size_t n) { return s.size() > n ? s.substr(0, n) : s; }
}

Profiler::Section* Profiler::Find(const std::string& name) {
    for (auto& s : sections_)
        if (s.name == name) return &s;
    return nullptr;
}

const Profiler::Section* Profiler::FindSection(const std::string& name) const {
    for (const auto& s : sections_)
        if (s.name == name) return &s;
    return nullptr;
}

void Profiler::Begin(const std::string& rawName) {
    // Names are cut to 31 characters, so two names that share their first 31 characters share one
    // section.
    const std::string name = Cut(rawName, 31);
    current_ = name;
    if (Section* s = Find(name)) {
        s->total.Resume();
        s->frame.Resume();
        s->calls += 1;
        return;
    }
    Section s;
    s.name = name;
    s.total.Restart();
    s.frame.Restart();
    s.calls = 1;
    s.colour = kPalette[static_cast<size_t>(nextColour_)];
    // Colours cycle through the six palette entries: 0 to 5, then back to 0.
    nextColour_ = nextColour_ >= 5 ? 0 : nextColour_ + 1;
    sections_.push_back(std::move(s));
}

void Profiler::End(const std::string& rawName) {
    current_ = "undefined";
    if (Section* s = Find(Cut(rawName, 31))) {
        s->total.Stop();
        s->frame.Stop();
    } else {
        engine_log::Write("Performance tag mismatch");
    }
}

void Profiler::FrameStart() {
    for (auto& s : sections_) {
        s.frame.Restart();
        s.frame.Stop();
    }
}

void Profiler::FrameEnd() {
    for (auto& s : sections_) {
        s.frame.Stop();
        s.frameCounter += 1;
        if (s.frameCounter >= 5) {
            s.frameCounter = 0;
            // Rotating left drops the oldest entry, and the newest lands in the last slot.
            std::rotate(s.history.begin(), s.history.begin() + 1, s.history.end());
            s.history.back() = static_cast<float>(s.frame.Elapsed());
        }
    }
}
