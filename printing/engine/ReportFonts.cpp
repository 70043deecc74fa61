#include "printing/engine/ReportFonts.h"

#include <QFile>
#include <QFontDatabase>

namespace {

// Debian's fonts-wine ships a Tahoma drawn to Tahoma's metrics, but outside the folders
// fontconfig searches; the program adds it to its own fonts so the system's stay as they are.
const char *const WineTahomaFiles[] = {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"};

bool tahomaInstalled()
{
    static const bool installed = [] {
        if (QFontDatabase::hasFamily(QStringLiteral("Tahoma")))
            return true;
        bool added = false;
        for (const char *file : WineTahomaFiles)
            if (QFile::exists(QLatin1String(file)))
                added = QFontDatabase::addApplicationFont(QLatin1String(file)) >= 0 || added;
        return added && QFontDatabase::hasFamily(QStringLiteral("Tahoma"));
    }();
    return installed;
}

} // namespace

QString ReportFonts::installedFamily(const QString &family)
{
    static const struct {
        const char *windows;
        const char *installed;
    } replacements[] = {
        {"Verdana", "DejaVu Sans"},
        {"Arial", "Liberation Sans"},
        {"Helvetica", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
    };
    if (family.compare(QLatin1String("Tahoma"), Qt::CaseInsensitive) == 0)
        return tahomaInstalled() ? QStringLiteral("Tahoma") : QStringLiteral("DejaVu Sans");
    for (const auto &replacement : replacements)
        if (family.compare(QLatin1String(replacement.windows), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(replacement.installed);
    return family;
}

QFont ReportFonts::font(const QString &family, double pointSize, bool bold, bool italic, bool underline)
{
    QFont font(installedFamily(family));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    // Unhinted outlines measure the same on the layout's measuring device, the PDF
    // writer and the printer.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}
