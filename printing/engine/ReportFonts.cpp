#include "printing/engine/ReportFonts.h"

QString ReportFonts::installedFamily(const QString &family)
{
    static const struct {
        const char *windows;
        const char *installed;
    } replacements[] = {
        {"Tahoma", "DejaVu Sans"},
        {"Verdana", "DejaVu Sans"},
        {"Arial", "Liberation Sans"},
        {"Helvetica", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
    };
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
