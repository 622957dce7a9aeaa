#include "world/Destinations.h"

#include <algorithm>
#include <cmath>

#include "platform/BinaryIO.h"
#include "platform/CRand.h"
#include "platform/Registry.h"
#include "shell/DebugLog.h"
#include "shell/Game.h"
#include "world/GoingRateQueue.h"
#include "world/ScenarioFile.h"

void Destinations::Load(const ScenarioFile& file, int n) {
    const int clamped = std::clamp(n, 0, kMax);
    if (clamped != n) LogLine("LoadDestinations: " + std::to_string(n) + " planets asked for, using " + std::to_string(clamped));
    count_ = clamped;

    const int q = Registry::Get<Game>().goingRateQueueLength;
    if (q != GoingRateQueue::UsableLength(q))
        LogLine("GOINGRATE_QUEUE_LENGTH " + std::to_string(q) + " outside 1..20, using " +
                std::to_string(GoingRateQueue::UsableLength(q)));

    // Every planet is reset, not only the first n, so no planet of the
    // previous level lingers in the array (all 30 are saved).
    for (auto& p : planets_) p.Reset();
    if (file.CanOpen()) {
        for (int i = 1; i <= count_; ++i) {
            Destination& p = planets_[static_cast<size_t>(i - 1)];
            p.Reset();
            p.ReadFromScenario(file, i);
        }
    } else {
        LogLine("LoadDestinations: cannot open scenario " + file.Path());
    }
    ComputeDistances();
}

void Destinations::ComputeDistances() {
    ++distanceStamp_;
    for (int i = 0; i < kMax; ++i) {
        Destination& a = planets_[static_cast<size_t>(i)];
        a.id = i;
        for (int j = 0; j < kMax; ++j) {
            const Destination& b = planets_[static_cast<size_t>(j)];
            // Differences of the truncated map coordinates, in 64 bits.
            const double dx = static_cast<double>(static_cast<int64_t>(a.x) - static_cast<int64_t>(b.x));
            const double dy = static_cast<double>(static_cast<int64_t>(a.y) - static_cast<int64_t>(b.y));
            a.distances[static_cast<size_t>(j)] = {j, 1, std::sqrt(dx * dx + dy * dy)};
        }
    }
}

Destination* Destinations::RandomDestination() {
    if (count_ <= 0) return nullptr;
    return &planets_[static_cast<size_t>(crand::Next() % count_)];
}

void Destinations::SelectDestination(int number) {
    for (int i = 0; i < kMax; ++i) planets_[static_cast<size_t>(i)].SetSelected(i == number);
    Registry::Get<Game>().PlaySound(4);
}

void Destinations::HourlyUpdate() {
    for (int i = 0; i < count_; ++i) planets_[static_cast<size_t>(i)].HourlyUpdate();
}

void Destinations::DailyUpdate() {
    for (int i = 0; i < count_; ++i) planets_[static_cast<size_t>(i)].DailyUpdate();
}

void Destinations::DrawAll(const ShipView& view) {
    for (int i = 0; i < count_; ++i) planets_[static_cast<size_t>(i)].Draw(view);
}

void Destinations::Save(BinaryWriter& out) const {
    for (const auto& p : planets_) p.Save(out);
}

bool Destinations::Load(BinaryReader& in) {
    // Check all 30 records on a copy of the reader first, so a damaged file
    // leaves every planet as it was.
    BinaryReader probe = in;
    Destination scratch;
    scratch.probing = true;
    for (int i = 0; i < kMax; ++i)
        if (!scratch.Load(probe)) return false;
    for (int i = 0; i < kMax; ++i) {
        // Cannot fail after the check above; a failure is still reported, not hidden.
        if (!planets_[static_cast<size_t>(i)].Load(in)) {
            LogLine("LoadDestinations: the record of planet " + std::to_string(i) + " is damaged");
            return false;
        }
    }
    return true;
}
