#include "data/RequestInProgress.h"

#include "data/DatabaseWait.h"

namespace {

int served = 0;

} // namespace

RequestInProgress::RequestInProgress()
{
    if (served == 0)
        DatabaseWait::beginRequest();
    ++served;
}

RequestInProgress::~RequestInProgress()
{
    --served;
}

bool RequestInProgress::any()
{
    return served > 0;
}
