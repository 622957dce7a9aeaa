// Saved records that are cut short or hold impossible values are refused and
// leave the running game exactly as it was; good records are recounted.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>

#include "business/Company.h"
#include "people/Person.h"
#include "people/PersonManager.h"
#include "platform/BinaryIO.h"
#include "shell/GDate.h"
#include "ships/ShipFixture.h"
#include "ships/ShipManager.h"

namespace {
// Offsets inside one saved person record.
constexpr size_t kPortrait = 4, kJob = 8, kDestination = 24, kMorale = 32, kFirstSkillJob = 60, kName = 108,
                 kTraveller = 168, kIsDroid = 172, kEmployerIndex = Person::kRecordSize,
                 kFirstOpinion = Person::kRecordSize + 4;

// Overwrites four bytes in host byte order; the caller must keep at + 4 within the string.
void PutI32(std::string& bytes, size_t at, int32_t v) { std::memcpy(&bytes[at], &v, 4); }
void PutF64(std::string& bytes, size_t at, double v) { std::memcpy(&bytes[at], &v, 8); }
// -1 has every bit set, and those 32 bits read as a float form a NaN.
void PutNaN32(std::string& bytes, size_t at) { PutI32(bytes, at, -1); }
}  // namespace

// Places people everywhere a save can hold them: crew and a cabin passenger on a ship, a rival
// ship's crew, passengers waiting at each planet, and a local on one planet's crew.
class DamagedRecordTest : public ShipFixture {
protected:
    void SetUp() override {
        ShipFixture::SetUp();
        // Three planets, the second a starport; the player's Pioneer is docked at planet 1 with
        // five modules, and Rival belongs to company 2.
        LoadPlanets(Planet(1, 100, 100) + Planet(2, 700, 300, "starport=1\n") + Planet(3, 400, 900) +
                        "[shiptotal]\nnumships=2\n[ship1]\nowner=0\nname=Pioneer\ndocked=1\nmodules=0,1,4,5,5\n"
                        "[ship2]\nowner=2\nname=Rival\ndocked=3\nmodules=1,4,5\n",
                    3);
        Fleet().LoadFromScenario(ScenarioFile(kScenario));
        Ship& pioneer = *Fleet().GetShip(0);
        pilot_ = Make(0, "Pilot Ana", PILOT, false);
        pioneer.AddCrew(pilot_);
        pioneer.AddCrew(Make(1, "Engineer Droid", ENGINEER, true));
        Person* rider = Make(2, "Rider Bo", NO_JOB, false);
        // traveller 1 marks a passenger; the location and the occupied cabin make the save record
        // where the rider is bunked.
        rider->traveller = 1;
        pioneer.AddPassenger(rider);
        rider->location = &pioneer;
        rider->OccupyModule(pioneer.FreeCabin());
        Fleet().GetShip(1)->AddCrew(Make(3, "Rival Pilot", PILOT, true));
        for (int i = 0; i < 3; ++i) {
            Person* waiting = Make(4 + i, "Waiting " + std::to_string(i), NO_JOB, false);
            waiting->traveller = 1;
            PlanetAt(i).AddPassenger(waiting);
            waiting->location = &PlanetAt(i);
        }
        Person* local = Make(7, "Bar Local", NO_JOB, false);
        // Calls the GameObject version explicitly so the local joins the planet's crew list.
        PlanetAt(1).GameObject::AddCrew(local);
        local->location = &PlanetAt(1);
        Registry::Get<GDate>().SetDate(4, 13, 1);
        Player().cash = 4321.5;
        // Hourly updates bring derived values such as crewCount up to date before any snapshot is
        // taken.
        for (int i = 0; i < Fleet().Count(); ++i) Fleet().GetShip(i)->HourlyUpdate();
    }

    ShipManager& Fleet() { return Registry::Get<ShipManager>(); }
    PersonManager& People() { return Registry::Get<PersonManager>(); }

    // The PersonManager owns each new person; only jobs 0 to 4 get their matching skill set to 7,
    // and isHuman is always the opposite of isDroid.
    Person* Make(int id, const std::string& name, int job, bool droid) {
        Person& p = People().Add(std::make_unique<Person>());
        p.id = id;
        p.SetName(name);
        p.job = job;
        if (job >= 0 && job < 5) p.skills[static_cast<size_t>(job)].value = 7;
        p.isDroid = droid;
        p.isHuman = !droid;
        p.morale = 50.0;
        return &p;
    }

