#pragma once
#include <array>
#include <string>

#include "gui/GWindow.h"

class Company;
class WindowManager;

// The income and expenses window: the player company's nine ledger totals as
// labelled bars on one scale, the longest 280 pixels.
class FinanceWindow : public GWindow {
public:
    static constexpr int kRows = 9;
    static constexpr int kWidth = 450;
    static constexpr int kHeight = 205;
    static constexpr int kFirstRow = 22;
    static constexpr int kRowStep = 20;
    static constexpr float kLongestBar = 280.0f;
    static constexpr const char* kTitle = "INCOME / EXPENSES";

    struct Row {
        const char* label = "";
        int category = 0;
        double total = 0.0;
        int bar = 0;        // bar length in pixels
        bool income = false;
        std::string amount;  // "%s CR"
    };

    // Opens the window, or brings the open one to the front.
    static FinanceWindow& Open(WindowManager& manager);
    // The rows of the window for that company, in display order.
    static std::array<Row, kRows> Rows(const Company& company);

    void DrawContents() override;
};
