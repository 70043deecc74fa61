#pragma once

#include <QDialog>
#include <QFont>
#include <QSize>

// What both settings windows share: a fixed single border without minimise or maximise
// box, Tahoma 9.75 points, a fixed client area.
namespace SettingsWindowStyle {

inline void apply(QDialog &window, const QString &caption, const QSize &clientSize)
{
    window.setWindowTitle(caption);
    window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(9.75);
    window.setFont(font);
    window.setFixedSize(clientSize);
}

} // namespace SettingsWindowStyle
