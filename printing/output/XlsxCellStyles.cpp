/*
 * Reads the styles part in one pass: the entries of "fonts" are gathered first, and each "xf" of
 * "cellXfs" then becomes a style by looking up its font among them. This relies on the format
 * placing fonts before cellXfs. Lookups outside either list fall back to the first entry, then to
 * the default font.
 */
#include "printing/output/XlsxCellStyles.h"

#include "text/Failure.h"

#include <QXmlStreamReader>

namespace {

// The format's own default font, for a styles part that names none.
QFont defaultFont()
{
    QFont font(QStringLiteral("Calibri"));
    font.setPointSizeF(11);
    return font;
}

} // namespace

XlsxCellStyles::XlsxCellStyles(const QString &stylesXml, const QString &partName)
{
    QList<QFont> fonts;
    QXmlStreamReader reader(stylesXml);
    QString list; // "fonts" or "cellXfs" while inside one of them
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        const QStringView name = reader.name();
        // Outside both lists the name is empty and matches no element, so fonts and xf elements
        // elsewhere in the part are passed over.
        if (token == QXmlStreamReader::EndElement && name == list) {
            list.clear();
        } else if (token != QXmlStreamReader::StartElement) {
            continue;
        } else if (name == u"fonts" || name == u"cellXfs") {
            list = name.toString();
        } else if (list == u"fonts" && name == u"font") {
            // The child elements that follow override this default one by one; a missing or zero
            // size leaves 11 points.
            fonts.append(defaultFont());
        } else if (list == u"fonts" && !fonts.isEmpty()) {
            const QStringView value = reader.attributes().value(QStringLiteral("val"));
            // For b and i the element alone means on, so only a val other than "1" or "true" turns
            // them off.
            if (name == u"sz" && value.toDouble() > 0)
                fonts.last().setPointSizeF(value.toDouble());
            else if (name == u"name" && !value.isEmpty())
                fonts.last().setFamily(value.toString());
            else if (name == u"b")
                fonts.last().setBold(value.isEmpty() || value == u"1" || value == u"true");
            else if (name == u"i")
                fonts.last().setItalic(value.isEmpty() || value == u"1" || value == u"true");
        } else if (list == u"cellXfs" && name == u"xf") {
            // A missing fontId reads as 0, the first font.
            const int font = reader.attributes().value(QStringLiteral("fontId")).toInt();
            styles_.append({font >= 0 && font < fonts.size() ? fonts.at(font) : fonts.value(0, defaultFont()), false});
        } else if (list == u"cellXfs" && name == u"alignment" && !styles_.isEmpty()) {
            const QStringView wrap = reader.attributes().value(QStringLiteral("wrapText"));
            styles_.last().wraps = wrap == u"1" || wrap == u"true";
        }
    }
    if (reader.hasError())
        throw Failure(QStringLiteral("%1: the styles cannot be read: %2 (line %3)")
                          .arg(partName, reader.errorString())
                          .arg(reader.lineNumber()));
}

XlsxCellStyles::Style XlsxCellStyles::style(int index) const
{
    if (index >= 0 && index < styles_.size())
        return styles_.at(index);
    return styles_.value(0, {defaultFont(), false});
}
