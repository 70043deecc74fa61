/*
 * Counts the RequestInProgress objects alive, so that nested requests act as one: the first begins
 * the wait budget, the last calls the hook.
 */
#include "data/RequestInProgress.h"

#include "data/DatabaseWait.h"

namespace {

int served = 0;
void (*ended)() = nullptr;

} // namespace

RequestInProgress::RequestInProgress()
{
    if (served == 0)
        DatabaseWait::beginRequest();
    ++served;
}

RequestInProgress::~RequestInProgress()
{
    if (--served == 0 && ended)
        ended();
}

void RequestInProgress::whenEnded(void (*done)())
{
    ended = done;
}

bool RequestInProgress::any()
{
    return served > 0;
}
