/*
 * Appends lines, dropping the oldest once kCapacity is exceeded.
 */
#include "business/MessageLog.h"

#include <utility>

void MessageLog::Add(MessageLine line) {
    lines_.push_back(std::move(line));
    while (lines_.size() > kCapacity) lines_.pop_front();
}

const MessageLine& MessageLog::Last() const {
    // Shared empty line handed back while the log is empty.
    static const MessageLine kNothing{};
    return lines_.empty() ? kNothing : lines_.back();
}
