#pragma once
#include <cstddef>
#include <deque>

#include "business/MessageLine.h"

// The lines the player has been told this level, oldest first, for the message
// screen to draw. Only the newest kCapacity lines are kept.
class MessageLog {
public:
    static constexpr size_t kCapacity = 200;

    void Add(MessageLine line);
    void Clear() { lines_.clear(); }
    const std::deque<MessageLine>& Lines() const { return lines_; }
    size_t Size() const { return lines_.size(); }
    // The newest line; an empty one when nothing was said yet.
    const MessageLine& Last() const;

private:
    std::deque<MessageLine> lines_;
};
