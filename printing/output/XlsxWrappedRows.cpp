#include "printing/output/XlsxWrappedRows.h"

#include "printing/engine/TextMeasure.h"
#include "printing/output/XlsxCellStyles.h"
#include "text/Failure.h"

#include <QList>
#include <QRect>
#include <QXmlStreamReader>

#include <cmath>

namespace {

// Excel lays a column out at 7 pixels a unit of its width, 96 pixels an inch, and keeps
// 5 of them for the cell's margins and grid line; a row is 15 points a line of 11 pt.
constexpr double PixelsPerWidthUnit = 7;
constexpr double PointsPerPixel = 0.75;
constexpr double MarginPixels = 5;
constexpr double PointsPerLinePerPoint = 15.0 / 11.0;
constexpr double DefaultRowPoints = 15;
// A column of no width of its own: 9.14 units (8.43 digits and the padding), as openpyxl and
// Excel leave it.
constexpr double DefaultColumnPixels = 63;
constexpr double Tolerance = 0.01;

struct ColumnSpan {
    int first = 0, last = 0;
    double pixels = 0;
};

// What the sheet says of its geometry: the default row height, the columns' widths, the
// rows' own heights, the written cells' styles and the merged ranges.
struct Geometry {
    double defaultRowPoints = DefaultRowPoints;
    double defaultColumnPixels = DefaultColumnPixels;
    QList<ColumnSpan> columns;
    QMap<int, double> rowPoints;
    QMap<int, QMap<int, int>> styleOf;
    QList<QRect> merges; // x columns, y rows

    double columnPixels(int column) const
    {
        for (const ColumnSpan &span : columns)
            if (column >= span.first && column <= span.last)
                return span.pixels;
        return defaultColumnPixels;
    }
    double rowHeight(int row) const { return rowPoints.value(row, defaultRowPoints); }
};

QRect rangeOf(QStringView reference)
{
    const qsizetype colon = reference.indexOf(u':');
    const auto cell = [](QStringView part) {
        const int column = XlsxCells::columnOf(part);
        qsizetype digits = 0;
        while (digits < part.size() && part[digits].isLetter())
            ++digits;
        return QPoint(column, part.mid(digits).toInt());
    };
    const QPoint first = cell(colon < 0 ? reference : reference.left(colon));
    return QRect(first, colon < 0 ? first : cell(reference.mid(colon + 1)));
}

Geometry readGeometry(const QString &xml, const XlsxCellWrites &writes, const QString &partName)
{
    Geometry geometry;
    QXmlStreamReader reader(xml);
    int row = 0, column = 0;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = reader.name();
        const QXmlStreamAttributes attributes = reader.attributes();
        const auto number = [&](const char *attribute) {
            return attributes.value(QLatin1String(attribute)).toDouble();
        };
        if (name == u"sheetFormatPr") {
            if (number("defaultRowHeight") > 0)
                geometry.defaultRowPoints = number("defaultRowHeight");
            if (number("defaultColWidth") > 0)
                geometry.defaultColumnPixels = std::floor(number("defaultColWidth") * PixelsPerWidthUnit);
        } else if (name == u"col") {
            const bool hidden = attributes.value(QStringLiteral("hidden")) == u"1";
            geometry.columns.append({int(number("min")), int(number("max")),
                                     hidden ? 0 : std::floor(number("width") * PixelsPerWidthUnit)});
        } else if (name == u"row") {
            row = attributes.hasAttribute(QStringLiteral("r")) ? int(number("r")) : row + 1;
            column = 0;
            if (attributes.hasAttribute(QStringLiteral("ht")))
                geometry.rowPoints[row] = number("ht");
        } else if (name == u"c") {
            const QStringView r = attributes.value(QStringLiteral("r"));
            column = r.isEmpty() ? column + 1 : XlsxCells::columnOf(r);
            if (writes.value(row).contains(column))
                geometry.styleOf[row][column] = int(number("s"));
        } else if (name == u"mergeCell") {
            geometry.merges.append(rangeOf(attributes.value(QStringLiteral("ref"))));
        }
    }
    if (reader.hasError())
        throw Failure(QStringLiteral("%1: the sheet cannot be read: %2 (line %3)")
                          .arg(partName, reader.errorString())
                          .arg(reader.lineNumber()));
    return geometry;
}

// The wider of the font's and DejaVu Sans's: LibreOffice sets a font the machine lacks in
// DejaVu Sans, which the machine that fills the workbook may measure in another stand-in.
// Without kerning, which a spreadsheet program may not apply.
double points(const QString &text, const QFont &font)
{
    QFont plain = font;
    plain.setKerning(false);
    QFont widest = plain;
    widest.setFamily(QStringLiteral("DejaVu Sans"));
    return qMax(TextMeasure::width(text, plain), TextMeasure::width(text, widest)) * 72 / 25.4;
}

} // namespace

int XlsxWrappedRows::lines(const QString &text, const QFont &font, double roomPoints)
{
    const double space = points(QStringLiteral(" "), font);
    int count = 0;
    for (const QString &paragraph : text.split(u'\n')) {
        double used = -1; // nothing on the line yet
        ++count;
        for (const QString &word : paragraph.split(u' ', Qt::SkipEmptyParts)) {
            const double width = points(word, font);
            if (used >= 0 && used + space + width > roomPoints + Tolerance) {
                ++count;
                used = -1;
            }
            if (used < 0 && width > roomPoints + Tolerance) {
                // A word wider than the cell breaks where it reaches the edge.
                const int more = int(std::ceil(width / qMax(roomPoints, 1.0))) - 1;
                count += more;
                used = width - more * roomPoints;
            } else {
                used = used < 0 ? width : used + space + width;
            }
        }
    }
    return qMax(count, 1);
}

QMap<int, double> XlsxWrappedRows::heights(const QString &sheetXml, const XlsxCellStyles &styles,
                                          const XlsxCellWrites &writes, const QString &partName)
{
    const Geometry geometry = readGeometry(sheetXml, writes, partName);
    QMap<int, double> needed;
    for (auto row = writes.cbegin(); row != writes.cend(); ++row) {
        for (auto cell = row.value().cbegin(); cell != row.value().cend(); ++cell) {
            const QString text = cell.value().typeId() == QMetaType::Double ? QString() : cell.value().toString();
            const XlsxCellStyles::Style style = styles.style(geometry.styleOf.value(row.key()).value(cell.key()));
            if (text.trimmed().isEmpty() || !style.wraps)
                continue;
            QRect range(QPoint(cell.key(), row.key()), QPoint(cell.key(), row.key()));
            for (const QRect &merge : geometry.merges)
                if (merge.contains(range.topLeft()))
                    range = merge;
            if (range.topLeft() != QPoint(cell.key(), row.key()))
                continue; // a cell a merge covers shows nothing
            double pixels = 0;
            for (int column = range.left(); column <= range.right(); ++column)
                pixels += geometry.columnPixels(column);
            const double room = (pixels - MarginPixels) * PointsPerPixel;
            double height = lines(text, style.font, room) * style.font.pointSizeF() * PointsPerLinePerPoint;
            for (int other = range.top() + 1; other <= range.bottom(); ++other)
                height -= geometry.rowHeight(other);
            if (height > qMax(geometry.rowHeight(row.key()), needed.value(row.key())) + Tolerance)
                needed[row.key()] = std::ceil(height * 4) / 4;
        }
    }
    return needed;
}
