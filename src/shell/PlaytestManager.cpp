/*
 * Counts chosen player actions and game outcomes, and records four millisecond timestamps. The log
 * file is opened for appending at construction, and each run starts with a header line. Summarise
 * writes the two durations and every counter, then closes the file.
 */
#include "shell/PlaytestManager.h"

#include "platform/Clock.h"
#include "platform/Paths.h"
#include "shell/Diagnostics.h"

namespace {
// Names are in the same order as the Counter enum, one for each counter.
constexpr const char* kNames[PlaytestManager::kCounterCount] = {
    "GRAPHBUTTON", "HELPBUTTON", "TUTORIAL", "QUITTUTORIALEARLY", "VIEWNOTES",
    "SHORELEAVE", "EDITWAGES", "SACKCREW", "EDITPRICES", "MISSIONCOMPLETE",
    "RUNOUTMONEY", "RUNOUTTIME", "LOWCASHBALANCED", "HIGHCASHBALANCED", "STAFFWAGECOMPLAINT"};
}

PlaytestManager::PlaytestManager() {
    // Append mode keeps earlier runs in the file.
    file_ = std::fopen(paths::Resolve("playtest.log").c_str(), "a");
    GASSERT(file_ != nullptr);
    WriteLine("=============NEW RUN==================");
}

PlaytestManager::~PlaytestManager() {
    if (file_) std::fclose(file_);
}

void PlaytestManager::Count(int counter) {
    // An out-of-range counter is ignored.
    if (counter >= 0 && counter < kCounterCount) counters_[static_cast<size_t>(counter)] += 1;
}

void PlaytestManager::Stamp(int which) {
    if (which >= 0 && which < 4) stamps_[static_cast<size_t>(which)] = clock_source::NowMs();
}

void PlaytestManager::WriteLine(const std::string& text) {
    if (!file_) return;
    std::fprintf(file_, "%s\n", text.c_str());
    std::fflush(file_);
}

void PlaytestManager::Summarise() {
    if (!file_) return;
    // Durations are differences of millisecond clock readings. A stamp that was never set is 0.
    std::fprintf(file_, "APPLICATION DURATION: %f\n", stamps_[kApplicationEnd] - stamps_[kApplicationStart]);
    std::fprintf(file_, "TUTORIAL DURATION: %f\n", stamps_[kTutorialEnd] - stamps_[kTutorialStart]);
    for (int i = 0; i < kCounterCount; ++i) std::fprintf(file_, "%s: %d\n", kNames[i], counters_[static_cast<size_t>(i)]);
    std::fclose(file_);
    // Clearing the handle turns every later WriteLine, Summarise and the destructor into no-ops.
    file_ = nullptr;
}

int32_t PlaytestManager::CounterValue(int counter) const {
    return (counter >= 0 && counter < kCounterCount) ? counters_[static_cast<size_t>(counter)] : 0;
}

const char* PlaytestManager::CounterName(int counter) {
    return (counter >= 0 && counter < kCounterCount) ? kNames[counter] : "";
}
