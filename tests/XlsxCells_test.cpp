/*
 * Exercises the writing of cell values straight into a worksheet's XML, on strings alone, without
 * a package or a file. The main test sets row data between a fixed head and tail, applies a map of
 * writes and compares the entire text, so a change outside the expected places fails it. The other
 * tests cover the Failure for XML that cannot be used and the translation between column numbers
 * and letters.
 */
#include "printing/output/XlsxCells.h"
#include "text/Failure.h"

#include <gtest/gtest.h>

namespace {

// The declaration, the extra namespaces and the mergeCells in the tail have nothing to do with the
// writes; they are here because they must come out exactly as they went in.
const QString Head = QStringLiteral(
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:x14ac=\"http://schemas.microsoft.com/office/spreadsheetml/2009/9/ac\" mc:Ignorable=\"x14ac\" "
    "xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\"><dimension ref=\"A1:C3\"/>");
const QString Tail = QStringLiteral("<mergeCells count=\"1\"><mergeCell ref=\"A1:C1\"/></mergeCells></worksheet>");

QString xlsxCellsSheet(const QString &sheetData)
{
    return Head + sheetData + Tail;
}

// Builds the map from row to column to value. If a cell is listed twice, the later value replaces
// the earlier.
XlsxCellWrites writes(std::initializer_list<std::tuple<int, int, QVariant>> cells)
{
    XlsxCellWrites all;
    for (const auto &[row, column, value] : cells)
        all[row][column] = value;
    return all;
}

} // namespace

