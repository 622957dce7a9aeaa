/*
 * Saves and loads the whole game as one binary file. Serialise writes a build marker and then a
 * fixed order of marked sections: the game record, ships, planets, four companies, cargo and the
 * map scroll. CheckInto walks that same order using scratch objects and records where the ship
 * records begin. LoadGame refuses the file unless that check passes. Apply then rebuilds the level
 * through the levelLoader hook and reads the sections again, starting from the recorded offset.
 * The autosave functions track a day counter and a rotating slot index that persist between calls.
 */
#include "world/GSaveGamemanager.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <unordered_set>
#include <utility>

#include "business/Company.h"
#include "business/DialogRequest.h"
#include "business/MessageSystem.h"
#include "business/ScreenQueue.h"
#include "people/CargoItem.h"
#include "people/CargoManager.h"
#include "people/Person.h"
#include "people/PersonManager.h"
#include "platform/BinaryIO.h"
#include "platform/CRand.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "shell/DebugLog.h"
#include "shell/GDate.h"
#include "shell/Game.h"
#include "shell/IniKeys.h"
#include "shell/StringDatabase.h"
#include "ships/Ship.h"
#include "ships/ShipManager.h"
#include "world/Destination.h"
#include "world/Destinations.h"
#include "world/LevelHeader.h"
#include "world/SaveName.h"
#include "world/ScenarioFile.h"

namespace {
// A relative folder with backslash separators. PathFor builds every save path from it in the same
// way.
constexpr const char* kFolder = ".\\savegames";
constexpr const char* kStart = "-START-";
constexpr const char* kShips = "-SHIPS-";
constexpr const char* kDestinations = "-DESTINATIONS-";
constexpr const char* kCompanies = "-COMPANIES-";
constexpr const char* kCargo = "-CARGO-";
constexpr const char* kTileEngine = "-TILEENGINE-";

bool SystemDebug() { return Registry::Get<DebugLog>().Has(DebugLog::kSystem); }

// A scratch person for the company check: only its employer is ever set.
class Stand {
public:
    // Each call makes a new Person owned by the Stand. Because each one sits behind a unique_ptr,
    // returned pointers stay valid as the vector grows, until the Stand itself is destroyed.
    Person* For(int32_t id) {
        people_.push_back(std::make_unique<Person>());
        people_.back()->id = id;
        return people_.back().get();
    }

private:
    std::vector<std::unique_ptr<Person>> people_;
};
}  // namespace

GSaveGamemanager::GSaveGamemanager() {
    // The default writer replaces the file atomically. Tests assign writeFile to make a write
    // fail.
    writeFile = [](std::string_view path, std::string_view bytes) { return fs_util::WriteFileAtomic(path, bytes); };
}

// ---------------------------------------------------------------- names

bool GSaveGamemanager::CleanName(const std::string& typed, std::string& name) {
    // The name is accepted only if the cleaned form passes SaveName::IsValid; on failure `name` is
    // left untouched.
    const std::string clean = SaveName::Clean(typed);
    if (!SaveName::IsValid(clean)) return false;
    name = clean;
    return true;
}

// For example, "game one" becomes ".\savegames\game one.sav".
std::string GSaveGamemanager::PathFor(const std::string& name) { return std::string(kFolder) + "\\" + name + ".sav"; }

// Slots are numbered from 0 in code and from 1 in file names, so slot 0 becomes "autosave1".
std::string GSaveGamemanager::AutosaveName(int slot) { return "autosave" + std::to_string(slot + 1); }

// ---------------------------------------------------------------- markers

void GSaveGamemanager::WriteMarker(BinaryWriter& out, std::string_view text) { out.FixedText(text, kMarkerSize); }

// Exactly kMarkerSize bytes are always consumed. A NUL must appear among them, and only the bytes
// before the first NUL are compared, so whatever follows it is ignored.
bool GSaveGamemanager::CheckMarker(BinaryReader& in, std::string_view text) {
    char bytes[kMarkerSize];
    if (!in.Bytes(bytes, kMarkerSize)) return false;
    const void* end = std::memchr(bytes, 0, kMarkerSize);
    if (!end) return false;
    const size_t n = static_cast<size_t>(static_cast<const char*>(end) - bytes);
    return std::string_view(bytes, n) == text;
}

