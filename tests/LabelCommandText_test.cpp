/*
 * Pins the ZPL commands built from one row of label values. lines() sets the values into fixed
 * commands, fieldData() shows the escaping of a single value, and bytes() gives the encoded text
 * with its line ends. Whole lines are compared, because a control character that slips through
 * from a value could end its field or start a command.
 */
#include "printing/output/LabelCommandText.h"

#include <gtest/gtest.h>

namespace {

// The values follow the order of Row's members: noresep, tglresep, aturanpakai, keteranganpakai2,
// namaproduk, namapasien, tglLahir, keterangan. The label prints them in another order, with the
// patient above the product.
LabelCommandText::Row paracetamol()
{
    return {"RSP2312150001", "15-DEC-2023", "3x1", "Sesudah makan", "PARACETAMOL 500 MG TABLET",
            "SITI NURHALIZA BINTI ABDULLAH", "17-APR-1968", "Simpan di bawah 30 derajat C"};
}

TEST(LabelCommandText, WritesTheFourteenLinesOfALabel)
{
    const QStringList expected = {
        "^XA",
        "^FO20,20^IME:ELMB.GRF^FS",
        "^FO5,80^GB550,1,1^FS",
        "^CFA,20",
        "^FO10,90^FDNo Resep :RSP2312150001 Tgl Resep :15-DEC-2023^FS",
        "^CFA,21",
        "^FO70,120^FB400,3,0,C,0^FDSITI NURHALIZA BINTI ABDULLAH/17-APR-1968^FS",
        "^CFA,23",
        "^FO70,160^FB400,3,0,C,0^FD3x1/Sesudah makan^FS",
        "^CFA,20",
        "^FO10,230^FB250,3,0,C,0^FDPARACETAMOL 500 MG TABLET^FS",
        "^CFA,21",
        "^FO290,230^FB250,3,0,C,0^FDSimpan di bawah 30 derajat C^FS",
        "^XZ",
    };
    EXPECT_EQ(LabelCommandText::lines(paracetamol()), expected);
}

TEST(LabelCommandText, EmptyValuesLeaveTheirPlaceEmpty)
{
    // The captions and the slashes between two values belong to the commands and stay when the
    // values are empty; the number of lines stays fourteen too.
    const QStringList lines = LabelCommandText::lines(LabelCommandText::Row{});
    ASSERT_EQ(lines.size(), 14);
    EXPECT_EQ(lines[4], "^FO10,90^FDNo Resep : Tgl Resep :^FS");
    EXPECT_EQ(lines[6], "^FO70,120^FB400,3,0,C,0^FD/^FS");
    EXPECT_EQ(lines[8], "^FO70,160^FB400,3,0,C,0^FD/^FS");
    EXPECT_EQ(lines[10], "^FO10,230^FB250,3,0,C,0^FD^FS");
    EXPECT_EQ(lines[12], "^FO290,230^FB250,3,0,C,0^FD^FS");
}

TEST(LabelCommandText, HexEscapesAValueThatCouldEndItsFieldOrStartACommand)
{
    // A caret, a tilde or a control character puts ^FH before ^FD, which lets the printer read an
    // underscore and two hex digits as one byte. The caret is 0x5E, so A^B becomes A_5EB. In such
    // a field a plain underscore would start an escape itself and is written as _5F.
    const struct {
        QString value;
        QString field;
    } cases[] = {
        {"PARACETAMOL", "^FDPARACETAMOL"},
        {"A^B", "^FH^FDA_5EB"},
        {"A~B", "^FH^FDA_7EB"},
        {"^XZ", "^FH^FD_5EXZ"},
        {"~JA", "^FH^FD_7EJA"},
        // An underscore alone is no command; it is escaped only beside one.
        {"OBAT_KERAS", "^FDOBAT_KERAS"},
        {"OBAT_^", "^FH^FDOBAT_5F_5E"},
        {QString("A\tB"), "^FH^FDA_09B"},
        {QString("1\r\n2"), "^FH^FD1_0D_0A2"},
        {QString("X") + QChar(0x7f), "^FH^FDX_7F"},
        {QString(QChar(0)) + "Z", "^FH^FD_00Z"},
        {"~^_~", "^FH^FD_7E_5E_5F_7E"},
        {"CAFÉ ^", "^FH^FDCAFÉ _5E"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        EXPECT_EQ(LabelCommandText::fieldData(c.value), c.field);
    }
}

TEST(LabelCommandText, EscapesTheFieldOfEachValueThatNeedsIt)
{
    using Row = LabelCommandText::Row;
    // ^FH applies to the whole field, so two values in one field are escaped together. In the
    // tglresep case the tilde of ~15 also turns the underscore of R_1 into _5F, although that
    // value alone would stay as it is.
    const struct {
        const char *column;
        Row row;
        int line;
        const char *expected;
    } cases[] = {
        {"noresep", {"R^1", "15-DEC-2023"}, 4, "^FO10,90^FH^FDNo Resep :R_5E1 Tgl Resep :15-DEC-2023^FS"},
        {"tglresep", {"R_1", "~15"}, 4, "^FO10,90^FH^FDNo Resep :R_5F1 Tgl Resep :_7E15^FS"},
        {"namapasien", {{}, {}, {}, {}, {}, "ANI^FS^XZ", "01-JAN-2000"}, 6,
         "^FO70,120^FB400,3,0,C,0^FH^FDANI_5EFS_5EXZ/01-JAN-2000^FS"},
        {"tglLahir", {{}, {}, {}, {}, {}, "ANI", "~01"}, 6, "^FO70,120^FB400,3,0,C,0^FH^FDANI/_7E01^FS"},
        {"aturanpakai", {{}, {}, "3x1\r\n"}, 8, "^FO70,160^FB400,3,0,C,0^FH^FD3x1_0D_0A/^FS"},
        {"keteranganpakai2", {{}, {}, "3x1", "a_b^"}, 8, "^FO70,160^FB400,3,0,C,0^FH^FD3x1/a_5Fb_5E^FS"},
        {"namaproduk", {{}, {}, {}, {}, "OBAT ^ KERAS"}, 10, "^FO10,230^FB250,3,0,C,0^FH^FDOBAT _5E KERAS^FS"},
        {"keterangan", {{}, {}, {}, {}, {}, {}, {}, "~DG"}, 12, "^FO290,230^FB250,3,0,C,0^FH^FD_7EDG^FS"},
    };
    // The lines of an empty row serve as the base, as the cases leave their other values empty.
    const QStringList plain = LabelCommandText::lines(Row{});
    for (const auto &c : cases) {
        SCOPED_TRACE(c.column);
        QStringList expected = plain;
        expected[c.line] = QString::fromUtf8(c.expected);
        // Only the value's own line changes.
        EXPECT_EQ(LabelCommandText::lines(c.row), expected);
    }
}

TEST(LabelCommandText, SendsEachLineEndedByCrLfInWindows1252)
{
    LabelCommandText::Row row = paracetamol();
    // Windows-1252 has É as C9, the degree sign as B0 and the long dash as 97. It has no Ł and no
    // ≤, so each of these becomes a question mark.
    row.namapasien = QStringLiteral("RENÉ Ł");
    row.keterangan = QStringLiteral("Simpan ≤ 25 °C — kering");
    const QByteArray bytes = LabelCommandText::bytes(row);
    const QList<QByteArray> lines = bytes.split('\n');
    // Fourteen line ends split the bytes into fifteen parts, the last one empty. Splitting at the
    // line feed leaves the carriage return on each line.
    ASSERT_EQ(lines.size(), 15);
    EXPECT_EQ(lines.last(), QByteArray());
    for (int line = 0; line < 14; ++line)
        EXPECT_TRUE(lines[line].endsWith('\r')) << line;
    EXPECT_TRUE(bytes.startsWith("^XA\r\n^FO20,20^IME:ELMB.GRF^FS\r\n"));
    EXPECT_EQ(lines[6], QByteArray("^FO70,120^FB400,3,0,C,0^FDREN\xC9 ?/17-APR-1968^FS\r"));
    // The literal is split after \xB0 because the C that follows is a hex digit and would be read
    // as part of the escape.
    EXPECT_EQ(lines[12], QByteArray("^FO290,230^FB250,3,0,C,0^FDSimpan ? 25 \xB0" "C \x97 kering^FS\r"));
    EXPECT_TRUE(bytes.endsWith("^XZ\r\n"));
}

} // namespace
