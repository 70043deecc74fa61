#pragma once

#include <QString>

class ReportDesigner;

// The program's build comment that receipts, proofs and bills print at their foot, so a
// printed page tells which build made it.
class BuildTag {
public:
    static QString text();
    // Each time section is laid out, its text object shows the build comment.
    static void onFormat(ReportDesigner &report, const QString &section, const QString &object);
};
