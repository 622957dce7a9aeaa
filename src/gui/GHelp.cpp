/*
 * Loads help topics from a text file and serves them to the help window. ReadHelpText starts a
 * topic at each line containing topic=, and the lines after it become that topic's paragraphs.
 * OpenHelp rebuilds the help window with one link button per topic. DrawHelp draws the current
 * topic's title and wrapped paragraphs. TopicForContext picks a topic for what is on screen by
 * matching the starts of titles.
 */
#include "gui/GHelp.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/EngineLog.h"
#include "engine/TextEngine.h"
#include "gui/GButton.h"
#include "gui/GHelpWindow.h"
#include "gui/WindowManager.h"
#include "platform/FileSystem.h"
#include "platform/Registry.h"
#include "shell/Game.h"

namespace {
constexpr std::string_view kTopicMark = "topic=";
constexpr float kDefaultX = 60.0f, kDefaultY = 100.0f;
constexpr uint32_t kTextColour = 0xFFC0C0C0u;

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// What the player looks at, and the first word of the topic that explains it.
const char* ContextWord(int kind) {
    switch (kind) {
    case GWindow::kShip:
    case GWindow::kShipDetail: return "ships";
    case GWindow::kStarport: return "starports";
    case GWindow::kPlanet: return "planets";
    case GWindow::kFinance: return "money";
    case GWindow::kMessageScreen:
    case GWindow::kDialog: return "messages";
    default: return nullptr;
    }
}
}  // namespace

void GHelp::LoadHelp(std::string_view path) {
    topics.clear();
    const std::optional<std::string> text = fs_util::ReadWholeFile(path);
    if (!text) {
        // After the error box the topics stay empty, so OpenHelp adds no links and DrawHelp leaves
        // the page blank.
        engine_log::ErrorBox("Failed to find help.muf");
        return;
    }
    ReadHelpText(*text);
}

void GHelp::ReadHelpText(std::string_view text) {
    topics.clear();
    int index = -1;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Lines are cut to 1023 characters before any test.
        line = line.substr(0, kLineCapacity - 1);
        // The mark may appear anywhere in a line to start a topic.
        if (line.find(kTopicMark) != std::string_view::npos) {
            ++index;
            // Topics beyond the most are read past, their lines too.
            if (index < kMaxTopics) {
                Topic topic;
                // The title is whatever follows the first six characters of the line, not the text
                // after where the mark was found, cut to 135 characters.
                topic.title = std::string(line.substr(std::min(line.size(), kTopicMark.size()), kTitleCapacity - 1));
                topics.push_back(std::move(topic));
            }
        } else if (index >= 0 && index < kMaxTopics) {
            topics.back().paragraphs.emplace_back(line);
        }
    }
}

int GHelp::FindTopic(std::string_view word) const {
    // The match is a prefix test on lower-cased text: rfind at position 0 succeeds only when the
    // title starts with the word, so "ships" finds "Ships and fleets" but not "Your ships".
    const std::string wanted = Lower(word);
    for (int i = 0; i < Count(); ++i)
        if (Lower(topics[static_cast<size_t>(i)].title).rfind(wanted, 0) == 0) return i;
    return -1;
}

int GHelp::TopicForContext() const {
    int found = -1;
    if (Registry::Get<Game>().screenMode == Game::kMainMenu) {
        found = FindTopic("main menu");
    } else if (const WindowManager* windows = Registry::Find<WindowManager>()) {
        // The front window that is not help itself decides.
        for (int i = 0; i < windows->Count() && found < 0; ++i) {
            const GWindow* w = windows->GetWindow(i);
            if (!w || w->kind == GWindow::kHelp || w->kind == GWindow::kTextBox) continue;
            if (const char* word = ContextWord(w->kind)) found = FindTopic(word);
            // The loop stops at the first window that is neither help nor a text box, even when
            // its kind has no word, so windows behind it are never consulted.
            break;
        }
        if (found < 0 && windows->CourseSetting()) found = FindTopic("the map");
    }
    if (found >= 0) return found;
    // The fallback is topic 1, or topic 0 when only one topic exists; with no topics it gives 0,
    // which DrawHelp treats as out of range.
    return std::min(kDefaultTopic, std::max(0, Count() - 1));
}

void GHelp::OpenHelp(int topic) {
    WindowManager& windows = Registry::Get<WindowManager>();
    float x = kDefaultX, y = kDefaultY;
    // The new window reopens where the old help window stood, otherwise at (60, 100).
    if (const GWindow* old = windows.FindByKind(GWindow::kHelp)) {
        x = old->x;
        y = old->y;
    }
    windows.CloseAllOfKind(GWindow::kHelp);
    Registry::Get<Game>().PlaySound(4);
    auto owned = std::make_unique<GHelpWindow>();
    GWindow& w = windows.Add(std::move(owned));
    w.Reset();
    w.kind = GWindow::kHelp;
    w.width = 600;
    w.height = 400;
    w.SetName("HELP");
    w.flags &= ~GWindow::kDefaultFlag;
    for (int i = 0; i < Count(); ++i) {
        GButton& link = w.AddButton();
        // Each link is a 100 by 21 button with command id 25 at x 10, starting at y 25 and 22
        // pixels below the one before; its param carries the topic index.
        link.SetUp(0, 25, 10, 25 + 22 * i, 100, 21, 1);
        link.param = i;
        link.SetLabelText(topics[static_cast<size_t>(i)].title);
    }
    w.x = x;
    w.y = y;
    w.Finish();
    // The topic is not range-checked here; DrawHelp skips any value outside the loaded topics.
    currentTopic = topic;
}

void GHelp::DrawHelp(GWindow& window) const {
    if (!WindowManager::CanDraw()) return;
    window.FillBackground();
    window.DrawDivider(130.0f, 14.0f);
    // A topic that does not exist (no help file, or a stale index) leaves the page empty.
    if (currentTopic < 0 || currentTopic >= Count()) return;
    TextEngine& text = Registry::Get<TextEngine>();
    const Topic& topic = topics[static_cast<size_t>(currentTopic)];
    text.AddQueueString(topic.title, window.x + 160, window.y + 20, kTextColour);
    float y = window.y + 20 + 20;
    const float bottom = window.y + window.height - 12;
    for (const std::string& paragraph : topic.paragraphs) {
        if (y >= bottom) break;  // a huge topic stops at the window's edge
        // Each paragraph starts 12 pixels below where the previous wrap ended; only the start is
        // tested against the bottom.
        y = text.DrawWrappedText(paragraph, window.x + 140, y, 450, kTextColour) + 12;
    }
    text.ProcessTextQueue();
}
