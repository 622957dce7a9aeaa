// The screen's end of the queue: questions wait, bounded, newest kept.
#include <gtest/gtest.h>

#include "business/ScreenQueue.h"
#include "gui/ScreenInbox.h"
#include "platform/Registry.h"
#include "support/TestRoot.h"

class ScreenInboxTest : public TestRoot {};

TEST_F(ScreenInboxTest, QuestionsWaitAndTheOldestGiveWay) {
    ScreenQueue& queue = Registry::Get<ScreenQueue>();
    ScreenInbox& inbox = Registry::Get<ScreenInbox>();
    const int total = static_cast<int>(ScreenInbox::kMaxDialogs) + 3;
    for (int i = 0; i < total; ++i) {
        queue.Ask(DialogRequest::Notice(DialogRequest::kNotice, "notice " + std::to_string(i)));
        queue.PlaySound(4);  // no sound manager in this test: dropped quietly
        inbox.TakeFromRules();
    }
    EXPECT_TRUE(queue.Pending().Empty());
    ASSERT_EQ(inbox.Dialogs().size(), ScreenInbox::kMaxDialogs);
    EXPECT_EQ(inbox.Dialogs().front().text, "notice 3");
    EXPECT_EQ(inbox.Dialogs().back().text, "notice " + std::to_string(total - 1));
    inbox.Clear();
    EXPECT_TRUE(inbox.Dialogs().empty());
}
