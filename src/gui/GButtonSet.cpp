/*
 * Keeps a window's buttons as unique pointers in the order they were added and runs each pass over
 * all of them: the per-frame state rules, drawing after the gui texture is bound, and offering a
 * press that stops at the first button to take it.
 */
#include "gui/GButtonSet.h"

#include "engine/D3DEngine.h"
#include "gui/GButton.h"
#include "gui/WindowManager.h"
#include "platform/Registry.h"

GButtonSet::GButtonSet() = default;
GButtonSet::~GButtonSet() = default;

GButton& GButtonSet::Create() { return Add(std::make_unique<GButton>()); }

// The returned reference stays valid while the set keeps the button, because the vector moves
// pointers and not buttons; Clear ends it.
GButton& GButtonSet::Add(std::unique_ptr<GButton> button) {
    buttons_.push_back(std::move(button));
    return *buttons_.back();
}

void GButtonSet::Clear() { buttons_.clear(); }

void GButtonSet::DrawAll() {
    if (!WindowManager::CanDraw()) return;
    Registry::Get<D3DEngine>().SetTexture("gui");
    for (const auto& b : buttons_) b->Draw();
}

void GButtonSet::LayoutAll() {
    for (const auto& b : buttons_) b->UpdateState();
}

bool GButtonSet::Click() {
    // A click may add or clear buttons of this window; walk by index.
    for (size_t i = 0; i < buttons_.size(); ++i)
        if (buttons_[i]->OnClick(false)) return true;
    return false;
}

// Only the first default button on the tab is tried, and its forced-click result is returned even
// when false, so later defaults are never offered the press.
bool GButtonSet::TriggerDefault(int tab) {
    for (const auto& b : buttons_)
        if (b->isDefault && (b->tab == tab || b->tab == -1)) return b->OnClick(true);
    return false;
}

GButton* GButtonSet::Find(int id) const {
    for (const auto& b : buttons_)
        if (b->id == id) return b.get();
    return nullptr;
}
