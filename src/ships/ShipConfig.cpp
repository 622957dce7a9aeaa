/*
 * Keeps per-type counts of the modules fitted to a hull and derives drive units, thrust, cabins,
 * hold space and maintenance from them. The counts come either from a ship's fitted modules or
 * from a plain list of type numbers. ParseModuleList turns a scenario's comma-separated module
 * text into such a list, so a caller parses first and then recounts. Every derived query reads the
 * counts and stays stale until Recount runs again.
 */
#include "ships/ShipConfig.h"

#include <charconv>

#include "platform/Registry.h"
#include "shell/Settings.h"
#include "ships/GameObject.h"
#include "ships/Module.h"
#include "ships/ModuleTable.h"

void ShipConfig::Recount(const GameObject& ship) {
    // Null modules and types outside the table are ignored, so a damaged slot cannot index past
    // the counts.
    counts.fill(0);
    for (const auto& m : ship.modules)
        if (m && m->type >= 0 && m->type < kModuleTypeCount) counts[static_cast<size_t>(m->type)] += 1;
}

void ShipConfig::Recount(const std::vector<int>& types) {
    counts.fill(0);
    for (int t : types)
        if (t >= 0 && t < kModuleTypeCount) counts[static_cast<size_t>(t)] += 1;
}

std::vector<int> ShipConfig::ParseModuleList(std::string_view text, std::vector<std::string>* skipped) {
    std::vector<int> types;
    size_t start = 0;
    // The loop runs while start <= size, so a trailing comma yields one more empty token and empty
    // text yields a single empty token, and both are dropped; for example "3, 5,,x" gives {3, 5}
    // and hands back "x".
    while (start <= text.size()) {
        size_t end = text.find(',', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view token = text.substr(start, end - start);
        const size_t first = token.find_first_not_of(" \t");
        const size_t last = token.find_last_not_of(" \t");
        token = first == std::string_view::npos ? std::string_view() : token.substr(first, last - first + 1);
        if (!token.empty()) {
            long long value = -1;
            const auto [ptr, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
            // from_chars must consume the whole token, so "4a" is skipped rather than read as 4,
            // and "-1" parses but fails the range test.
            if (ec == std::errc() && ptr == token.data() + token.size() && value >= 0 && value < kModuleTypeCount)
                types.push_back(static_cast<int>(value));
            else if (skipped)
                skipped->emplace_back(token);
        }
        start = end + 1;
    }
    return types;
}

int ShipConfig::Count(int type) const {
    return (type >= 0 && type < kModuleTypeCount) ? counts[static_cast<size_t>(type)] : 0;
}

int ShipConfig::DriveUnits() const { return counts[ENGINE] + counts[TURBODRIVE]; }
// An engine adds 4.1 and a turbodrive 7.0, so two engines and one turbodrive give 15.2.
double ShipConfig::Thrust() const { return 4.1 * counts[ENGINE] + 7.0 * counts[TURBODRIVE]; }
int ShipConfig::Cabins() const { return counts[CABIN1] + counts[CABIN2] + counts[CABIN3]; }
int ShipConfig::CargoSpace() const { return counts[CARGO] + counts[HAZARD] + counts[PERISH] + counts[SMUGGLE]; }
// Negative when more general tons are aboard than there are general holds.
int ShipConfig::FreeGeneralSpace(int generalTonsAboard) const { return counts[CARGO] - generalTonsAboard; }

int ShipConfig::MaintenanceLoad(const GameObject& ship) const {
    const ModuleTable& table = Registry::Get<ModuleTable>();
    long sum = 0;
    for (const auto& m : ship.modules)
        if (m && m->type >= 0 && m->type < kModuleTypeCount) sum += table.Type(m->type).maintenance;
    // The sum is scaled as a float and truncated toward zero: a sum of 25 with a factor of 1.5
    // gives 37.
    return static_cast<int>(Registry::Get<Settings>().maintenanceFactor * static_cast<float>(sum));
}
