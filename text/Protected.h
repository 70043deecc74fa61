#pragma once

#include "text/FailureLine.h"

#include <QString>
#include <exception>
#include <utility>

// Runs one step whose failure must not stop the steps after it (a dispatcher's
// statements, the router's, the tray window's start-up): the failure is written as a
// failure line (standard error and the request log) with what was being done, and the
// caller goes on. True when the step succeeded.
template <typename Step>
bool protectedStep(const QString &what, Step &&step)
{
    try {
        std::forward<Step>(step)();
        return true;
    } catch (const std::exception &error) {
        FailureLine::write(what + QStringLiteral(": ") + QString::fromStdString(error.what()));
    } catch (...) {
        FailureLine::write(what + QStringLiteral(": failed"));
    }
    return false;
}
