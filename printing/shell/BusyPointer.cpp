#include "printing/shell/BusyPointer.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

BusyPointer::BusyPointer()
{
    // A console application (a unit test) has no pointer to set.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        set_ = true;
    }
}

BusyPointer::~BusyPointer()
{
    if (set_)
        QGuiApplication::restoreOverrideCursor();
}
