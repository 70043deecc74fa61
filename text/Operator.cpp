/*
 * Keeps one process-wide pointer, which current() reads on each call, falling back to the headless
 * operator while it is null. install() takes no ownership, so the installed object must outlive
 * its use.
 */
#include "text/Operator.h"

namespace {
Operator *&installedOperator()
{
    static Operator *op = nullptr;
    return op;
}
} // namespace

Operator::Answer Operator::closedAnswer(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok: return Answer::Ok;
    case Buttons::OkCancel:
    case Buttons::YesNoCancel:
    case Buttons::RetryCancel: return Answer::Cancel;
    case Buttons::AbortRetryIgnore: return Answer::Abort;
    case Buttons::YesNo: return Answer::No;
    }
    return Answer::Cancel;
}

Operator &Operator::current()
{
    return installedOperator() ? *installedOperator() : headless();
}

void Operator::install(Operator *op)
{
    installedOperator() = op;
}
