/*
 * Builds and draws the income and expenses window from the player company's ledger. Rows reads the
 * nine ledger categories in the order of the kLines table, turns non-finite totals into zero,
 * formats each amount and scales every bar against the largest total. DrawContents calls Rows on
 * every draw, so the bars always follow the current ledger. Open brings an existing finance window
 * to the front, or first removes a window of the finance kind that is not a FinanceWindow and then
 * creates a new one.
 */
#include "gui/FinanceWindow.h"

#include <algorithm>
#include <cmath>

#include "business/Company.h"
#include "engine/D3DEngine.h"
#include "engine/FormatThousands.h"
#include "engine/Sprite.h"
#include "engine/TextEngine.h"
#include "gui/WindowManager.h"
#include "platform/Registry.h"
#include "shell/Game.h"

namespace {
struct Line {
    const char* label;
    int category;
};
constexpr Line kLines[FinanceWindow::kRows] = {
    {"Capital", Company::kCapital},   {"Haulage", Company::kHaulage},         {"Fines", Company::kFines},
    {"Fuel", Company::kFuel},         {"Landing fees", Company::kLandingFees}, {"Fares", Company::kFares},
    {"Repairs", Company::kRepairs},   {"Towing fees", Company::kTowingFees},  {"Wages", Company::kWages},
};
constexpr uint32_t kLabelColour = 0xFFFFFFFF;
constexpr uint32_t kAmountColour = 0xC0FFFFFF;
}  // namespace

std::array<FinanceWindow::Row, FinanceWindow::kRows> FinanceWindow::Rows(const Company& company) {
    std::array<Row, kRows> rows;
    // The scale starts at zero, so it ends as the largest positive total; when no total is
    // positive, every bar is zero.
    double scale = 0.0;
    for (int i = 0; i < kRows; ++i) {
        Row& r = rows[static_cast<size_t>(i)];
        r.label = kLines[i].label;
        r.category = kLines[i].category;
        const double v = company.ledger[static_cast<size_t>(r.category)];
        r.total = std::isfinite(v) ? v : 0.0;
        // Only Haulage and Fares are income; every other row draws as an expense bar.
        r.income = r.category == Company::kHaulage || r.category == Company::kFares;
        r.amount = FormatThousands(r.total) + " CR";
        scale = std::max(scale, r.total);
    }
    // Example: with a largest total of 1000, a total of 250 gives trunc(280 / 1000 * 250) = 70
    // pixels. The clamp keeps every bar between 0 and 280.
    for (Row& r : rows) {
        // A negative total (a refund larger than the costs) draws no bar.
        const double length = scale > 0.0 ? std::trunc((kLongestBar / scale) * r.total) : 0.0;
        r.bar = static_cast<int>(std::clamp(length, 0.0, static_cast<double>(kLongestBar)));
    }
    return rows;
}

FinanceWindow& FinanceWindow::Open(WindowManager& manager) {
    // A window of this kind that fails the cast is removed, so a fresh FinanceWindow takes its
    // place.
    if (GWindow* open = manager.FindByKind(kFinance)) {
        if (auto* finance = dynamic_cast<FinanceWindow*>(open)) {
            manager.BringToFront(*finance);
            return *finance;
        }
        manager.Remove(*open);
    }
    // Finish runs last, after the kind, position, size and name are set on the window Add hands
    // back.
    auto& window = static_cast<FinanceWindow&>(manager.Add(std::make_unique<FinanceWindow>()));
    window.Reset();
    window.kind = kFinance;
    window.x = 100;
    window.y = 100;
    window.width = kWidth;
    window.height = kHeight;
    window.SetName(kTitle);
    window.Finish();
    return window;
}

void FinanceWindow::DrawContents() {
    FillBackground();
    if (!WindowManager::CanDraw()) return;
    D3DEngine& renderer = Registry::Get<D3DEngine>();
    TextEngine& text = Registry::Get<TextEngine>();
    const auto rows = Rows(Registry::Get<Game>().Player());
    renderer.SetTexture("gui");
    Sprite bar;
    bar.axisAligned = true;
    bar.height = 16.0f;
    for (int i = 0; i < kRows; ++i) {
        const Row& r = rows[static_cast<size_t>(i)];
        const float rowY = y + kFirstRow + kRowStep * i;
        // The sprite is two pixels wider than the bar, so a zero bar still shows a stub. Its
        // centre moves right by half the bar, which keeps the left edge near x + 149 whatever the
        // length.
        bar.width = static_cast<float>(r.bar + 2);
        // Income and expense bars cut different strips of the gui texture.
        if (r.income) bar.SetUVPixels(256.0f, 213.0f, 158.0f, 218.0f, 188.0f);
        else bar.SetUVPixels(256.0f, 205.0f, 158.0f, 210.0f, 188.0f);
        bar.SetColour(0xFFFFFFFF);
        bar.SetPosition(x + 150.0f + static_cast<float>(r.bar / 2), rowY + 7.0f);
        bar.DrawUnculled();
        text.AddQueueString(r.label, x + 15.0f, rowY, kLabelColour);
        text.AddQueueString(r.amount, x + 170.0f, rowY, kAmountColour);
    }
}
