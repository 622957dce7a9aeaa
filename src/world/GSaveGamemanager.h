#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class BinaryReader;
class BinaryWriter;

// Saved games: one binary file ".\savegames\<name>.sav" holding the scenario
// path and everything that changes in play, cut into sections behind 32-byte
// markers. A load reads and checks the whole file before the running game is
// touched; a save goes to a temporary file that replaces the old one only
// when every byte is on disk, and the old one is kept as "<name>.sav.bak".
class GSaveGamemanager {
public:
    static constexpr size_t kMarkerSize = 32;
    static constexpr size_t kMaxScenarioPath = 127;
    static constexpr size_t kMaxNameLength = 63;
    static constexpr int kAutosaveSlots = 3;
    static constexpr int kDefaultAutosaveDays = 7;
    // Larger than any save the game writes; a bigger file is not read.
    static constexpr size_t kMaxFileSize = 64u << 20;
    static constexpr int kDamagedMessage = 119;

    // The saved values of `Game` (items 3 to 9 of the layout), one field list both ways.
    struct GameRecord {
        int32_t hour = 0, day = 0, month = 0;
        int32_t playerCompany = 0;
        int32_t gameType = 1;
        std::string scenarioPath;
        int32_t progress = 0;
        int32_t progressAgain = 0;

        template <class Io, class R>
        static void Fields(Io& io, R& r) {
            io.Field(r.hour);
            io.Field(r.day);
            io.Field(r.month);
            io.Field(r.playerCompany);
            io.Field(r.gameType);
            io.CountedText(r.scenarioPath, kMaxScenarioPath);
            io.Field(r.progress);
            io.Field(r.progressAgain);
        }
    };
    // The tile engine's record: the map scroll position.
    struct MapRecord {
        double x = 0.0, y = 0.0;

        template <class Io, class R>
        static void Fields(Io& io, R& r) {
            io.Field(r.x);
            io.Field(r.y);
        }
    };

    // ---- hooks the program's top installs (rules cannot reach it)
    // Rebuilds the level from the scenario path and game type of `Game`.
    std::function<void()> levelLoader;
    // The map's scroll position for a save, and its re-application after a load.
    std::function<MapRecord()> readMapScroll;
    std::function<void(const MapRecord&)> applyMapScroll;
    // After a load: windows closed, the interface's selections reset.
    std::function<void()> afterLoad;
    // Writes a whole file in place of another; tests replace it to fail a write.
    std::function<bool(std::string_view path, std::string_view bytes)> writeFile;

    GSaveGamemanager();

    // ---- the operations of the save and load screens
    // Writes the current game under the typed name, then loads it back (every
    // save is a load). False, with a dialog for the player, when nothing was saved.
    bool SaveGame(const std::string& typedName);
    // Replaces the running game by the saved one. A file that cannot be read
    // or fails any check changes nothing and shows the damaged-file message.
    bool LoadGame(const std::string& path);
    bool LoadByName(const std::string& name) { return LoadGame(PathFor(name)); }
    // Writes the current game without reloading it (autosaves, the command line).
    bool WriteSave(const std::string& name);
    bool WriteSaveTo(const std::string& path);
    // Names of the saves (without ".sav"), in name order.
    std::vector<std::string> ListSaves() const;
    // Removes the save of that name (its backup stays). False when there was none.
    bool DeleteSave(const std::string& name);
    // The most recently written save, for "Continue"; "" when there is none.
    std::string NewestSave() const;

    // ---- autosave: every `autosaveDays` game days (0 = off) to a rotating
    // set of three files, while a player is at the controls.
    void DailyUpdate();
    void ReadAutosaveSetting();
    bool autosaveAllowed = false;
    int autosaveDays = kDefaultAutosaveDays;
    int daysSinceAutosave = 0;
    int nextAutosaveSlot = 0;
    static std::string AutosaveName(int slot);

    // ---- names and the file layout
    // The typed name as a file name (the rules of SaveName: letters, digits,
    // space, '-' and '_', at most 63 characters, trailing spaces and dots cut,
    // no device name). False when the name cannot be used.
    static bool CleanName(const std::string& typed, std::string& name);
    static std::string PathFor(const std::string& name);
    static void WriteMarker(BinaryWriter& out, std::string_view text);
    // True when the next 32 bytes hold exactly `text` and a terminator.
    static bool CheckMarker(BinaryReader& in, std::string_view text);

    // The current game in the save layout.
    std::string Serialise() const;
    // Checks a whole file against the layout and the level it names, without
    // touching the game; `why` says what was wrong.
    bool Check(std::string_view bytes, std::string& why) const;

    // What went wrong last (for the player's message and the log).
    std::string lastProblem;

private:
    struct Checked {
        GameRecord game;
        size_t shipsAt = 0;  // offset of the ship records
        MapRecord map;
    };
    bool CheckInto(std::string_view bytes, Checked& out, std::string& why) const;
    void Apply(std::string_view bytes, const Checked& checked);
    void Refuse(const std::string& path, const std::string& why, bool damaged);
};
