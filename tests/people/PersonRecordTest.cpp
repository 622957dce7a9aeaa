/*
 * Tests the 220-byte save record of a person: the offset of every field, a save, load and save
 * round trip through PersonManager lists on a fake ship, and refusal of records with bad values.
 * The helpers read and write 32-bit integers little-endian and copy doubles and floats in host
 * layout. A saved list starts with a four-byte count, so the damaged cases add 4 to each record
 * offset.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "PeopleFixture.h"
#include "platform/BinaryIO.h"

using PersonRecordTest = PeopleFixture;

namespace {
int32_t I32At(const std::vector<uint8_t>& b, size_t at) {
    uint32_t v = 0;
    // Builds the value from byte at + 3 down to byte at, so the lowest byte comes first in the
    // buffer.
    for (int i = 3; i >= 0; --i) v = (v << 8) | b[at + static_cast<size_t>(i)];
    return static_cast<int32_t>(v);
}
void PutI32(std::vector<uint8_t>& b, size_t at, int32_t value) {
    const auto v = static_cast<uint32_t>(value);
    for (size_t i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}
template <class T>
T RawAt(const std::vector<uint8_t>& b, size_t at) {
    T v;
    // memcpy avoids an unaligned read of the double or float.
    std::memcpy(&v, b.data() + at, sizeof v);
    return v;
}
template <class T>
void PutRaw(std::vector<uint8_t>& b, size_t at, T v) {
    std::memcpy(b.data() + at, &v, sizeof v);
}
}  // namespace

class PersonRecordFixture : public PersonRecordTest {
protected:
    // A person with a different value in every field, in a cabin of id 77 aboard `ship`.
    Person& Distinct(FakeShip& ship) {
        // Cabin id 77 lets the record's module id at offset 216 be checked, and lets a loader find
        // a cabin with the same id.
        auto cabin = std::make_unique<Module>(CABIN2);
        cabin->id = 77;
        Module* m = cabin.get();
        ship.InsertModule(std::move(cabin));
        Person& p = NewPerson(123);
        p.reserved = 0x11;
        p.portrait = 17;
        p.job = STEWARD;
        p.price = 6543;
        p.fare = 321;
        p.destination = 7;
        p.morale = 42.5;
        p.flags = 9;
        p.shoreLeaveHours = 5;
        p.hoursWaiting = 6;
        p.hoursEmployed = 99;
        // Skills 1..5; the record stores each slot as its value followed by its job, as offsets
        // 56..92 show.
        for (size_t i = 0; i < 5; ++i) p.skills[i].value = static_cast<int32_t>(i) + 1;
        p.boardingDelay = 2;
        p.updateCountdown = 3;
        p.wagePaid = 44;
        p.SetName("Ada Quill");
        p.wageDemand = 55;
        p.diseaseType = 4;
        p.illnessHours = 7;
        p.immunityHours = 8;
        p.traveller = 1;
        p.OccupyModule(m);
        ship.AddPassenger(&p);
        p.location = &ship;
        // Employer is company 2, saved as the index at offset 176 while the employer pointer field
        // is written as 0.
        TheGame().companies[2].AddEmployee(&p);
        p.personality->SetOpinions({10.5f, 20.25f, 30, 0});
        p.personality->valueWeight = 0.61f;
        p.personality->reliabilityWeight = 0.26f;
        p.personality->speedWeight = 0.11f;
        p.personality->spareWeight = 0.41f;
        p.personality->reputationWeight = 0.42f;
        return p;
    }
};

TEST_F(PersonRecordFixture, ImageFieldByField) {
    FakeShip ship;
    const Person& p = Distinct(ship);
    BinaryWriter out;
    p.SaveItem(out);
    const std::vector<uint8_t>& b = out.Data();
    ASSERT_EQ(b.size(), Person::kSaveSize);
    ASSERT_EQ(Person::kSaveSize, 220u);
    struct Field {
        size_t offset;
        int32_t value;
    } fields[] = {
        {0, 0x11}, {4, 17}, {8, STEWARD}, {12, 6543}, {16, 321}, {20, 0 /* module */}, {24, 7}, {28, 123},
        {40, 9}, {44, 5}, {48, 6}, {52, 99},
        {56, 1}, {60, PILOT}, {64, 2}, {68, NAVIGATOR}, {72, 3}, {76, CARGOHAND}, {80, 4}, {84, STEWARD}, {88, 5}, {92, ENGINEER},
        {96, 2}, {100, 3}, {104, 44}, {140, 55}, {144, 0 /* employer */}, {148, 0 /* personality */},
        {152, 0 /* location */}, {156, 4}, {160, 7}, {164, 8}, {168, 1},
        {176, 2 /* employer index */}, {216, 77 /* module id */},
    };
    // Pointer fields (module, employer, personality, location) are saved as 0; the record names
    // the employer and module by index and id instead.
    for (const auto& f : fields) EXPECT_EQ(I32At(b, f.offset), f.value) << "offset " << f.offset;
    EXPECT_DOUBLE_EQ(RawAt<double>(b, 32), 42.5);
    // The name starts at 108, is null-terminated and zero-padded up to the wage demand at 140.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data() + 108)), "Ada Quill");
    for (size_t i = 108 + 9; i < 140; ++i) EXPECT_EQ(b[i], 0) << i;
    EXPECT_EQ(b[172], 0);  // isDroid
    EXPECT_EQ(b[173], 1);  // isHuman
    EXPECT_EQ(b[174], 0);
    EXPECT_EQ(b[175], 0);
    const float floats[9] = {10.5f, 20.25f, 30, 0, 0.61f, 0.26f, 0.11f, 0.41f, 0.42f};
    // Nine floats from offset 180, the four opinions and then the five weights, end at the module
    // id at 216.
    for (size_t i = 0; i < 9; ++i) EXPECT_FLOAT_EQ(RawAt<float>(b, 180 + 4 * i), floats[i]) << i;
}

