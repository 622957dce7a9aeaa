/*
 * Shared base for map objects: it lists people and cargo by pointer without owning them, owns its
 * modules and keeps them sorted by short name, and draws a timed selection ring. Save writes name,
 * position, modules, crew and passengers in that order. Load reads the same order, checks the
 * module records and both people lists before changing anything, then rebuilds the modules before
 * the people.
 */
#include "ships/GameObject.h"

#include <algorithm>

#include "engine/D3DEngine.h"
#include "engine/Sprite.h"
#include "people/Person.h"
#include "people/Person.h"
#include "people/PersonManager.h"
#include "platform/BinaryIO.h"
#include "platform/Registry.h"
#include "shell/DebugLog.h"
#include "shell/Diagnostics.h"
#include "ships/Module.h"
#include "ships/ModuleTable.h"

namespace {
template <class T>
void RemoveAll(std::vector<T*>& list, T* item) {
    // Erase-remove: every occurrence of the pointer goes, and a pointer not in the list leaves it
    // unchanged.
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

// Copies up to the first zero byte, skips bytes below 0x20 and 0x7F, keeps bytes from 0x80 up, and
// cuts the result to 29 characters.
std::string CleanName(std::string text) {
    // Names from files and saves: printable text only, at most 29 characters.
    std::string out;
    for (char c : text) {
        if (c == '\0') break;
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) continue;
        out += c;
    }
    if (out.size() > GameObject::kNameCapacity - 1) out.resize(GameObject::kNameCapacity - 1);
    return out;
}
}  // namespace

// Starting the stopwatch a minute in shows the marker at rest, without the shrink or the spin,
// until SetSelected restarts it.
GameObject::GameObject() { selectionTimer.SetElapsed(60000); }
GameObject::~GameObject() = default;

void GameObject::Reset() {
    id = 999;
    selectionTimer.SetElapsed(60000);
    passengers.clear();
    cargo.clear();
    crew.clear();
    // Clearing destroys the owned modules; the people and cargo lists only drop their pointers.
    modules.clear();
    name.clear();
    selected = false;
}

void GameObject::SetName(const std::string& text) { name = CleanName(text); }

void GameObject::AddCrew(Person* person) {
    if (!GASSERT(person != nullptr)) return;
    crew.push_back(person);
}

void GameObject::AddPassenger(Person* person) {
    if (!GASSERT(person != nullptr)) return;
    passengers.push_back(person);
}

void GameObject::RemovePassenger(Person* person) {
    if (!GASSERT(person != nullptr)) return;
    RemoveAll(passengers, person);
    // Logged only when a debug log is registered and its passenger channel is on.
    if (DebugLog* log = Registry::Find<DebugLog>(); log && log->Has(DebugLog::kPassenger))
        log->Write("Passenger " + person->name + " removed from " + name);
}

void GameObject::AddCargo(CargoItem* item) {
    if (!GASSERT(item != nullptr)) return;
    cargo.push_back(item);
}

void GameObject::RemoveCargo(CargoItem* item) {
    if (!GASSERT(item != nullptr)) return;
    RemoveAll(cargo, item);
}

void GameObject::RemoveCrew(Person* person) {
    if (!GASSERT(person != nullptr)) return;
    RemoveAll(crew, person);
}

Person* GameObject::GetCrew(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= crew.size()) return nullptr;
    return crew[static_cast<size_t>(index)];
}

void GameObject::InsertModule(std::unique_ptr<Module> module) {
    if (!GASSERT(module != nullptr)) return;
    const ModuleTable& table = Registry::Get<ModuleTable>();
    const std::string& key = table.Type(module->type).shortName;
    auto pos = std::find_if(modules.begin(), modules.end(),
                            [&](const auto& m) { return table.Type(m->type).shortName > key; });
    modules.insert(pos, std::move(module));
}

std::unique_ptr<Module> GameObject::RemoveModule(Module* module) {
    if (!GASSERT(module != nullptr)) return nullptr;
    std::unique_ptr<Module> taken;
    for (auto it = modules.begin(); it != modules.end();) {
        if (it->get() == module) {
            if (!taken) taken = std::move(*it);
            it = modules.erase(it);
        } else {
            ++it;
        }
    }
    // The caller receives ownership; nullptr comes back when the module is not in this list.
    return taken;
}

Module* GameObject::GetModule(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= modules.size()) return nullptr;
    return modules[static_cast<size_t>(index)].get();
}

Module* GameObject::FindModuleById(int moduleId) const {
    for (const auto& m : modules)
        if (m->id == moduleId) return m.get();
    return nullptr;
}

void GameObject::SetSelected(bool on) {
    selected = on;
    // Only selecting restarts the animation; deselecting leaves the timer running.
    if (on) selectionTimer.Restart();
}

void GameObject::DrawSelectionMarker(double originX, double originY) {
    D3DEngine* engine = Registry::Find<D3DEngine>();
    if (!engine || !engine->HasDevice()) return;
    selectionTimer.Update();
    const double t = selectionTimer.Elapsed();
    // Shrinks onto the object in half a second while turning half a turn in the first.
    double s = width / 2 + 12;
    // The ring starts 10 pixels larger and shrinks to half the width plus 12: a 40-wide object
    // gives 42 at t = 0 and 32 from 500 ms on.
    if (t < 500) s += (500 - t) * 0.02;
    Sprite marker;
    marker.width = marker.height = static_cast<float>(2 * s);
    // The angle sweeps from 180 to 360 degrees over the first second, then rests at 0, the same
    // orientation as 360.
    marker.angle = t < 1000 ? static_cast<float>(180 + 0.18 * t) : 0.0f;
    marker.SetUV(0.75f, 0.75f, 1.0f, 1.0f);
    engine->SetTexture("planets");
    marker.SetPosition(static_cast<float>(x - originX), static_cast<float>(y - originY));
    marker.Draw();
}

void GameObject::Save(BinaryWriter& out) const {
    out.FixedText(name, kNameCapacity);
    out.F64(x);
    out.F64(y);
    out.I32(static_cast<int32_t>(modules.size()));
    for (const auto& m : modules) m->Save(out);
    PersonManager::SaveList(out, crew);
    PersonManager::SaveList(out, passengers);
}

bool GameObject::Load(BinaryReader& in) {
    std::string savedName = in.FixedText(kNameCapacity);
    const double sx = in.F64();
    const double sy = in.F64();
    const int32_t count = in.I32();
    // Each module record is 13 bytes: a count beyond the rest of the file is damage.
    if (!in.Ok() || count < 0 || static_cast<size_t>(count) > in.Remaining() / 13) return false;
    // Records are read into this vector first, so a bad one returns before the object changes.
    std::vector<Module::Record> records(static_cast<size_t>(count));
    for (auto& r : records)
        if (!Module::ReadRecord(in, r)) return false;
    // Both people lists are checked in full before anything here changes.
    BinaryReader lists = in;
    // The copy reads both lists while in stays at their start, ready for the real load below.
    if (!PersonManager::CheckList(lists) || !PersonManager::CheckList(lists)) return false;
    SetName(savedName);
    x = sx;
    y = sy;
    // A scratch object only checks: it takes no modules (which would reserve ids) and no people.
    if (probing) {
        in = lists;
        return true;
    }
    modules.clear();
    // InsertModule sorts again, and each restored module reserves its saved id.
    for (const auto& r : records) InsertModule(std::make_unique<Module>(r));
    PersonManager& people = Registry::Get<PersonManager>();
    crew.clear();
    passengers.clear();
    // Crew first, then passengers, the order Save writes them.
    return people.LoadList(in, *this, true) && people.LoadList(in, *this, false);
}
