#pragma once

#include "text/Operator.h"

#include <QDialog>
#include <exception>

// The save of a settings window. A save that fails is told to the operator, naming the
// file and the reason: the settings typed are not in effect, and the window stays open
// with them for another try. What was saved before the failure stays saved.
template <typename Save>
void saveSettings(const QDialog &window, Save &&save)
{
    try {
        save();
    } catch (const std::exception &error) {
        Operator::current().message({QStringLiteral("Setting tidak tersimpan.\n") + QString::fromStdString(error.what()),
                                     window.windowTitle(), Operator::Icon::Critical, Operator::Buttons::Ok});
    }
}
