// A fresh game state after ResetGameState, whatever the previous game left:
// every counter, flag and hook outside the managers is dirtied and must come back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "business/Company.h"
#include "engine/EngineLog.h"
#include "platform/CRand.h"
#include "platform/Registry.h"
#include "shell/Diagnostics.h"
#include "shell/GameReset.h"
#include "shell/IniKeys.h"
#include "shell/StringDatabase.h"
#include "ships/Module.h"
#include "ships/ModuleTable.h"
#include "support/TestRoot.h"

namespace {
using GameResetTest = TestRoot;

std::vector<std::string> g_heard;
int g_fatalEnds = 0;

// Scan codes of the letters of "quax".
constexpr int kQ = 16, kU = 22, kA = 30, kX = 45;

TEST_F(GameResetTest, EveryCounterFlagAndHookStartsAfresh) {
    WriteFile("data/strings.muf", "[s]\n0=-2\n0-0=a\n0-1=b\n");
    const int firstDraw = crand::Next();
    const int firstModuleId = Module().id;

    // Dirty everything a game leaves behind.
    crand::Next();
    Module spare;
    StringDatabase strings;
    strings.LoadSection("s", kStringsFile);
    ASSERT_GT(string_variants::Counter(), 0);
    Company::SetCheat(Company::kFreeFuel);
    for (int key : {kQ, kU, kA}) Company::CheatKey(key);  // "qua" waits in the buffer
    Registry::Get<ModuleTable>().lastShuffleHour = 123;
    engine_log::SetDebugLogHandler([](const std::string& t) { g_heard.push_back(t); });
    engine_log::SetErrorBoxHandler([](const std::string& t) { g_heard.push_back(t); });
    diag::SetFatalEnd([] { ++g_fatalEnds; });
    ASSERT_GT(Registry::Count(), 0u);

    ResetGameState();

    EXPECT_EQ(Registry::Count(), 0u) << "every manager goes";
    EXPECT_EQ(crand::Next(), firstDraw) << "the generator starts its sequence again";
    EXPECT_EQ(Module().id, firstModuleId) << "module ids start again";
    EXPECT_EQ(string_variants::Counter(), 0);
    EXPECT_FALSE(Company::CheatActive(Company::kFreeFuel));
    Company::CheatKey(kX);  // would complete "quax" if the buffer had survived
    EXPECT_FALSE(Company::CheatActive(Company::kWinLevel));
    EXPECT_EQ(Registry::Find<ModuleTable>(), nullptr) << "the market and its last shuffle hour went with it";
    g_heard.clear();
    engine_log::DebugLog("debug");
    engine_log::ErrorBox("error");
    EXPECT_TRUE(g_heard.empty()) << "the hooks of the old game are gone";
    g_fatalEnds = 0;
    diag::FatalAssert("fatal");
    EXPECT_EQ(g_fatalEnds, 0);
}
}  // namespace