TEST_F(PersonRecordFixture, RoundTripByteForByte) {
    FakeShip ship;
    Person& original = Distinct(ship);
    Person& crew = NewPerson(5);
    crew.job = PILOT;
    crew.traveller = 0;
    ship.GameObject::AddCrew(&crew);
    crew.location = &ship;
    Player().AddEmployee(&crew);
    (void)original;
    BinaryWriter out;
    // Crew first, then passengers, each list with its own count.
    PersonManager::SaveList(out, ship.crew);
    PersonManager::SaveList(out, ship.passengers);
    const std::string bytes = out.AsString();

    // A fresh game, as loading a saved game would find it.
    Restart();
    FakeShip loaded;
    auto cabin = std::make_unique<Module>(CABIN2);
    cabin->id = 77;
    loaded.InsertModule(std::move(cabin));
    BinaryReader in(bytes);
    // The flag picks which list of the holder the persons join: true for crew, false for
    // passengers, as the sizes below bear out.
    ASSERT_TRUE(People().LoadList(in, loaded, true));
    ASSERT_TRUE(People().LoadList(in, loaded, false));
    // Both lists use up every byte, so no record is short or padded.
    EXPECT_EQ(in.Remaining(), 0u);
    ASSERT_EQ(loaded.crew.size(), 1u);
    ASSERT_EQ(loaded.passengers.size(), 1u);
    Person& ada = *loaded.passengers[0];
    EXPECT_EQ(ada.name, "Ada Quill");
    EXPECT_EQ(ada.location, &loaded);
    EXPECT_EQ(ada.module, loaded.GetModule(0));
    EXPECT_EQ(loaded.GetModule(0)->occupant, &ada);
    // Employer index 2 resolves back to company 2, and the passenger is back in its employee list.
    EXPECT_EQ(ada.employer, &TheGame().companies[2]);
    EXPECT_EQ(TheGame().companies[2].employees.size(), 1u);
    EXPECT_EQ(loaded.crew[0]->employer, &Player());
    // The loaded personality points back at its own person.
    EXPECT_EQ(ada.personality->person, &ada);

    BinaryWriter again;
    PersonManager::SaveList(again, loaded.crew);
    PersonManager::SaveList(again, loaded.passengers);
    // Saving the loaded lists again gives the same bytes.
    EXPECT_EQ(again.AsString(), bytes);
}