    // Linear search by id, returning null when no person matches; the company loader uses it to
    // resolve employee ids.
    static Person* FindIn(PersonManager& people, int id) {
        for (const auto& p : people.Persons())
            if (p->id == id) return p.get();
        return nullptr;
    }

    // Everything a saved game holds, plus the population and who holds which bunk.
    std::string WorldBytes() {
        // Two equal snapshots mean a load changed nothing. Besides the saved state, it also covers
        // the people count and digest, each person's module, bunk and employer, and every ship's
        // crew counts.
        BinaryWriter w;
        Registry::Get<GDate>().Save(w);
        Fleet().SaveAll(w);
        Registry::Get<Destinations>().Save(w);
        for (const Company& c : Registry::Get<Game>().companies) c.Save(w);
        w.I64(static_cast<int64_t>(People().Persons().size()));
        w.I64(static_cast<int64_t>(People().Digest()));
        for (const auto& p : People().Persons()) {
            // -1 stands for no module or no employer, so a person gaining or losing either changes
            // the bytes.
            w.I32(p->module ? p->module->id : -1);
            w.I32(p->module && p->module->occupant == p.get() ? 1 : 0);
            w.I32(p->employer ? p->employer->index : -1);
        }
        for (int i = 0; i < Fleet().Count(); ++i) {
            const Ship& s = *Fleet().GetShip(i);
            for (int32_t c : s.crewCount) w.I32(c);
        }
        return w.AsString();
    }

    // Where a person's record starts in a saved stream, found by its name.
    static size_t PersonAt(const std::string& bytes, const std::string& name) {
        // Depends on the name occurring once in the stream, kName bytes into its record; when it
        // is missing, the expectation fails and 0 is returned.
        const size_t at = bytes.find(name);
        EXPECT_NE(at, std::string::npos) << name;
        return at == std::string::npos ? 0 : at - kName;
    }

    struct Kind {
        const char* name;
        std::function<void(BinaryWriter&)> save;
        std::function<bool(BinaryReader&)> load;
    };

    struct Damage {
        const char* what;
        std::function<void(std::string&)> apply;
    };

    // Every cut of the record and every listed damage is refused and changes nothing.
    void ExpectRefusedUnchanged(const Kind& kind, const std::vector<Damage>& damages) {
        BinaryWriter out;
        kind.save(out);
        const std::string saved = out.AsString();
        const std::string before = WorldBytes();
        // Longer records are cut about 400 times rather than at every byte; a 2000-byte record,
        // for example, gets a stride of 5.
        const size_t stride = std::max<size_t>(1, saved.size() / 400);
        // Once cut + stride would reach the size the step drops to 1, so every one of the last
        // bytes is tried: with 2000 bytes and stride 5 the cuts run 0, 5, …, 1995, then 1996 to
        // 1999. The full record is never loaded here.
        for (size_t cut = 0; cut < saved.size(); cut += (cut + stride < saved.size() ? stride : 1)) {
            const std::string bytes = saved.substr(0, cut);
            BinaryReader in(bytes);
            // Stops at the first failure, since a load that changed the world would taint every
            // later comparison.
            ASSERT_FALSE(kind.load(in)) << kind.name << " cut to " << cut << " of " << saved.size();
            ASSERT_EQ(WorldBytes(), before) << kind.name << " cut to " << cut;
        }
        for (const auto& d : damages) {
            // Each damage goes into a fresh copy of the full record, so only one field is wrong at
            // a time.
            std::string bytes = saved;
            d.apply(bytes);
            BinaryReader in(bytes);
            EXPECT_FALSE(kind.load(in)) << kind.name << ": " << d.what;
            EXPECT_EQ(WorldBytes(), before) << kind.name << ": " << d.what;
        }
    }

