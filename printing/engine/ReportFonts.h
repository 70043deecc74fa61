#pragma once

#include <QFont>
#include <QString>

// The fonts definitions name, as this machine has them: the Windows faces the layouts
// were drawn with are replaced by their metric-compatible free faces, so a text takes
// the same room on every workstation.
class ReportFonts {
public:
    static QString installedFamily(const QString &family);
    static QFont font(const QString &family, double pointSize, bool bold, bool italic, bool underline);
};
