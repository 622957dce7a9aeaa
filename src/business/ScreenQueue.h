#pragma once
#include <cstddef>
#include <string>

#include "business/MessageLog.h"
#include "business/ScreenBatch.h"

// The one way the rules reach the player: lines for the message log,
// questions, sounds and screen changes are posted here during a pass, and the
// screen side takes them afterwards. Rules never touch windows or devices.
class ScreenQueue {
public:
    // A message line is cut below this many characters.
    static constexpr size_t kMaxMessage = 255;
    static constexpr int kMessageSound = 7;
    // Nobody taking the queue (a tool, a test) must not make it grow for ever:
    // beyond these, sounds, screen changes and new-line notices are dropped, and
    // further questions get their default answer at once.
    static constexpr size_t kMaxSounds = 256;
    static constexpr size_t kMaxScreen = 256;
    static constexpr size_t kMaxMessages = MessageLog::kCapacity;
    static constexpr size_t kMaxDialogs = 64;

    // Writes the line to the log (and the debug log) and asks for the message sound.
    void AddMessage(const std::string& text, int category, int link = -1);
    void Ask(DialogRequest request);
    void PlaySound(int effect);
    void PlayLooped(int channel);
    void StopChannel(int channel);
    void Request(const ScreenRequest& request);

    // Hands over what was queued and starts afresh.
    ScreenBatch Take();
    const ScreenBatch& Pending() const { return pending_; }
    // Without a screen: every question gets its default answer (questions those
    // answers raise are answered too), sounds and screen changes are dropped,
    // and the lines stay in the log.
    void AnswerByDefault();
    // A new level: nothing pending, an empty log.
    void Clear();

    MessageLog& Log() { return log_; }
    const MessageLog& Log() const { return log_; }

private:
    void Sound(SoundRequest::Kind kind, int number);

    ScreenBatch pending_;
    MessageLog log_;
};
