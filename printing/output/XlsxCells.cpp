/*
 * Rewrites a sheet by splicing text rather than by serialising it anew. One pass over the XML
 * records where sheetData, its rows and its cells stand; the writes, sorted by their maps, are
 * then merged with those rows and cells in ascending order. Rows without writes are copied from
 * their recorded text, and what surrounds sheetData is taken straight from the source. The merge
 * expects the sheet's own rows and cells to ascend too.
 */
#include "printing/output/XlsxCells.h"

#include "text/Failure.h"

#include <QList>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

struct Cell {
    int column = 0;
    QString text;
    // Kept so that a replaced cell can hand on its style.
    QXmlStreamAttributes attributes;
};

struct Row {
    int number = 0;
    QString text;     // the whole row as written, for a row that gets no write
    QString startTag; // "<row ...>" without its closing "/>" or ">"
    QList<Cell> cells;
};

struct SheetData {
    qint64 start = -1; // the "<sheetData" of the part
    qint64 end = -1;   // just after "</sheetData>" or "<sheetData/>"
    QString startTag;
    QList<Row> rows;
};

// Fifteen significant digits hide binary rounding: 0.1 + 0.2 is written as 0.3. The decimal point
// does not depend on the locale.
QString numberText(double value)
{
    return QString::number(value, 'g', 15);
}

// The new cell: the old one's attributes but its type (and the value metadata that
// belonged to its old value), then the value.
QString writtenCell(int row, int column, const QVariant &value, const QXmlStreamAttributes &old)
{
    QString text;
    QXmlStreamWriter writer(&text);
    writer.writeStartElement(QStringLiteral("c"));
    writer.writeAttribute(QStringLiteral("r"), XlsxCells::reference(row, column));
    // The reference is written above, and a second "r" would make the XML malformed. The old type
    // must go because the new value decides it.
    for (const QXmlStreamAttribute &attribute : old) {
        const QStringView name = attribute.qualifiedName();
        if (name != u"r" && name != u"t" && name != u"cm" && name != u"vm")
            writer.writeAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
    }
    // Only a variant holding a double becomes a number; one of another type, an int included, is
    // written as its text.
    if (value.typeId() == QMetaType::Double) {
        writer.writeTextElement(QStringLiteral("v"), numberText(value.toDouble()));
    } else {
        // An inline string keeps the text in the cell itself, so the workbook's shared strings
        // need no change.
        writer.writeAttribute(QStringLiteral("t"), QStringLiteral("inlineStr"));
        writer.writeStartElement(QStringLiteral("is"));
        writer.writeStartElement(QStringLiteral("t"));
        // Without this, readers may drop spaces at the ends of the text.
        writer.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
        writer.writeCharacters(value.toString());
        writer.writeEndElement();
        writer.writeEndElement();
    }
    writer.writeEndElement();
    return text;
}

Failure unreadable(const QString &partName, const QXmlStreamReader &reader)
{
    return Failure(QStringLiteral("%1: the sheet cannot be read: %2 (line %3)")
                       .arg(partName, reader.errorString())
                       .arg(reader.lineNumber()));
}

// The rows and cells of the part's sheetData, each with the text it was written as.
SheetData readSheetData(const QString &xml, const QString &partName)
{
    SheetData data;
    QXmlStreamReader reader(xml);
    qint64 before = 0;
    Row *row = nullptr;
    qint64 rowStart = 0, cellStart = 0;
    int depth = 0, sheetDataDepth = -1;
    bool done = false;
    Cell cell;
    while (!reader.atEnd()) {
        // The offset before a token is read is where its text begins, and the offset after it is
        // where it ends; every recorded piece is cut between two such offsets.
        before = reader.characterOffset();
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            const QStringView name = reader.name();
            // Only the first sheetData counts, and the depth tests below accept just its direct
            // rows and their direct cells, so equal names nested deeper are ignored.
            if (!done && sheetDataDepth < 0 && name == u"sheetData") {
                sheetDataDepth = depth;
                data.start = before;
                data.startTag = xml.mid(before, reader.characterOffset() - before);
            } else if (sheetDataDepth >= 0 && depth == sheetDataDepth + 1 && name == u"row") {
                Row next;
                const QStringView r = reader.attributes().value(QStringLiteral("r"));
                // A row without a number follows the one before it: after row 5 comes 6, and the
                // first is 1. Cells without a reference are counted the same way.
                next.number = r.isEmpty() ? (data.rows.isEmpty() ? 1 : data.rows.last().number + 1) : r.toInt();
                next.startTag = xml.mid(before, reader.characterOffset() - before);
                data.rows.append(next);
                // Appending may move the list's storage, so the pointer is taken afresh after each
                // append and dropped at the row's end.
                row = &data.rows.last();
                rowStart = before;
            } else if (row && depth == sheetDataDepth + 2 && name == u"c") {
                const QStringView r = reader.attributes().value(QStringLiteral("r"));
                cell = Cell();
                cell.column = r.isEmpty() ? (row->cells.isEmpty() ? 1 : row->cells.last().column + 1)
                                          : XlsxCells::columnOf(r);
                cell.attributes = reader.attributes();
                cellStart = before;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            const QStringView name = reader.name();
            // The depth is lowered only after these tests, so an end tag is compared at the same
            // depth as its start tag.
            if (row && depth == sheetDataDepth + 2 && name == u"c") {
                cell.text = xml.mid(cellStart, reader.characterOffset() - cellStart);
                row->cells.append(cell);
            } else if (row && depth == sheetDataDepth + 1 && name == u"row") {
                row->text = xml.mid(rowStart, reader.characterOffset() - rowStart);
                row = nullptr;
            } else if (depth == sheetDataDepth && name == u"sheetData") {
                data.end = reader.characterOffset();
                sheetDataDepth = -1;
                done = true;
            }
            --depth;
        }
    }
    if (reader.hasError())
        throw unreadable(partName, reader);
    if (data.start < 0 || data.end < 0)
        throw Failure(QStringLiteral("%1: the sheet has no cell data").arg(partName));
    return data;
}

