// Saved games: a busy game survives a round trip field by field; damaged,
// foreign, empty and impossible files are refused without touching the
// running game; a failed or killed save never costs the previous one.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/GameMain.h"
#include "app/Simulation.h"
#include "business/Company.h"
#include "business/DialogRequest.h"
#include "business/ScreenQueue.h"
#include "people/CargoManager.h"
#include "people/Person.h"
#include "platform/BinaryIO.h"
#include "platform/FileSystem.h"
#include "platform/Registry.h"
#include "shell/GDate.h"
#include "shell/Game.h"
#include "ships/Module.h"
#include "ships/Ship.h"
#include "ships/ShipManager.h"
#include "support/TestRoot.h"
#include "world/Destinations.h"
#include "world/GSaveGamemanager.h"

namespace {
// Width in bytes of each section marker. Markers() pads the marker text with zero bytes to this
// width, so at + kMarker is the first byte after a marker.
constexpr size_t kMarker = GSaveGamemanager::kMarkerSize;

// Fixture for save-game tests: each test plays a scenario against a copy of the source data folder
// under root_. Tests can then delete scenarios or fill the savegames folder without touching the
// source tree.
class SaveGameTest : public TestRoot {
protected:
    void SetUp() override {
        TestRoot::SetUp();
        // The copy is recursive and overwrites existing files, so a data folder already under
        // root_ is brought back to the source contents.
        std::filesystem::copy(std::filesystem::path(CORVANTA_SOURCE_DIR) / "data", root_ / "data",
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
    }

    // A scenario played for a while, so ships fly, people board and cargo moves.
    void Play(const std::string& scenario, long hours, int gameType = Game::kFreeform) {
        // The game type is placed in the registry before Start so that the started game is of that
        // type.
        Registry::Get<Game>().gameType = gameType;
        Simulation sim(clock);
        std::string error;
        ASSERT_TRUE(sim.Start("data/maps/" + scenario + ".scn", error)) << error;
        sim.RunHours(hours);
        // Dialogs raised while playing are answered and then taken off the queue. Later checks on
        // the queue then see only what the step under test raised.
        Registry::Get<ScreenQueue>().AnswerByDefault();
        Registry::Get<ScreenQueue>().Take();
    }

    GSaveGamemanager& Saves() { return Registry::Get<GSaveGamemanager>(); }
    // Saves live in savegames/ as <name>.sav. The whole file is read into a string so that tests
    // can compare and edit it byte by byte.
    std::string Bytes(const std::string& name) { return ReadFile("savegames/" + name + ".sav"); }
    void Put(const std::string& name, const std::string& bytes) { WriteFile("savegames/" + name + ".sav", bytes); }

    // The offsets of every section marker of a save, in file order.
    static std::vector<size_t> Markers(const std::string& bytes) {
        // Each marker is searched as its text padded with zeros to kMarker. Only the first
        // occurrence counts, and a marker that is not found is left out, so a damaged file can
        // yield fewer offsets.
        std::vector<size_t> at;
        for (const char* m : {"BUILD 2.41", "-START-", "-SHIPS-", "-DESTINATIONS-", "-COMPANIES-", "-CARGO-",
                              "-TILEENGINE-"}) {
            std::string marker(m);
            marker.resize(kMarker, '\0');
            const size_t p = bytes.find(marker);
            if (p != std::string::npos) at.push_back(p);
        }
        return at;
    }

    // True when any dialog taken from the queue is a crew message containing "could not be
    // loaded".
    bool RefusedWithMessage() {
        for (const DialogRequest& d : Registry::Get<ScreenQueue>().Take().dialogs)
            if (d.type == DialogRequest::kCrewMessage && d.text.find("could not be loaded") != std::string::npos)
                return true;
        return false;
    }
};

// Everything the file holds, in words a failing test can show.
std::vector<std::string> Describe() {
    // One line per date, game, company, ship, planet and cargo item. Comparing the lists element
    // by element points a failure at the line that differs.
    std::vector<std::string> out;
    auto add = [&out](std::string s) { out.push_back(std::move(s)); };
    const Game& game = Registry::Get<Game>();
    const GDate& date = Registry::Get<GDate>();
    add("date " + std::to_string(date.hour) + "/" + std::to_string(date.day) + "/" + std::to_string(date.month));
    add("type " + std::to_string(game.gameType) + " path " + game.scenarioPath + " progress " +
        std::to_string(game.victory.progress));
    // A person is described by id, name, job, employer index and module id, with -1 for a null
    // link. A load that attaches someone to the wrong company or module therefore changes the
    // text.
    auto people = [](const std::vector<Person*>& list) {
        std::string s;
        for (const Person* p : list)
            s += " " + std::to_string(p->id) + ":" + p->name + ":" + std::to_string(p->job) + ":" +
                 std::to_string(p->employer ? p->employer->index : -1) + ":" +
                 std::to_string(p->module ? p->module->id : -1);
        return s;
    };
    for (const Company& c : game.companies) {
        std::string s = "company " + std::to_string(c.index) + " " + c.name + " cash " + std::to_string(c.cash);
        for (double v : c.ledger) s += " " + std::to_string(v);
        s += " history " + std::to_string(c.historyPos);
        for (int32_t v : c.cashHistory) s += " " + std::to_string(v);
        add(s + " staff" + people(c.employees));
    }
    const ShipManager& fleet = Registry::Get<ShipManager>();
    for (int i = 0; i < fleet.Count(); ++i) {
        const Ship& s = *fleet.GetShip(i);
        std::string t = "ship " + std::to_string(i) + " " + s.name + " state " + std::to_string(s.state) + " owner " +
                        std::to_string(s.owner ? s.owner->index : -1) + " at " + std::to_string(s.x) + "," +
                        std::to_string(s.y) + " wear " + std::to_string(s.wear) + " faults " +
                        std::to_string(s.FaultCount()) + " rates " + std::to_string(s.passengerRate) + "/" +
                        std::to_string(s.cargoRate);
        for (float g : s.fuel.grade) t += " fuel " + std::to_string(g);
        for (const auto& m : s.modules) t += " m" + std::to_string(m->id) + ":" + std::to_string(m->type);
        // Each ship records the destinations it is docked at, orbiting, targeting and towing
        // toward, by id or -1.
        for (const Destination* d : {s.dockedAt, s.orbiting, s.target, s.towTarget})
            t += " p" + std::to_string(d ? d->id : -1);
        add(t + " crew" + people(s.crew) + " riders" + people(s.passengers) + " cargo " +
            std::to_string(s.cargo.size()));
    }
    Destinations& planets = Registry::Get<Destinations>();
    // All kMax slots are walked, not just Count(), so stale planets left beyond the level also
    // have to match.
    for (int i = 0; i < Destinations::kMax; ++i) {
        const Destination& d = planets.Get(i);
        add("planet " + std::to_string(i) + " " + d.name + " activity " + std::to_string(d.activityLevel) +
            " rate " + std::to_string(d.passengerGoingRate) + " bar" + people(d.crew) + " waiting" +
            people(d.passengers) + " cargo " + std::to_string(d.cargo.size()) + " modules " +
            std::to_string(d.modules.size()));
    }
    CargoManager& cargo = Registry::Get<CargoManager>();
    for (int i = 0; i < cargo.ActiveCount(); ++i) {
        const CargoItem& c = cargo.Item(i);
        BinaryWriter w;
        // The copy gets holderIndex and holderIsShip from the live holder pointer before being
        // recorded. The written bytes then reflect where the cargo is, not stale index fields.
        CargoItem item = c;
        item.holderIndex = c.holder ? c.holder->id : -1;
        item.holderIsShip = c.holder && c.holder->isShip;
        // std::as_const passes the item as const, so the const overload of RecordFields is used.
        // Every recorded field lands in the compared bytes without being listed here.
        CargoItem::RecordFields(w, std::as_const(item));
        add("cargo " + std::to_string(i) + " " + w.AsString());
    }
    return out;
}

TEST_F(SaveGameTest, ABusyGameComesBackFieldByField) {
    // Playing 400 hours gives ships, crews, passengers and cargo time to spread out. Progress is
    // set to 77 so that a value far from its start must survive too.
    Play("Tycoon", 400);
    Registry::Get<Game>().victory.progress = 77;
    const std::vector<std::string> before = Describe();
    ASSERT_TRUE(Saves().WriteSave("busy"));
    const std::string bytes = Bytes("busy");
    // The save is loaded over the same running game, so any field that loading drops or scrambles
    // shows as a differing line.
    ASSERT_TRUE(Saves().LoadByName("busy")) << Saves().lastProblem;
    const std::vector<std::string> after = Describe();
    ASSERT_EQ(before.size(), after.size());
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(before[i], after[i]);
    // Saving the loaded game writes the same file.
    EXPECT_EQ(Saves().Serialise(), bytes);
    EXPECT_TRUE(Registry::Get<Game>().simulationRunning);
}

TEST_F(SaveGameTest, SaveGameWritesThenGoesOnFromTheFileAndAFreeformGameStaysFreeform) {
    Play("Courier", 50);
    ASSERT_TRUE(Saves().SaveGame("My Game"));
    EXPECT_EQ(Registry::Get<Game>().gameType, Game::kFreeform);
    EXPECT_EQ(Saves().ListSaves(), std::vector<std::string>{"My Game"});
    EXPECT_EQ(Saves().NewestSave(), "My Game");
    // Deleting succeeds once; the second delete of the same name returns false.
    EXPECT_TRUE(Saves().DeleteSave("My Game"));
    EXPECT_TRUE(Saves().ListSaves().empty());
    EXPECT_FALSE(Saves().DeleteSave("My Game"));
}

TEST_F(SaveGameTest, SavingOverANameKeepsThePreviousVersionAsBackup) {
    Play("Courier", 20);
    ASSERT_TRUE(Saves().WriteSave("slot"));
    const std::string first = Bytes("slot");
    // The cash change makes the second write differ from the first, so the backup can be told
    // apart from the new file.
    Registry::Get<Game>().Player().cash += 1234;
    ASSERT_TRUE(Saves().WriteSave("slot"));
    EXPECT_EQ(ReadFile("savegames/slot.sav.bak"), first);
    EXPECT_NE(Bytes("slot"), first);
    // The backup is not offered as a save of its own.
    EXPECT_EQ(Saves().ListSaves(), std::vector<std::string>{"slot"});
}

TEST_F(SaveGameTest, NamesThatCouldLeaveTheFolderOrNameADeviceAreRefused) {
    struct Case {
        const char* typed;
        const char* clean;  // null: refused
    };
    // Trailing spaces are trimmed. Blank names, path separators, a drive colon, a leading dot,
    // control characters and "*" are refused. Device names are refused in any letter case (CON,
    // nul, Com7, LPT1), while COM0 is accepted.
    const Case cases[] = {
        {"Voyage 1", "Voyage 1"}, {"trailing   ", "trailing"}, {"", nullptr},         {"    ", nullptr},
        {"../escape", nullptr},   {"a/b", nullptr},            {"a\\b", nullptr},      {"c:x", nullptr},
        {".hidden", nullptr},     {"CON", nullptr},            {"nul", nullptr},       {"Com7", nullptr},
        {"LPT1", nullptr},        {"COM0", "COM0"},            {"tab\there", nullptr}, {"star*", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        std::string clean;
        const bool ok = GSaveGamemanager::CleanName(c.typed, clean);
        EXPECT_EQ(ok, c.clean != nullptr);
        // The cleaned text is compared only when both sides agree the name is accepted. A
        // disagreement is already reported by the check above.
        if (c.clean && ok) {
            EXPECT_EQ(clean, c.clean);
        }
    }
    std::string clean;
    // Overlong names are cut rather than refused: 100 'x' characters come back as kMaxNameLength
    // characters.
    ASSERT_TRUE(GSaveGamemanager::CleanName(std::string(100, 'x'), clean));
    EXPECT_EQ(clean.size(), GSaveGamemanager::kMaxNameLength);
}

// Cut at every section boundary and inside records, a file from another
// build, an empty file, a folder with a save's name, bytes after the end:
// refused with the message, and the running game exactly as it was.
TEST_F(SaveGameTest, DamagedFilesLeaveTheRunningGameAsItWas) {
    Play("Courier", 30);
    ASSERT_TRUE(Saves().WriteSave("good"));
    const std::string good = Bytes("good");
    // The running game's cash differs from the file, so a load that applied any part of the file
    // before refusing would change Serialise().
    Registry::Get<Game>().Player().cash = 31337;  // the running game differs from the file
    const std::string running = Saves().Serialise();

    std::vector<std::pair<std::string, std::string>> files;
    for (size_t at : Markers(good)) {
        // Three cuts per marker: just before it, five bytes into it, and three bytes past its
        // padded end.
        files.emplace_back("cut at marker " + std::to_string(at), good.substr(0, at));
        files.emplace_back("cut inside marker " + std::to_string(at), good.substr(0, at + 5));
        files.emplace_back("cut after marker " + std::to_string(at), good.substr(0, at + kMarker + 3));
    }
    // Fixed cuts: an empty file, one byte, a third, a half, and one byte short of the end.
    for (size_t cut : {size_t{0}, size_t{1}, good.size() / 3, good.size() / 2, good.size() - 1})
        files.emplace_back("cut at " + std::to_string(cut), good.substr(0, cut));
    std::string foreign = good;
    // The first ten bytes are replaced, giving the file a different build string.
    std::memcpy(&foreign[0], "BUILD 2.40", 10);
    files.emplace_back("another build", foreign);
    std::string unterminated = good;
    // The marker slot after the first is filled with 'X' over its whole width, leaving no zero
    // byte to end it.
    std::memset(&unterminated[kMarker], 'X', kMarker);
    files.emplace_back("marker without terminator", unterminated);
    files.emplace_back("bytes after the end", good + "extra");
    std::string longPath = good;
    const int32_t huge = 5000;
    // The int32 value 5000 is written in host byte order at 2 * kMarker + 20, the spot this test
    // treats as the scenario path length.
    std::memcpy(&longPath[2 * kMarker + 20], &huge, 4);
    files.emplace_back("scenario path length 5000", longPath);

    for (const auto& [what, bytes] : files) {
        SCOPED_TRACE(what);
        // Every case is written over the same file name, so each load sees only that case's bytes.
        Put("bad", bytes);
        EXPECT_FALSE(Saves().LoadByName("bad"));
        EXPECT_TRUE(RefusedWithMessage());
        EXPECT_EQ(Saves().Serialise(), running);
    }
    // A directory named folder.sav stands where a save would be. Both loading and writing it must
    // fail without changing the running game.
    std::filesystem::create_directories(root_ / "savegames" / "folder.sav");
    EXPECT_FALSE(Saves().LoadByName("folder"));
    EXPECT_FALSE(Saves().WriteSave("folder"));
    EXPECT_EQ(Saves().Serialise(), running);
    EXPECT_FALSE(Saves().LoadByName("missing"));
    EXPECT_EQ(Saves().Serialise(), running);
}

// Every byte of the game record and of the start of each section flipped,
// and a sample of the rest: the loader refuses or loads, never crashes, and a
// refusal changes nothing.
TEST_F(SaveGameTest, FlippedBytesAreRefusedOrLoadedNeverHalfLoaded) {
    Play("Courier", 30);
    ASSERT_TRUE(Saves().WriteSave("good"));
    const std::string good = Bytes("good");
    std::vector<size_t> offsets;
    // The offsets cover the marker and the 160 bytes after it for each marker found, plus every
    // 4001st byte of the file. They are sorted and deduplicated so that no offset is tried twice.
    for (size_t at : Markers(good))
        for (size_t i = at; i < std::min(good.size(), at + kMarker + 160); ++i) offsets.push_back(i);
    for (size_t i = 0; i < good.size(); i += 4001) offsets.push_back(i);
    std::sort(offsets.begin(), offsets.end());
    offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());

    int loaded = 0;
    for (size_t at : offsets) {
        std::string bytes = good;
        // XOR with 0x5A changes the byte at that offset to a different value.
        bytes[at] = static_cast<char>(bytes[at] ^ 0x5A);
        std::string why;
        // Flips that Check refuses are skipped here; refusals are tested with fixed offsets below.
        if (!Saves().Check(bytes, why)) continue;
        // A flip the checks cannot tell from a real game must load cleanly.
        if (loaded++ > 8) continue;
        SCOPED_TRACE(at);
        Put("flip", bytes);
        EXPECT_TRUE(Saves().LoadByName("flip")) << Saves().lastProblem;
    }
    const std::string before = Saves().Serialise();
    // Flips at these fixed offsets must make loading fail. Serialise() must then still match the
    // state captured just before them.
    for (size_t at : {size_t{3}, size_t{kMarker + 2}, size_t{2 * kMarker + 9}}) {
        std::string bytes = good;
        bytes[at] = static_cast<char>(bytes[at] ^ 0x5A);
        Put("flip", bytes);
        EXPECT_FALSE(Saves().LoadByName("flip"));
        EXPECT_EQ(Saves().Serialise(), before);
    }
}

TEST_F(SaveGameTest, AScenarioPathOf127CharactersIsKeptAndOneMoreIsNotSaved) {
    const std::string courier = ReadFile("data/maps/Courier.scn");
    const std::string dir = "data/maps/";
    // "data/maps/" is 10 characters, so 113 'p' characters plus ".scn" make a path of exactly 127.
    // The 128 version below uses 114 'q' characters.
    const std::string name127 = dir + std::string(127 - dir.size() - 4, 'p') + ".scn";
    ASSERT_EQ(name127.size(), 127u);
    WriteFile(name127, courier);
    Registry::Get<Game>().gameType = Game::kFreeform;
    Simulation sim(clock);
    std::string error;
    ASSERT_TRUE(sim.Start(name127, error)) << error;
    ASSERT_TRUE(Saves().SaveGame("long"));
    EXPECT_EQ(Registry::Get<Game>().scenarioPath, name127);
    const std::string name128 = dir + std::string(128 - dir.size() - 4, 'q') + ".scn";
    WriteFile(name128, courier);
    Registry::Get<Game>().scenarioPath = name128;
    // A path one character longer makes WriteSave fail, and no file may be left behind.
    EXPECT_FALSE(Saves().WriteSave("longer"));
    EXPECT_FALSE(fs_util::FileExists("savegames/longer.sav"));
}

TEST_F(SaveGameTest, ASaveWhoseScenarioIsGoneIsRefused) {
    Play("Courier", 10);
    ASSERT_TRUE(Saves().WriteSave("orphan"));
    const std::string running = Saves().Serialise();
    // The scenario is removed from the test copy only. The save still names it, so loading must
    // refuse.
    std::filesystem::remove(root_ / "data/maps/Courier.scn");
    EXPECT_FALSE(Saves().LoadByName("orphan"));
    EXPECT_EQ(Saves().Serialise(), running);
}

// A disk that fills half-way through the write: the real writer fails, the
// previous save and the running game stay, and the player is told.
TEST_F(SaveGameTest, AWriteThatFailsHalfWayKeepsThePreviousSave) {
    Play("Courier", 10);
    ASSERT_TRUE(Saves().WriteSave("keep"));
    const std::string previous = Bytes("keep");
    Registry::Get<Game>().Player().cash += 99;
    const std::string running = Saves().Serialise();

    // The file size limit is dropped to half the previous save, so writing the new save runs past
    // it.
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the
    // process, and the saver sees the failure.
    void (*oldHandler)(int) = signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = previous.size() / 2;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved = Saves().SaveGame("keep");
    // The limit and handler are restored before any check, so later file reads and writes are not
    // cut short.
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(saved);
    EXPECT_EQ(Bytes("keep"), previous);
    EXPECT_EQ(Saves().Serialise(), running);
    bool told = false;
    for (const DialogRequest& d : Registry::Get<ScreenQueue>().Take().dialogs)
        told = told || d.text.find("Failed to save game") != std::string::npos;
    EXPECT_TRUE(told);
    // No file with ".tmp" in its path may be left in savegames after the failure.
    for (const auto& entry : std::filesystem::directory_iterator(root_ / "savegames"))
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
    EXPECT_TRUE(Saves().LoadByName("keep"));
}

// A save killed by the system in the middle of writing its file.
TEST_F(SaveGameTest, ASaveKilledMidWriteLeavesThePreviousSaveLoadable) {
    Play("Courier", 10);
    ASSERT_TRUE(Saves().WriteSave("keep"));
    const std::string previous = Bytes("keep");
    Registry::Get<Game>().Player().cash += 5;
    // The save runs in a forked child so that the kernel can kill it mid-write without ending the
    // test process.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Past half the file the kernel kills the writer (SIGXFSZ, default action).
        rlimit small{};
        getrlimit(RLIMIT_FSIZE, &small);
        small.rlim_cur = previous.size() / 2;
        setrlimit(RLIMIT_FSIZE, &small);
        // SIGXFSZ gets its default action, so crossing the limit terminates the child.
        signal(SIGXFSZ, SIG_DFL);
        Registry::Get<GSaveGamemanager>().WriteSave("keep");
        // _exit is reached only if the save finished, and it skips the test framework's exit
        // handlers inherited by the child. The parent treats a normal exit as failure.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The child must have died from a signal, and that signal must be SIGXFSZ.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child finished its save";
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    EXPECT_EQ(Bytes("keep"), previous);
    EXPECT_TRUE(Saves().LoadByName("keep")) << Saves().lastProblem;
}

TEST_F(SaveGameTest, AutosavesRotateOverThreeFilesEveryNDays) {
    Play("Courier", 1);
    GSaveGamemanager& saves = Saves();
    saves.autosaveAllowed = true;
    // With autosaves every 2 days, eight daily updates give four autosaves over the three rotating
    // slots.
    saves.autosaveDays = 2;
    for (int day = 0; day < 8; ++day) saves.DailyUpdate();
    EXPECT_EQ(saves.ListSaves(), (std::vector<std::string>{"autosave1", "autosave2", "autosave3"}));
    EXPECT_EQ(saves.nextAutosaveSlot, 1);  // four autosaves: the first slot was used twice
    // An interval of 0 turns autosaving off. After the folder is removed, eight more days must not
    // create it again.
    saves.autosaveDays = 0;
    std::filesystem::remove_all(root_ / "savegames");
    for (int day = 0; day < 8; ++day) saves.DailyUpdate();
    EXPECT_FALSE(fs_util::DirectoryExists("savegames"));
}
}  // namespace
