/*
 * One mutex guards the waiting and the answered documents together with a flag for each thread.
 * Each flag changes under the same lock as its list, so no wake-up is lost between finding a list
 * empty and going to sleep.
 */
#include "service/DocumentQueue.h"

#include <algorithm>
#include <utility>

bool DocumentQueue::add(Document document)
{
    const std::lock_guard lock(mutex_);
    // Equal places keep their order of adding: a 5 added to 3, 5, 8 goes just before the 8.
    const auto later = std::upper_bound(waiting_.begin(), waiting_.end(), document.firstBytes,
                                        [](quint64 place, const Document &waits) { return place < waits.firstBytes; });
    waiting_.insert(later, std::move(document));
    return !std::exchange(documentsAwake_, true);
}

std::optional<DocumentQueue::Document> DocumentQueue::next()
{
    const std::lock_guard lock(mutex_);
    if (waiting_.empty()) {
        documentsAwake_ = false;
        return std::nullopt;
    }
    Document document = std::move(waiting_.front());
    waiting_.pop_front();
    return document;
}

bool DocumentQueue::answer(Document document)
{
    const std::lock_guard lock(mutex_);
    answered_.push_back(std::move(document));
    // Clearing the flag lets only the first of several answers ask for a wake-up.
    return std::exchange(serverWaits_, false);
}

void DocumentQueue::takeAnswers(std::vector<Document> &answers, bool goingToWait)
{
    answers.clear();
    const std::lock_guard lock(mutex_);
    serverWaits_ = goingToWait;
    answers.swap(answered_);
}
