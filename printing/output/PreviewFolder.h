#pragma once

#include <QDateTime>
#include <QString>

// The folder "preview" at the root of the program's drive, where the previews made
// without a screen go. A preview is for the moment, and a year's register can be 22 MB:
// those older than a day go at start, and the folder keeps the newest MaxKept.
namespace PreviewFolder {

constexpr int MaxKept = 200;

QString path();
// Removes the previews older than a day before now, then all but the newest MaxKept.
void tidy(const QDateTime &now = QDateTime::currentDateTime());
// Removes all but the newest MaxKept previews.
void keepNewest();

} // namespace PreviewFolder