TEST_F(PersonRecordFixture, DamagedRecordsAreRefused) {
    FakeShip ship;
    Distinct(ship);
    BinaryWriter out;
    PersonManager::SaveList(out, ship.passengers);
    const std::vector<uint8_t> good = out.Data();
    using Damage = void (*)(std::vector<uint8_t>&);
    struct Case {
        const char* what;
        Damage damage;
    } cases[] = {
        {"id 9000", [](auto& b) { PutI32(b, 4 + 28, 9000); }},
        {"id -1", [](auto& b) { PutI32(b, 4 + 28, -1); }},
        {"job 9", [](auto& b) { PutI32(b, 4 + 8, 9); }},
        {"destination 30", [](auto& b) { PutI32(b, 4 + 24, 30); }},
        {"portrait 40", [](auto& b) { PutI32(b, 4 + 4, 40); }},
        {"skill 11", [](auto& b) { PutI32(b, 4 + 56, 11); }},
        {"skill of another job", [](auto& b) { PutI32(b, 4 + 60, 3); }},
        {"morale NaN", [](auto& b) { PutRaw(b, 4 + 32, std::numeric_limits<double>::quiet_NaN()); }},
        {"morale 101", [](auto& b) { PutRaw(b, 4 + 32, 101.0); }},
        {"disease 10", [](auto& b) { PutI32(b, 4 + 156, 10); }},
        {"traveller 2", [](auto& b) { PutI32(b, 4 + 168, 2); }},
        {"droid and human", [](auto& b) { b[4 + 172] = 1; }},
        {"neither droid nor human", [](auto& b) { b[4 + 173] = 0; }},
        {"employer 4", [](auto& b) { PutI32(b, 4 + 176, 4); }},
        {"employer -2", [](auto& b) { PutI32(b, 4 + 176, -2); }},
        {"negative opinion", [](auto& b) { PutRaw(b, 4 + 180, -1.0f); }},
        {"weight NaN", [](auto& b) { PutRaw(b, 4 + 200, std::numeric_limits<float>::quiet_NaN()); }},
        {"count beyond the file", [](auto& b) { PutI32(b, 0, 2); }},
        {"count negative", [](auto& b) { PutI32(b, 0, -1); }},
        {"one byte short", [](auto& b) { b.pop_back(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> bytes = good;
        c.damage(bytes);
        FakeShip holder;
        // Counts taken before each load show that a refused record leaves no person, passenger or
        // employee behind.
        const size_t before = People().Persons().size();
        const size_t staff = TheGame().companies[2].employees.size();
        BinaryReader in(bytes.data(), bytes.size());
        EXPECT_FALSE(People().LoadList(in, holder, false));
        EXPECT_TRUE(holder.passengers.empty());
        EXPECT_EQ(People().Persons().size(), before);
        EXPECT_EQ(TheGame().companies[2].employees.size(), staff);
    }
    // A name filling all 32 bytes keeps 31; control characters are dropped.
    std::vector<uint8_t> bytes = good;
    // The letters fill all 32 name bytes with no terminator, and byte 3 is a newline.
    for (size_t i = 0; i < 32; ++i) bytes[4 + 108 + i] = static_cast<uint8_t>(i == 3 ? '\n' : 'a' + i % 26);
    FakeShip holder;
    BinaryReader in(bytes.data(), bytes.size());
    ASSERT_TRUE(People().LoadList(in, holder, false));
    EXPECT_EQ(holder.passengers[0]->name.size(), 31u);
    EXPECT_EQ(holder.passengers[0]->name.find('\n'), std::string::npos);
    // A cabin id the holder does not have leaves the passenger without one.
    EXPECT_EQ(holder.passengers[0]->module, nullptr);
}