    // Damages of one person record found by name.
    static std::vector<Damage> PersonDamages(const std::string& name) {
        // The record is found again by name in each copy, so the same damages fit a person
        // wherever the person sits in a stream.
        auto at = [name](std::string& b) { return PersonAt(b, name); };
        return {
            {"portrait 99", [at](std::string& b) { PutI32(b, at(b) + kPortrait, 99); }},
            {"job 77", [at](std::string& b) { PutI32(b, at(b) + kJob, 77); }},
            {"destination 31", [at](std::string& b) { PutI32(b, at(b) + kDestination, 31); }},
            {"morale not a number",
             [at](std::string& b) { PutF64(b, at(b) + kMorale, std::numeric_limits<double>::quiet_NaN()); }},
            {"skill filed under job 3", [at](std::string& b) { PutI32(b, at(b) + kFirstSkillJob, 3); }},
            {"traveller 2", [at](std::string& b) { PutI32(b, at(b) + kTraveller, 2); }},
            {"droid and human", [at](std::string& b) { b[at(b) + kIsDroid] = 1, b[at(b) + kIsDroid + 1] = 1; }},
            {"employer 9", [at](std::string& b) { PutI32(b, at(b) + kEmployerIndex, 9); }},
            {"opinion not a number", [at](std::string& b) { PutNaN32(b, at(b) + kFirstOpinion + 8); }},
        };
    }

    Person* pilot_ = nullptr;
};

TEST_F(DamagedRecordTest, ShipRecordsRefusedWhole) {
    Kind fleet{"fleet", [&](BinaryWriter& w) { Fleet().SaveAll(w); },
               [&](BinaryReader& r) { return Fleet().LoadAll(r); }};
    // Offsets of the first ship's own fields: name, position, 5 modules, 2 crew, 1 passenger, tank.
    const size_t own = 30 + 16 + 4 + 5 * 13 + (4 + 2 * Person::kSaveSize) + (4 + Person::kSaveSize) + 12;
    std::vector<Damage> damages = {
        {"module type 99", [](std::string& b) { PutI32(b, 30 + 16 + 4, 99); }},
        {"module count -1", [](std::string& b) { PutI32(b, 30 + 16, -1); }},
        {"crew count -1", [](std::string& b) { PutI32(b, 30 + 16 + 4 + 5 * 13, -1); }},
        {"docked at planet 40", [own](std::string& b) { PutI32(b, own + 4, 40); }},
        {"owner 7", [own](std::string& b) { PutI32(b, own + 24, 7); }},
        {"state 5", [own](std::string& b) { PutI32(b, own + 28, 5); }},
        {"a fault listed", [own](std::string& b) { PutI32(b, own + 40, 1); }},
        {"negative fuel", [](std::string& b) { PutI32(b, 30 + 16 + 4 + 5 * 13 + 4 + 3 * Person::kSaveSize + 4, -1); }},
    };
    // A bad person in the second ship's crew and in the first ship's lists.
    for (const char* name : {"Pilot Ana", "Engineer Droid", "Rider Bo", "Rival Pilot"})
        for (auto& d : PersonDamages(name)) damages.push_back(d);
    ExpectRefusedUnchanged(fleet, damages);
}

TEST_F(DamagedRecordTest, PlanetRecordsRefusedWhole) {
    Destinations& planets = Registry::Get<Destinations>();
    Kind kind{"planets", [&](BinaryWriter& w) { planets.Save(w); }, [&](BinaryReader& r) { return planets.Load(r); }};
    // Planet 0 holds no modules or crew and one waiting passenger.
    const size_t planet0 = 30 + 16 + 4 + 4 + (4 + Person::kSaveSize) + 16;
    std::vector<Damage> damages = {
        {"x far off the map", [](std::string& b) { PutF64(b, 30, 1e300); }},
        {"module count -1", [](std::string& b) { PutI32(b, 30 + 16, -1); }},
        {"activity 999", [planet0](std::string& b) { PutI32(b, planet0 - 8, 999); }},
        {"going rate not a number",
         [planet0](std::string& b) { PutF64(b, planet0 - 16, std::numeric_limits<double>::quiet_NaN()); }},
        {"last planet's passenger count 5", [](std::string& b) { PutI32(b, b.size() - 16 - 4, 5); }},
    };
    for (const char* name : {"Waiting 0", "Waiting 2", "Bar Local"})
        for (auto& d : PersonDamages(name)) damages.push_back(d);
    ExpectRefusedUnchanged(kind, damages);
}

TEST_F(DamagedRecordTest, PeopleListsRefusedWhole) {
    Ship& pioneer = *Fleet().GetShip(0);
    Kind crew{"crew", [&](BinaryWriter& w) { PersonManager::SaveList(w, pioneer.crew); },
              [&](BinaryReader& r) { return People().LoadList(r, pioneer, true); }};
    // Pioneer saves two crew members, so a count of 3 runs the reader past the end of the list.
    std::vector<Damage> damages = {{"count 3", [](std::string& b) { PutI32(b, 0, 3); }}};
    for (const char* name : {"Pilot Ana", "Engineer Droid"})
        for (auto& d : PersonDamages(name)) damages.push_back(d);
    ExpectRefusedUnchanged(crew, damages);

    Kind riders{"passengers", [&](BinaryWriter& w) { PersonManager::SaveList(w, PlanetAt(2).passengers); },
                [&](BinaryReader& r) { return People().LoadList(r, PlanetAt(2), false); }};
    ExpectRefusedUnchanged(riders, PersonDamages("Waiting 2"));
}

