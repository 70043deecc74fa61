#include "service/DocumentQueue.h"

#include <gtest/gtest.h>

namespace {

DocumentQueue::Document document(quint64 firstBytes)
{
    DocumentQueue::Document made;
    made.firstBytes = firstBytes;
    return made;
}

std::vector<quint64> firstBytesOf(const std::vector<DocumentQueue::Document> &documents)
{
    std::vector<quint64> places;
    for (const DocumentQueue::Document &each : documents)
        places.push_back(each.firstBytes);
    return places;
}

} // namespace

// The documents' thread is woken for the first document only, runs those that wait in
// the order of their first bytes, and is woken again only after it found none left.
TEST(DocumentQueue, WakesTheDocumentsThreadOnceUntilItRanDry)
{
    DocumentQueue queue;
    EXPECT_TRUE(queue.add(document(5)));
    EXPECT_FALSE(queue.add(document(3)));
    EXPECT_FALSE(queue.add(document(4)));
    std::vector<quint64> ran;
    while (std::optional<DocumentQueue::Document> next = queue.next()) {
        ran.push_back(next->firstBytes);
        // A document added while the thread still runs the others needs no wake-up.
        if (ran.size() == 1)
            EXPECT_FALSE(queue.add(document(6)));
    }
    EXPECT_EQ(ran, (std::vector<quint64>{3, 4, 5, 6}));
    EXPECT_TRUE(queue.add(document(7)));
}

// An answer wakes the server's thread only while it waits for events: during its turn,
// the answers join those it takes before it waits again; the first that comes once it
// waits wakes it, and only the first.
TEST(DocumentQueue, WakesTheServersThreadForAnswersOnlyWhileItWaits)
{
    DocumentQueue queue;
    std::vector<DocumentQueue::Document> taken;
    EXPECT_FALSE(queue.answer(document(1)));
    queue.takeAnswers(taken, true);
    EXPECT_EQ(firstBytesOf(taken), std::vector<quint64>{1});
    EXPECT_TRUE(queue.answer(document(2)));
    EXPECT_FALSE(queue.answer(document(3)));
    queue.takeAnswers(taken, false);
    EXPECT_EQ(firstBytesOf(taken), (std::vector<quint64>{2, 3}));
    EXPECT_FALSE(queue.answer(document(4)));
    queue.takeAnswers(taken, true);
    EXPECT_EQ(firstBytesOf(taken), std::vector<quint64>{4});
    queue.takeAnswers(taken, true);
    EXPECT_TRUE(taken.empty());
    EXPECT_TRUE(queue.answer(document(5)));
}
