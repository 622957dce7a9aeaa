#pragma once
#include <memory>
#include <vector>

class GButton;

// A window's buttons in order: laid out, drawn and offered a press in turn.
class GButtonSet {
public:
    GButtonSet();
    ~GButtonSet();
    GButtonSet(const GButtonSet&) = delete;
    GButtonSet& operator=(const GButtonSet&) = delete;

    GButton& Create();
    GButton& Add(std::unique_ptr<GButton> button);
    void Clear();
    // Binds "gui" and draws each button.
    void DrawAll();
    // The per-frame state rules of each button.
    void LayoutAll();
    // Offers the press to each button (not forced); true at the first that takes it.
    bool Click();
    // The first default button on that tab (or on every tab) gets a forced click.
    bool TriggerDefault(int tab);

    // The first button with that id, or null.
    GButton* Find(int id) const;
    size_t Count() const { return buttons_.size(); }
    GButton& At(size_t i) const { return *buttons_[i]; }

private:
    std::vector<std::unique_ptr<GButton>> buttons_;
};
