#pragma once

#include <QString>
#include <cstdio>
#include <exception>
#include <utility>

// Runs one step whose failure must not stop the steps after it (a dispatcher's
// statements, the router's, the tray window's start-up): the failure is written to
// standard error with what was being done, and the caller goes on. True when the
// step succeeded.
template <typename Step>
bool protectedStep(const QString &what, Step &&step)
{
    try {
        std::forward<Step>(step)();
        return true;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s: %s\n", what.toLocal8Bit().constData(), error.what());
    } catch (...) {
        std::fprintf(stderr, "%s: failed\n", what.toLocal8Bit().constData());
    }
    std::fflush(stderr);
    return false;
}
