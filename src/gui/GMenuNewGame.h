#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "gui/GMenuBase.h"

// The new-game screen (screen 1): one button per scenario in data/maps, the
// briefing of the scenario under the cursor, the difficulty choices, the
// game-mode box and the random map.
class GMenuNewGame : public GMenuBase {
public:
    static constexpr int kBriefingLines = 8;
    static constexpr size_t kLineCapacity = 256;
    static constexpr int kMostFilesRead = 20;
    static constexpr int kMostButtons = 9;
    static constexpr int kScenarioId = 79;

    void Build() override;
    void Update() override;
    void Activate() override;

    // The scenario names (file names without ".scn") the screen offers, in listing order.
    static std::vector<std::string> ListScenarios();
    // Briefing lines 1..6 of a scenario file, read from a path of its own so
    // the running game's level is never touched.
    void ReadBriefing(std::string_view scenarioPath);

    const std::vector<std::string>& Scenarios() const { return scenarios_; }
    const std::array<std::string, kBriefingLines>& Briefing() const { return briefing_; }
    // The scenario the briefing shows, or -1.
    int Previewed() const { return previewed_; }

protected:
    void DrawPictures() override;

private:
    std::vector<std::string> scenarios_;
    std::array<std::string, kBriefingLines> briefing_;
    int previewed_ = -1;
};