// ---------------------------------------------------------------- writing

std::string GSaveGamemanager::Serialise() const {
    // The order of writes here must match the reads in CheckInto and Apply exactly. Any new
    // section has to be added at the same place in all three.
    const Game& game = Registry::Get<Game>();
    const GDate& date = Registry::Get<GDate>();
    BinaryWriter out;
    WriteMarker(out, kBuildString);
    WriteMarker(out, kStart);
    GameRecord record;
    record.hour = date.hour;
    record.day = date.day;
    record.month = date.month;
    // This is always written as 0; the check accepts 0 to 3.
    record.playerCompany = 0;
    record.gameType = game.gameType;
    record.scenarioPath = game.scenarioPath;
    record.progress = game.victory.progress;
    // Progress is stored twice. The check rejects the file when the two copies differ, which
    // catches damage in this record.
    record.progressAgain = game.victory.progress;
    GameRecord::Fields(out, std::as_const(record));
    WriteMarker(out, kShips);
    Registry::Get<ShipManager>().SaveAll(out);
    WriteMarker(out, kDestinations);
    Registry::Get<Destinations>().Save(out);
    WriteMarker(out, kCompanies);
    for (const Company& c : game.companies) c.Save(out);
    WriteMarker(out, kCargo);
    Registry::Get<CargoManager>().SaveAll(out);
    WriteMarker(out, kTileEngine);
    // Without the readMapScroll hook, a zero scroll position is saved.
    const MapRecord map = readMapScroll ? readMapScroll() : MapRecord{};
    MapRecord::Fields(out, map);
    return out.AsString();
}

bool GSaveGamemanager::WriteSaveTo(const std::string& path) {
    const Game& game = Registry::Get<Game>();
    // Paths longer than this are refused before anything touches the disk, because the reader
    // rejects them and such a save could never be loaded.
    if (game.scenarioPath.size() > kMaxScenarioPath) {
        lastProblem = "the scenario path is longer than " + std::to_string(kMaxScenarioPath) + " characters";
        LogLine("Failed to save game: " + lastProblem);
        return false;
    }
    if (!fs_util::DirectoryExists(kFolder) && !fs_util::MakeDirectories(kFolder)) {
        lastProblem = "cannot create the savegames folder";
        LogLine("Failed to save game: " + lastProblem);
        return false;
    }
    // An existing directory or other non-file at the target path stops the save instead of being
    // replaced.
    if (fs_util::PathExists(path) && !fs_util::FileExists(path)) {
        lastProblem = "something that is not a saved game has that name";
        LogLine("Failed to save game: " + lastProblem);
        return false;
    }
    // The game is serialised before any file is touched, so a failed backup or write never leaves
    // a half-written new state.
    const std::string bytes = Serialise();
    // The previous save stays as a backup; a failed backup keeps the save itself untouched.
    if (std::optional<std::string> previous = fs_util::ReadWholeFile(path)) {
        // A backup that cannot be written is only logged, and the save goes ahead.
        if (!writeFile(path + ".bak", *previous)) LogLine("could not keep a backup of " + path);
    }
    if (!writeFile(path, bytes)) {
        lastProblem = "the file could not be written (is the disk full?)";
        LogLine("Failed to save game: " + lastProblem);
        return false;
    }
    if (SystemDebug()) LogLine("game saved ok");
    return true;
}

// Unlike SaveGame, this function shows no dialog and does not load the file back. Failures are
// reported only through lastProblem and the log.
bool GSaveGamemanager::WriteSave(const std::string& name) {
    std::string clean;
    if (!CleanName(name, clean)) {
        lastProblem = "that name cannot be used for a saved game";
        LogLine("Failed to save game: " + lastProblem);
        return false;
    }
    return WriteSaveTo(PathFor(clean));
}