TEST(XlsxCells, WritesCellsInPlaceAndLeavesEveryOtherByte)
{
    // The gaps are deliberate footing for the cases: B1, row 2 and A3 are absent, so writes to
    // them must be inserted between existing elements, in ascending order. Row 1 has a spans
    // attribute, which the expected texts drop once a cell is written in that row; a cell such as
    // AD1 would lie outside 1:3.
    const QString styledRows = QStringLiteral(
        "<sheetData><row r=\"1\" spans=\"1:3\" x14ac:dyDescent=\"0.25\"><c r=\"A1\" s=\"4\" t=\"s\"><v>0</v></c>"
        "<c r=\"C1\" s=\"2\"><f>SUM(A2:B2)</f><v>3</v></c></row>"
        "<row r=\"3\"><c r=\"B3\"><v>1</v></c></row></sheetData>");
    // A number written over A1 must lose t="s", or 12.5 would be taken as an index into the shared
    // strings. Texts are written inline, with xml:space="preserve" to keep the blanks at their
    // ends and with &, < and > escaped. Column 30 is AD, as 26 + 4. In the last case position
    // gives the address: the second cell of the first row counts as B1, the second row as row 2,
    // and only the cells written gain a reference.
    const struct {
        const char *what;
        QString sheetData;
        XlsxCellWrites cells;
        QString expected;
    } cases[] = {
        {"a number over a text keeps the style", styledRows, writes({{1, 1, 12.5}}),
         QStringLiteral("<sheetData><row r=\"1\" x14ac:dyDescent=\"0.25\"><c r=\"A1\" s=\"4\"><v>12.5</v></c>"
                        "<c r=\"C1\" s=\"2\"><f>SUM(A2:B2)</f><v>3</v></c></row>"
                        "<row r=\"3\"><c r=\"B3\"><v>1</v></c></row></sheetData>")},
        {"a text over a formula drops the formula", styledRows, writes({{1, 3, QStringLiteral(" 0123 & <é 医院> ")}}),
         QStringLiteral("<sheetData><row r=\"1\" x14ac:dyDescent=\"0.25\"><c r=\"A1\" s=\"4\" t=\"s\"><v>0</v></c>"
                        "<c r=\"C1\" s=\"2\" t=\"inlineStr\"><is><t xml:space=\"preserve\"> 0123 &amp; &lt;é 医院&gt; "
                        "</t></is></c></row><row r=\"3\"><c r=\"B3\"><v>1</v></c></row></sheetData>")},
        {"cells and rows the sheet lacks, in order", styledRows,
         writes({{1, 2, 7.0}, {1, 30, 8.0}, {2, 1, 9.0}, {3, 1, 10.0}, {5, 2, QStringLiteral("x")}}),
         QStringLiteral("<sheetData><row r=\"1\" x14ac:dyDescent=\"0.25\"><c r=\"A1\" s=\"4\" t=\"s\"><v>0</v></c>"
                        "<c r=\"B1\"><v>7</v></c><c r=\"C1\" s=\"2\"><f>SUM(A2:B2)</f><v>3</v></c>"
                        "<c r=\"AD1\"><v>8</v></c></row><row r=\"2\"><c r=\"A2\"><v>9</v></c></row>"
                        "<row r=\"3\"><c r=\"A3\"><v>10</v></c><c r=\"B3\"><v>1</v></c></row>"
                        "<row r=\"5\"><c r=\"B5\" t=\"inlineStr\"><is><t xml:space=\"preserve\">x</t></is></c></row>"
                        "</sheetData>")},
        {"an empty sheet", QStringLiteral("<sheetData/>"), writes({{2, 2, 1.0}}),
         QStringLiteral("<sheetData><row r=\"2\"><c r=\"B2\"><v>1</v></c></row></sheetData>")},
        {"an empty row and an empty cell", QStringLiteral("<sheetData><row r=\"4\" ht=\"20\"/><row r=\"6\"><c r=\"A6\" s=\"3\"/></row></sheetData>"),
         writes({{4, 1, 2.0}, {6, 1, 3.0}}),
         QStringLiteral("<sheetData><row r=\"4\" ht=\"20\"><c r=\"A4\"><v>2</v></c></row>"
                        "<row r=\"6\"><c r=\"A6\" s=\"3\"><v>3</v></c></row></sheetData>")},
        {"rows and cells without references count on from the last",
         QStringLiteral("<sheetData><row><c><v>1</v></c><c><v>2</v></c></row><row><c><v>3</v></c></row></sheetData>"),
         writes({{2, 1, 4.0}, {1, 2, 5.0}}),
         QStringLiteral("<sheetData><row><c><v>1</v></c><c r=\"B1\"><v>5</v></c></row>"
                        "<row><c r=\"A2\"><v>4</v></c></row></sheetData>")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(XlsxCells::apply(xlsxCellsSheet(c.sheetData), c.cells, QStringLiteral("xl/worksheets/sheet1.xml")).toStdString(),
                  xlsxCellsSheet(c.expected).toStdString());
    }
}

TEST(XlsxCells, NamesThePartItCannotRead)
{
    // The first text is not well-formed, its row being left open; the second is well-formed but
    // has no sheetData to write into.
    for (const QString &xml : {QStringLiteral("<worksheet><sheetData><row r=\"1\"></sheetData></worksheet>"),
                               QStringLiteral("<worksheet><cols/></worksheet>")}) {
        SCOPED_TRACE(xml.toStdString());
        try {
            // The part's name must come back at the start of the failure's description, so a
            // reader can tell which sheet is at fault.
            XlsxCells::apply(xml, writes({{1, 1, 1.0}}), QStringLiteral("xl/worksheets/sheet2.xml"));
            ADD_FAILURE() << "no failure";
        } catch (const Failure &failure) {
            EXPECT_TRUE(failure.description().startsWith(QStringLiteral("xl/worksheets/sheet2.xml: ")))
                << failure.what();
        }
    }
}

TEST(XlsxCells, ReferencesNameColumnsInLetters)
{
    // Column letters count without a zero: Z is 26 and AA is 27. AZ is 1 * 26 + 26 = 52, AAA is
    // 676 + 26 + 1 = 703, and XFD is 24 * 676 + 6 * 26 + 4 = 16384, the last column an xlsx sheet
    // can have. The cases sit on both sides of the steps from one letter to two and beyond.
    const struct {
        int row, column;
        const char *reference;
    } cases[] = {{1, 1, "A1"}, {7, 4, "D7"}, {10, 26, "Z10"}, {3, 27, "AA3"}, {2, 52, "AZ2"}, {1, 703, "AAA1"},
                 {1048576, 16384, "XFD1048576"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.reference);
        EXPECT_EQ(XlsxCells::reference(c.row, c.column).toStdString(), c.reference);
        // The way back takes the whole reference, so the row's digits after the letters must not
        // disturb the column.
        EXPECT_EQ(XlsxCells::columnOf(QString::fromLatin1(c.reference)), c.column);
    }
}