// "<row ...>" of a row that gets writes: its span of columns would no longer hold; a height
// it must grow to (0 for none) replaces its own.
QString openingOf(const Row *row, int number, double height)
{
    static const QRegularExpression spans(QStringLiteral("\\s+spans\\s*=\\s*(\"[^\"]*\"|'[^']*')"));
    // The leading space in the pattern keeps it from matching the tail of a longer attribute name.
    // Both attributes go together, since they are written again as a pair below.
    static const QRegularExpression ownHeight(
        QStringLiteral("\\s+(ht|customHeight)\\s*=\\s*(\"[^\"]*\"|'[^']*')"));
    QString tag = row ? row->startTag : QStringLiteral("<row r=\"%1\">").arg(number);
    tag.remove(spans);
    if (height > 0)
        tag.remove(ownHeight);
    // The tag still has its closing here. A self-closed row must be opened, because cells and an
    // end tag will follow.
    if (tag.endsWith(QLatin1String("/>")))
        tag.chop(2);
    else
        tag.chop(1);
    tag = tag.trimmed();
    if (height > 0)
        tag += QStringLiteral(" ht=\"%1\" customHeight=\"1\"").arg(numberText(height));
    return tag + u'>';
}

// Merges the row's cells with the writes by column. With cells in columns 1 and 3 and writes to 2
// and 3, cell 1 is copied, 2 is made without attributes, and 3 is replaced but keeps its
// attributes. A null row means the sheet has none of that number, so it consists of the writes
// alone.
QString writtenRow(const Row *row, int number, const QMap<int, QVariant> &writes, double height)
{
    QString text = openingOf(row, number, height);
    auto write = writes.cbegin();
    const QList<Cell> cells = row ? row->cells : QList<Cell>();
    for (const Cell &cell : cells) {
        for (; write != writes.cend() && write.key() < cell.column; ++write)
            text += writtenCell(number, write.key(), write.value(), {});
        if (write != writes.cend() && write.key() == cell.column) {
            text += writtenCell(number, cell.column, write.value(), cell.attributes);
            ++write;
        } else {
            text += cell.text;
        }
    }
    for (; write != writes.cend(); ++write)
        text += writtenCell(number, write.key(), write.value(), {});
    return text + QStringLiteral("</row>");
}

} // namespace

QString XlsxCells::apply(const QString &sheetXml, const XlsxCellWrites &writes, const QString &partName,
                         const QMap<int, double> &rowHeights)
{
    // Returns before parsing, so without writes the XML is not checked and heights alone change
    // nothing.
    if (writes.isEmpty())
        return sheetXml;
    const SheetData data = readSheetData(sheetXml, partName);

    QString opening = data.startTag;
    if (opening.endsWith(QLatin1String("/>"))) {
        opening.chop(2);
        opening = opening.trimmed() + u'>';
    }
    QString body;
    // The same merge by row: with rows 2 and 5 and writes to 3, 5 and 9, row 2 is copied, 3 made,
    // 5 rewritten and 9 added at the end. A row missing from rowHeights yields 0, which leaves its
    // height alone.
    auto write = writes.cbegin();
    for (const Row &row : data.rows) {
        for (; write != writes.cend() && write.key() < row.number; ++write)
            body += writtenRow(nullptr, write.key(), write.value(), rowHeights.value(write.key()));
        if (write != writes.cend() && write.key() == row.number) {
            body += writtenRow(&row, row.number, write.value(), rowHeights.value(row.number));
            ++write;
        } else {
            body += row.text;
        }
    }
    for (; write != writes.cend(); ++write)
        body += writtenRow(nullptr, write.key(), write.value(), rowHeights.value(write.key()));

    return sheetXml.left(data.start) + opening + body + QStringLiteral("</sheetData>") + sheetXml.mid(data.end);
}

QString XlsxCells::reference(int row, int column)
{
    QString letters;
    // Column letters have no zero digit, hence the n - 1. For 28, 27 % 26 = 1 gives B and 27 / 26
    // = 1 then gives A, making "AB".
    for (int n = column; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(u'A' + (n - 1) % 26));
    return letters + QString::number(row);
}

// The reverse of reference: "AB7" gives 1, then 1 * 26 + 2 = 28, and stops at the 7.
int XlsxCells::columnOf(QStringView reference)
{
    int column = 0;
    for (QChar c : reference) {
        if (c.isLetter())
            column = column * 26 + (c.toUpper().unicode() - u'A' + 1);
        else
            break;
    }
    return column;
}