TEST_F(DamagedRecordTest, CompanyAndDateRecordsRefusedWhole) {
    Company& player = Player();
    // Gives the player an employee, so the employee list holds an id that the damages can replace.
    player.AddEmployee(pilot_);
    Kind company{"company", [&](BinaryWriter& w) { player.Save(w); },
                 [&](BinaryReader& r) {
                     return player.Load(r, [&](int id) { return FindIn(People(), id); });
                 }};
    // Index at 140, history position at 144 and cash at 148; after the 400 following bytes,
    // afterHistory points at the employee count, and the first employee id follows it.
    const size_t afterHistory = 4 + 72 + 64 + 4 + 4 + 8 + 400;
    ExpectRefusedUnchanged(company, {
        {"index 9", [](std::string& b) { PutI32(b, 4 + 72 + 64, 9); }},
        {"history at 120", [](std::string& b) { PutI32(b, 4 + 72 + 64 + 4, 120); }},
        {"cash not a number",
         [](std::string& b) { PutF64(b, 4 + 72 + 64 + 8, std::numeric_limits<double>::quiet_NaN()); }},
        {"employee count -1", [afterHistory](std::string& b) { PutI32(b, afterHistory, -1); }},
        {"unknown employee", [afterHistory](std::string& b) { PutI32(b, afterHistory + 4, 4000); }},
    });

    GDate& date = Registry::Get<GDate>();
    Kind calendar{"date", [&](BinaryWriter& w) { date.Save(w); }, [&](BinaryReader& r) { return date.Load(r); }};
    // The saved date holds the hour at offset 0, then the day at 4 and the month at 8.
    ExpectRefusedUnchanged(calendar, {
        {"hour 24", [](std::string& b) { PutI32(b, 0, 24); }},
        {"February 31st", [](std::string& b) { PutI32(b, 4, 30); }},
        {"month 12", [](std::string& b) { PutI32(b, 8, 12); }},
    });
}

TEST_F(DamagedRecordTest, LoadedShipsAreRecountedAndStaffListsAgree) {
    Ship& pioneer = *Fleet().GetShip(0);
    ASSERT_EQ(pioneer.crewCount[PILOT], 1);
    // Saved without its pilot, and with the engineer on a rival's books.
    pilot_->LeaveCrew();
    Person* engineer = pioneer.crew.at(0);
    Company& rival = Registry::Get<Game>().companies[1];
    // The engineer serves on the player's ship but is moved onto the rival's payroll before the
    // save.
    Player().RemoveEmployee(engineer);
    rival.AddEmployee(engineer);
    BinaryWriter out;
    Fleet().SaveAll(out);
    const std::string saved = out.AsString();

    // The level as it stood before: the pilot aboard again.
    pioneer.AddCrew(pilot_);
    pioneer.HourlyUpdate();
    ASSERT_EQ(pioneer.crewCount[PILOT], 1);
    BinaryReader in(saved);
    ASSERT_TRUE(Fleet().LoadAll(in));
    // Counts are rebuilt from the loaded crew: no pilot, one crew member, zero base speed, and
    // departure refused.
    EXPECT_EQ(pioneer.crewCount[PILOT], 0) << "the pilot was not in the saved crew";
    EXPECT_EQ(pioneer.crewTotal, 1);
    EXPECT_EQ(pioneer.baseSpeed, 0.0);
    EXPECT_NE(pioneer.DepartureRefusal(), 0) << "no pilot, no departure";

    ASSERT_EQ(pioneer.crew.size(), 1u);
    Person* loaded = pioneer.crew[0];
    // On load the crew member is back on the player's payroll and off the rival's.
    EXPECT_EQ(loaded->employer, &Player());
    EXPECT_NE(std::find(Player().employees.begin(), Player().employees.end(), loaded), Player().employees.end());
    EXPECT_EQ(std::find(rival.employees.begin(), rival.employees.end(), loaded), rival.employees.end())
        << "the rival no longer pays a crew member of the player's ship";
}
