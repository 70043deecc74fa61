#include "data/RequestInProgress.h"

namespace {

int served = 0;

} // namespace

RequestInProgress::RequestInProgress()
{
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