bool GSaveGamemanager::SaveGame(const std::string& typedName) {
    std::string clean;
    const bool named = CleanName(typedName, clean);
    // When the name is unusable, the raw typed text appears only in the log line, and nothing is
    // written.
    const std::string path = PathFor(named ? clean : typedName);
    if (SystemDebug()) LogLine("trying to savegame. savegame name is " + path);
    // Short-circuiting means WriteSaveTo runs only for a usable name. When it fails, it has
    // already set lastProblem.
    if (!named || !WriteSaveTo(path)) {
        if (!named) lastProblem = "that name cannot be used for a saved game";
        LogLine("Failed to save game: " + lastProblem);
        Registry::Get<ScreenQueue>().Ask(
            DialogRequest::Notice(DialogRequest::kNotice, "Failed to save game: " + lastProblem + "."));
        return false;
    }
    // The game goes on from the state just read back.
    return LoadGame(path);
}

// ---------------------------------------------------------------- the list

std::vector<std::string> GSaveGamemanager::ListSaves() const {
    std::vector<std::string> names;
    for (const std::string& file : fs_util::ListFiles(kFolder, "*.sav")) {
        // Stripping the last four characters removes ".sav", which the "*.sav" pattern guarantees
        // is there.
        std::string name = file.substr(0, file.size() - 4);
        std::string clean;
        // A file copied in under a name the game could not have made is not offered.
        if (CleanName(name, clean) && clean == name) names.push_back(name);
    }
    return names;
}

bool GSaveGamemanager::DeleteSave(const std::string& name) {
    std::string clean;
    // Only a name that is already in clean form and has an existing file is removed. The ".bak"
    // backup is left in place.
    if (!CleanName(name, clean) || clean != name || !fs_util::FileExists(PathFor(name))) return false;
    std::error_code ec;
    // Success needs both a true result from remove and no error code.
    return std::filesystem::remove(paths::Resolve(PathFor(name)), ec) && !ec;
}

// Saves whose write time cannot be read are skipped. When times are equal, the name listed first
// is kept. With no saves, an empty string is returned.
std::string GSaveGamemanager::NewestSave() const {
    std::string newest;
    std::filesystem::file_time_type newestTime{};
    for (const std::string& name : ListSaves()) {
        std::error_code ec;
        const auto t = std::filesystem::last_write_time(paths::Resolve(PathFor(name)), ec);
        if (ec) continue;
        if (newest.empty() || t > newestTime) {
            newest = name;
            newestTime = t;
        }
    }
    return newest;
}

// ---------------------------------------------------------------- autosave

void GSaveGamemanager::ReadAutosaveSetting() {
    // The setting is clamped to between 0 and 365 days. A value of 0 turns autosaving off through
    // the check in DailyUpdate.
    autosaveDays = std::clamp(ReadProfileInt("pref", "AutosaveDays", kDefaultAutosaveDays, kConfigFile), 0, 365);
    // Go on with the oldest (or a missing) slot, so a new run does not overwrite the newest.
    nextAutosaveSlot = 0;
    std::optional<std::filesystem::file_time_type> oldest;
    // The first missing slot wins at once. Otherwise the slot with the oldest time wins, and ties
    // go to the lower slot. For example, times 5, 3 and 3 choose slot 1.
    for (int slot = 0; slot < kAutosaveSlots; ++slot) {
        std::error_code ec;
        const auto t = std::filesystem::last_write_time(paths::Resolve(PathFor(AutosaveName(slot))), ec);
        if (ec) {
            nextAutosaveSlot = slot;
            return;
        }
        if (!oldest || t < *oldest) {
            oldest = t;
            nextAutosaveSlot = slot;
        }
    }
}

