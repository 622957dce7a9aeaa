#pragma once
#include <string>
#include <string_view>
#include <vector>

class GWindow;

// The help system: topics read once from help2.muf, the help window that
// lists them down its left side, and the choice of topic for F1 by what the
// player is looking at.
class GHelp {
public:
    struct Topic {
        std::string title;
        std::vector<std::string> paragraphs;
    };
    static constexpr int kMaxTopics = 32;
    static constexpr size_t kTitleCapacity = 136;
    static constexpr size_t kLineCapacity = 1024;
    static constexpr const char* kPath = ".\\data\\help2.muf";
    static constexpr int kDefaultTopic = 1;

    // Reads the topics; a missing file gives one error box and no topics.
    void LoadHelp(std::string_view path = kPath);
    // The topics of a help2.muf text (lines before the first topic are ignored).
    void ReadHelpText(std::string_view text);
    // Replaces any open help window with a new one at the same place.
    void OpenHelp(int topic);
    // The contents of the help window.
    void DrawHelp(GWindow& window) const;
    // F1: the topic for the front window, the menu or the map.
    int TopicForContext() const;
    // The first topic whose title starts with that word (any case), or -1.
    int FindTopic(std::string_view word) const;

    int Count() const { return static_cast<int>(topics.size()); }

    std::vector<Topic> topics;
    int currentTopic = 0;
};
