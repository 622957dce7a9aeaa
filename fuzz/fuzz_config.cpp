// The configuration file: settings, economy, screen mode, the sound list and
// its check, then one game hour on the smallest shipped scenario.
#include "FuzzRoot.h"
#include "app/GameMain.h"
#include "app/Simulation.h"
#include "engine/SoundManager.h"
#include "platform/FileSystem.h"
#include "platform/Registry.h"
#include "shell/Game.h"
#include "world/DataChecker.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzRoot& root = FuzzRoot::Get();
    root.Put("data/config.muf", data, size);
    {
        DataChecker checker;
        checker.CheckConfig("data/config.muf");
    }
    Game& game = Registry::Get<Game>();
    ReadScreenMode(game);
    if (auto text = fs_util::ReadWholeFile("data/config.muf")) {
        for (const auto& e : SoundManager::ParseSoundList(*text))
            for (int v = 0; v <= 25; v += 25) Game::EffectChannelVolume(e.attenuation, v);
    }
    Simulation simulation(root.Clock());
    std::string error;
    if (simulation.Start("data/maps/Courier.scn", error)) {
        simulation.RunHours(1);
        simulation.Checksum();
    }
    ResetGameState();
    return 0;
}