void GSaveGamemanager::DailyUpdate() {
    const Game& game = Registry::Get<Game>();
    // Days are counted only while autosaving is allowed and enabled, the simulation is running and
    // the level is not over.
    if (!autosaveAllowed || autosaveDays <= 0 || !game.simulationRunning || game.levelOver) return;
    if (++daysSinceAutosave < autosaveDays) return;
    // The counter resets even when the write fails. A failed slot is then tried again after
    // another full period, because the slot only advances on success.
    daysSinceAutosave = 0;
    if (WriteSave(AutosaveName(nextAutosaveSlot))) {
        LogLine("autosaved as " + AutosaveName(nextAutosaveSlot));
        nextAutosaveSlot = (nextAutosaveSlot + 1) % kAutosaveSlots;
    }
}

// ---------------------------------------------------------------- checking

bool GSaveGamemanager::Check(std::string_view bytes, std::string& why) const {
    // The check results are thrown away; only the verdict and `why` reach the caller.
    Checked checked;
    return CheckInto(bytes, checked, why);
}

// Each section is read into scratch objects, so the live game is left alone. The counts of ships
// and planets come from the scenario named in the file, not from the level currently loaded. On
// success, `out` holds the decoded game record, the offset of the ship records and the map record.
bool GSaveGamemanager::CheckInto(std::string_view bytes, Checked& out, std::string& why) const {
    // Scratch objects draw random numbers as they are made; the running game must not notice.
    struct KeepGenerator {
        // The destructor puts the generator state back on every return path, whether the check
        // passes or fails.
        uint32_t state = crand::State();
        ~KeepGenerator() { crand::SetState(state); }
    } keep;
    BinaryReader in(bytes.data(), bytes.size());
    auto marker = [&](const char* text) {
        if (CheckMarker(in, text)) return true;
        why = std::string("marker ") + text + " does not match";
        return false;
    };
    // The build marker must match this build exactly, so a save written by another build is
    // refused.
    if (!marker(kBuildString) || !marker(kStart)) return false;

    GameRecord& g = out.game;
    GameRecord::Fields(in, g);
    // A single test after the whole record covers a short read or an over-long path anywhere
    // within it.
    if (!in.Ok()) {
        why = "the game record is cut short or its scenario path is too long";
        return false;
    }
    // Months run from 0 to 11 and days from 0. Because of short-circuiting, DaysInMonth is only
    // called once the month is known to be in range. In a 30-day month, days 0 to 29 pass.
    if (g.hour < 0 || g.hour > 23 || g.month < 0 || g.month > 11 || g.day < 0 || g.day >= GDate::DaysInMonth(g.month)) {
        why = "the date is out of range";
        return false;
    }
    if (g.playerCompany < 0 || g.playerCompany > 3 || (g.gameType != 1 && g.gameType != 2) ||
        g.progress != g.progressAgain || g.progress < 0) {
        why = "the game record is damaged";
        return false;
    }
    for (char c : g.scenarioPath) {
        if (static_cast<unsigned char>(c) < 32) {
            why = "the scenario path holds control characters";
            return false;
        }
    }
    // The scenario has to exist, because it is the only source of the expected record counts.
    if (!fs_util::FileExists(g.scenarioPath)) {
        why = "its scenario " + g.scenarioPath + " is missing";
        return false;
    }
    // The level the file was saved in decides how many records follow.
    const ScenarioFile scenario(g.scenarioPath);
    const int planets = LevelHeader::ReadActiveDestinations(scenario);
    const int ships = ShipManager::ScenarioShipCount(scenario, planets);
    // Planet references in the records are checked against that level, not the running one.
    struct KeepPlanetCount {
        // The planet count is swapped in for the duration of the check. The destructor restores
        // the old count on any return.
        Destinations& d = Registry::Get<Destinations>();
        int old;
        explicit KeepPlanetCount(int n) : old(d.ExchangeCountForCheck(n)) {}
        ~KeepPlanetCount() { d.ExchangeCountForCheck(old); }
    } keepPlanets(planets);

    if (!marker(kShips)) return false;
    // The offset is kept so Apply can jump straight to the ship records, past the markers and game
    // record that have already been checked.
    out.shipsAt = in.Position();
    std::vector<int32_t> personIds;
    {
        // While this block lasts, person ids seen during the ship and planet loads are gathered
        // into personIds for the company check.
        PersonManager::IdCollector collect(personIds);
        for (int i = 0; i < ships; ++i) {
            Ship scratch;
            scratch.probing = true;
            if (!scratch.Load(in) || !in.Ok()) {
                why = "the record of ship " + std::to_string(i) + " is damaged";
                return false;
            }
        }
        if (!marker(kDestinations)) return false;
        // All kMax planet records are always present, whatever the level's active count.
        for (int i = 0; i < Destinations::kMax; ++i) {
            Destination scratch;
            scratch.probing = true;
            if (!scratch.Load(in) || !in.Ok()) {
                why = "the record of planet " + std::to_string(i) + " is damaged";
                return false;
            }
        }
    }
    if (!marker(kCompanies)) return false;
    const std::unordered_set<int32_t> known(personIds.begin(), personIds.end());
    // There are exactly four company records, and each must carry its own position as its index.
    for (int i = 0; i < 4; ++i) {
        // A new Stand for each company means that company's scratch persons are freed when the
        // iteration ends.
        Stand stand;
        Company scratch;
        const bool ok = scratch.Load(in, [&](int id) { return known.count(id) ? stand.For(id) : nullptr; });
        // An employee id must name a person the file holds, as the load demands.
        // The scratch company must not leave the stand-ins pointing at it.
        scratch.employees.clear();
        if (!ok || scratch.index != i) {
            why = "the record of company " + std::to_string(i) + " is damaged";
            return false;
        }
    }
    if (!marker(kCargo)) return false;
    // The number of cargo slots comes from the setting, and each slot is decoded on its own.
    const int slots = CargoManager::ActiveCountSetting();
    for (int slot = 0; slot < slots; ++slot) {
        CargoItem item;
        const bool ok = CargoManager::DecodeRecord(slot, in, item);
        // The holder must be a ship or a planet of the level the file names.
        const int holders = item.holderIsShip ? ships : planets;
        // A holder index equal to or above the count is refused. For example, with 5 ships, a ship
        // holder index of 5 fails.
        if (!ok || item.holderIndex >= holders) {
            why = "the record of cargo slot " + std::to_string(slot) + " is damaged";
            return false;
        }
    }
    if (!marker(kTileEngine)) return false;
    MapRecord::Fields(in, out.map);
    // Non-finite scroll values are refused along with short reads.
    if (!in.Ok() || !std::isfinite(out.map.x) || !std::isfinite(out.map.y)) {
        why = "the map position is damaged";
        return false;
    }
    // The file must end exactly after the map record; any extra bytes mean damage.
    if (in.Remaining() != 0) {
        why = "there are " + std::to_string(in.Remaining()) + " bytes after the last record";
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- loading

void GSaveGamemanager::Refuse(const std::string& path, const std::string& why, bool damaged) {
    // Either way the player sees the same message, entry kDamagedMessage of the messages strings.
    // The damaged flag only changes the prefix of the log line.
    lastProblem = why;
    LogLine(std::string(damaged ? "Checksum failure" : "Failed to load game") + ": " + path + ": " + why);
    Registry::Get<ScreenQueue>().Ask(DialogRequest::CrewMessage(
        Registry::Get<StringDatabase>().GetString("messages", kDamagedMessage), -1, ""));
}

// The steps run in order: size limit, read, hook presence, full check, then Apply. The game is
// touched only in Apply, and lastProblem is cleared only on success.
bool GSaveGamemanager::LoadGame(const std::string& path) {
    if (SystemDebug()) LogLine("trying to loadgame. file name is " + path);
    std::error_code ec;
    const auto size = std::filesystem::file_size(paths::Resolve(path), ec);
    // The size is tested before reading, so a huge file is never pulled into memory.
    if (ec || size > kMaxFileSize) {
        Refuse(path, ec ? "it cannot be opened" : "it is far too large", false);
        return false;
    }
    const std::optional<std::string> bytes = fs_util::ReadWholeFile(path);
    if (!bytes) {
        Refuse(path, "it cannot be opened", false);
        return false;
    }
    Checked checked;
    std::string why;
    // Without a level loader, Apply could not rebuild the level, so the file is refused before it
    // is checked.
    if (!levelLoader) {
        Refuse(path, "the program cannot rebuild a level here", false);
        return false;
    }
    if (!CheckInto(*bytes, checked, why)) {
        Refuse(path, why, true);
        return false;
    }
    Apply(*bytes, checked);
    lastProblem.clear();
    return true;
}

void GSaveGamemanager::Apply(std::string_view bytes, const Checked& checked) {
    Game& game = Registry::Get<Game>();
    const GameRecord& g = checked.game;
    // scenarioPath and gameType are set before levelLoader runs, because the hook rebuilds the
    // level from exactly those fields.
    game.ResetCompanies();
    game.flags = 0;
    game.scenarioPath = g.scenarioPath;
    game.gameType = g.gameType;
    // The level is rebuilt from its scenario, then overwritten from the file.
    if (levelLoader) levelLoader();
    // This is assigned after levelLoader, so the file's value is the one left in place.
    game.victory.progress = g.progressAgain;
    Registry::Get<MessageSystem>().Flush();
    GDate& date = Registry::Get<GDate>();
    date.SetDate(g.day, g.hour, g.month);

    // Persons and every ship's and planet's passengers, crew and cargo are emptied, so the records
    // read below replace what the rebuilt level made instead of adding to it.
    Registry::Get<PersonManager>().Clear();
    ShipManager& fleet = Registry::Get<ShipManager>();
    Destinations& planets = Registry::Get<Destinations>();
    auto empty = [](GameObject& o) {
        o.passengers.clear();
        o.crew.clear();
        o.cargo.clear();
    };
    for (int i = 0; i < fleet.Count(); ++i) empty(*fleet.GetShip(i));
    for (int i = 0; i < Destinations::kMax; ++i) empty(planets.Get(i));
    // The cargo slots are all read again below: none keeps its old holder.
    CargoManager& cargo = Registry::Get<CargoManager>();
    for (int i = 0; i < cargo.ActiveCount(); ++i) cargo.Item(i).holder = nullptr;

    BinaryReader in(bytes.data(), bytes.size());
    // Reading resumes at the ship records, whose offset CheckInto recorded.
    in.Skip(checked.shipsAt);
    // Everything was checked against this level: a failure here is a fault of the game, logged.
    if (!fleet.LoadAll(in)) LogLine("load error: ship records");
    // Each CheckMarker consumes its 32 bytes, which keeps the reader lined up with the next
    // section.
    if (!CheckMarker(in, kDestinations) || !planets.Load(in)) LogLine("load error: planet records");
    if (!CheckMarker(in, kCompanies)) LogLine("load error: companies marker");
    PersonManager& people = Registry::Get<PersonManager>();
    for (Company& c : game.companies)
        if (!c.Load(in, [&people](int id) { return people.GetPerson(id); })) LogLine("load error: company record");
    if (!CheckMarker(in, kCargo) || !cargo.LoadAll(in)) LogLine("load error: cargo records");
    // The map record already decoded by the check is applied, so its bytes are not read again.
    if (applyMapScroll) applyMapScroll(checked.map);

    // Every ship is reconfigured only once all records, cargo included, are in place.
    for (int i = 0; i < fleet.Count(); ++i) fleet.GetShip(i)->Reconfigure();
    game.simulationRunning = true;
    game.screenMode = Game::kInGame;
    // The frame clock restarts here, so the next frame measures from the end of the load rather
    // than from before it.
    game.lastFrameTime = clock_source::NowMs();
    // A load starts a fresh autosave period.
    daysSinceAutosave = 0;
    if (SystemDebug()) LogLine("Saved game loaded");
    // afterLoad runs last, once the game state has been fully replaced.
    if (afterLoad) afterLoad();
}
