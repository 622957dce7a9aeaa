// The seam between the rules and the screen: the message log, the default
// answers, and a fresh queue for every game.
#include <gtest/gtest.h>

#include <string>

#include "business/ScreenQueue.h"
#include "platform/Registry.h"
#include "shell/DebugLog.h"
#include "shell/Game.h"
#include "support/TestRoot.h"

class ScreenQueueTest : public TestRoot {
protected:
    ScreenQueue& Queue() { return Registry::Get<ScreenQueue>(); }
};

TEST_F(ScreenQueueTest, AFreshGameStartsWithNothingQueued) {
    // A message and a sound left from a previous game; ResetGameState must drop both and empty the
    // log.
    Queue().AddMessage("left over", MessageLine::kRed);
    Registry::Get<Game>().PlaySound(3);
    ResetGameState();
    EXPECT_TRUE(Queue().Pending().Empty());
    EXPECT_EQ(Queue().Log().Size(), 0u);
}

TEST_F(ScreenQueueTest, MessagesGoToTheLogTheDebugLogAndAskForTheirSound) {
    Registry::Get<DebugLog>().Open(kBuildString);
    const std::string longText(300, 'x');
    // The 300-character text is cut to kMaxMessage, and link 1004 is kept on the line.
    Queue().AddMessage(longText, MessageLine::kYellow, 1004);
    // Category 7 is unknown and falls back to green; the literal % must pass through unchanged.
    Queue().AddMessage("100% done", 7, 12);  // an unknown category shows green
    // Take hands back the batch and empties the pending requests, while the log keeps its lines.
    const ScreenBatch batch = Queue().Take();
    ASSERT_EQ(batch.messages.size(), 2u);
    EXPECT_EQ(batch.messages[0].text.size(), ScreenQueue::kMaxMessage);
    EXPECT_EQ(batch.messages[0].link, 1004);
    EXPECT_EQ(batch.messages[1].category, MessageLine::kGreen);
    // Each message queues a play request for sound 7, whatever its category or its third argument.
    EXPECT_EQ(batch.sounds, (std::vector<SoundRequest>{{SoundRequest::kPlay, 7}, {SoundRequest::kPlay, 7}}));
    EXPECT_TRUE(Queue().Pending().Empty()) << "taken";
    EXPECT_EQ(Queue().Log().Size(), 2u) << "the log keeps them";
    Registry::Get<DebugLog>().Close();
    // The log is closed before its file is read; the line carries a MESSAGE: prefix, and the % is
    // written as text.
    EXPECT_NE(ReadFile("debugdata/debug.txt").find("MESSAGE: 100% done"), std::string::npos);
}

TEST_F(ScreenQueueTest, TheLogKeepsOnlyTheNewestLines) {
    for (int i = 0; i < 250; ++i) Queue().AddMessage("line " + std::to_string(i), MessageLine::kGreen);
    const MessageLog& log = Queue().Log();
    ASSERT_EQ(log.Size(), MessageLog::kCapacity);
    EXPECT_EQ(log.Lines().front().text, "line 50");
    EXPECT_EQ(log.Last().text, "line 249");
    // The pending batch has its own caps, separate from the log's.
    EXPECT_LE(Queue().Pending().messages.size(), ScreenQueue::kMaxMessages);
    EXPECT_LE(Queue().Pending().sounds.size(), ScreenQueue::kMaxSounds);
}

TEST_F(ScreenQueueTest, DefaultAnswers) {
    struct Row {
        int type;
        int button;
    };
    // Each dialog type paired with the button answered when nobody clicks: tow for out of fuel,
    // end for a briefing, and close for the rest, including unknown type 22.
    const Row rows[] = {
        {DialogRequest::kOutOfFuel, DialogRequest::kAcceptTow},   {DialogRequest::kLandingBribe, DialogRequest::kClose},
        {DialogRequest::kHazardHold, DialogRequest::kClose},      {DialogRequest::kSmugglingHold, DialogRequest::kClose},
        {DialogRequest::kWageTalk, DialogRequest::kClose},        {DialogRequest::kCrewMessage, DialogRequest::kClose},
        {DialogRequest::kQuitGame, DialogRequest::kClose},        {DialogRequest::kBriefing, DialogRequest::kEndBriefing},
        {22, DialogRequest::kClose},
    };
    for (const Row& r : rows) {
        std::string ran;
        DialogRequest d;
        d.type = r.type;
        // Every button is offered, so each row also checks that only the default's handler ran.
        for (int button : {DialogRequest::kClose, DialogRequest::kAcceptTow, 5, 43, 44, DialogRequest::kEndBriefing})
            d.Offer(button, [&ran, button] { ran += std::to_string(button) + ";"; });
        EXPECT_EQ(d.AnswerByDefault(), r.button) << "type " << r.type;
        EXPECT_EQ(ran, std::to_string(r.button) + ";") << "type " << r.type;
    }

    // A request without its default button answers nothing.
    DialogRequest tow;
    tow.type = DialogRequest::kOutOfFuel;
    bool towed = false;
    tow.Offer(5, [&towed] { towed = true; });
    // Without its default button offered, the request answers -1 and runs no handler.
    EXPECT_EQ(tow.AnswerByDefault(), -1);
    EXPECT_FALSE(towed);
}

TEST_F(ScreenQueueTest, DrainingAnswersQuestionsAndTheQuestionsTheyRaise) {
    int asked = 0;
    DialogRequest first;
    first.type = DialogRequest::kOutOfFuel;
    // The handler asks a follow-up question of its own while the queue is being answered.
    first.Offer(DialogRequest::kAcceptTow, [this, &asked] {
        ++asked;
        DialogRequest followUp = DialogRequest::Notice(DialogRequest::kNotice, "towed");
        followUp.Offer(DialogRequest::kClose, [&asked] { ++asked; });
        Queue().Ask(std::move(followUp));
    });
    Queue().Ask(std::move(first));
    Queue().PlaySound(4);
    // Answering goes on until the follow-up raised inside a handler is answered too: asked reaches
    // 2, and the queued sound is gone as well.
    Queue().AnswerByDefault();
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(Queue().Pending().Empty());

    // A question that always asks itself again stops after a few rounds.
    std::function<void()> again;
    int rounds = 0;
    // Each answer asks the same question again, so draining must stop on its own; fewer than 20
    // rounds and an empty queue are expected.
    again = [this, &again, &rounds] {
        ++rounds;
        DialogRequest d = DialogRequest::Notice(DialogRequest::kNotice, "again");
        d.Offer(DialogRequest::kClose, again);
        Queue().Ask(std::move(d));
    };
    again();
    Queue().AnswerByDefault();
    EXPECT_LT(rounds, 20);
    EXPECT_TRUE(Queue().Pending().Empty());
}

TEST_F(ScreenQueueTest, CrewMessageTitles) {
    // Sender -1 gives the generic title, a sender with a name gives "Message from" plus that name,
    // and a sender without a name gives plain "Message".
    EXPECT_EQ(DialogRequest::CrewMessage("hi", -1, "").title, "Message for you:");
    EXPECT_EQ(DialogRequest::CrewMessage("hi", 4, "Ola Ren").title, "Message from Ola Ren");
    EXPECT_EQ(DialogRequest::CrewMessage("hi", 4, "").title, "Message");
    // The 600-character text is cut to kMaxText.
    EXPECT_EQ(DialogRequest::CrewMessage(std::string(600, 'y'), 4, "").text.size(), DialogRequest::kMaxText);
}
