#include "printing/engine/ReportFonts.h"

#include <QByteArray>
#include <QFile>
#include <QFontDatabase>
#include <QList>
#include <QMutex>

namespace {

// Debian's fonts-wine ships a Tahoma drawn to Tahoma's metrics, but outside the folders
// fontconfig searches; the program adds it to its own fonts so the system's stay as they are.
const char *const WineTahomaFiles[] = {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"};

// The font's bytes with the OS/2 table's "use typographic metrics" flag cleared. Windows
// spaces Tahoma's lines by its win ascent and descent (1.21 em); the file asks for its
// typographic ones (0.97 em), which would set lines a fifth closer than the layouts were
// drawn for and cut the tops of capitals with accents.
QByteArray withWindowsLineSpacing(QByteArray font)
{
    const auto be16 = [&](qsizetype at) { return (quint8(font[at]) << 8) | quint8(font[at + 1]); };
    const auto be32 = [&](qsizetype at) { return (quint32(be16(at)) << 16) | quint32(be16(at + 2)); };
    if (font.size() < 12)
        return font;
    const int tables = be16(4);
    for (int table = 0; table < tables && 12 + 16 * (table + 1) <= font.size(); ++table) {
        const qsizetype entry = 12 + 16 * table;
        if (font.mid(entry, 4) != "OS/2")
            continue;
        const qsizetype fsSelection = qsizetype(be32(entry + 8)) + 62;
        if (fsSelection + 1 < font.size())
            font[fsSelection + 1] = char(quint8(font[fsSelection + 1]) & ~0x80);
    }
    return font;
}

bool tahomaInstalled()
{
    static const bool installed = [] {
        if (QFontDatabase::hasFamily(QStringLiteral("Tahoma")))
            return true;
        bool added = false;
        for (const char *name : WineTahomaFiles) {
            QFile file{QString::fromLatin1(name)};
            if (file.open(QIODevice::ReadOnly))
                added = QFontDatabase::addApplicationFontFromData(withWindowsLineSpacing(file.readAll())) >= 0 || added;
        }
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
    // One font for each face, size and style, shared by the objects that print in it: the text
    // measure keeps its texts font by font and finds a font shared with its own at once, where
    // two equal fonts made apart compare field by field at every text.
    struct Made {
        QString family;
        double pointSize;
        bool bold, italic, underline;
        QFont font;
    };
    // Definitions name a few faces in a few sizes; past that a font is made anew each time.
    constexpr qsizetype MostShared = 256;
    static QMutex lock;
    static QList<Made> made;
    const QMutexLocker locked(&lock);
    for (const Made &font : std::as_const(made))
        if (font.pointSize == pointSize && font.bold == bold && font.italic == italic && font.underline == underline
            && font.family == family)
            return font.font;
    QFont font(installedFamily(family));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    // Unhinted outlines measure the same on the layout's measuring device, the PDF
    // writer and the printer.
    font.setHintingPreference(QFont::PreferNoHinting);
    if (made.size() < MostShared)
        made.append(Made{family, pointSize, bold, italic, underline, font});
    return font;
}
