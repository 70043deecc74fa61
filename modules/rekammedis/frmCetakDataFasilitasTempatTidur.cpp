/*
 * Fills the bed sheet from v_rl_1_3, one row per service line with a column for each bed class.
 * Cetak writes the header, counts the lines and then advances line number and sheet row together,
 * with two rows treated apart: one takes the isolation total instead of a service line, the other
 * is stepped over. The line number is what the queries compare with nourut, so the lines must be
 * numbered from 1 without gaps.
 */
#include "modules/rekammedis/frmCetakDataFasilitasTempatTidur.h"

#include "data/Koneksi.h"
#include "printing/compose/WorkbookValues.h"
#include "printing/output/XlsxWorkbook.h"

#include <QDate>

namespace {

constexpr int FirstLineRow = 14;
// The form's isolation line holds only the hospital's enabled isolation beds, in K.
constexpr int IsolationRow = 36;
constexpr int IsolationColumn = 11;
// A row of the form that no service line takes.
constexpr int RowLeftToTheForm = 43;

struct BedClass {
    int column;
    const char *singkatan;
};

// The last class shares column K with the isolation total; they do not collide because the
// isolation row gets no class figures.
constexpr BedClass BedClasses[] = {{6, "VVIP"}, {7, "VIP"}, {8, "I"}, {9, "II"}, {10, "III"}, {11, "Kelas Khusus"}};

const QString Beds = QStringLiteral("jmltt");

int serviceLineCount()
{
    // The inner join leaves out a line whose jenisproduk_m row is missing, which shortens the loop
    // in Cetak.
    return Koneksi::rowsOf(QStringLiteral("SELECT m.nourut, jp.jenisproduk AS jenispelayanan FROM masterrl_1_3_m m"
                                          " INNER JOIN jenisproduk_m jp ON jp.id = m.objectjenisproduk"
                                          " ORDER BY m.nourut"))
        .recordCount();
}

void writeIsolationBeds(XlsxWorkbook &sheet)
{
    const Recordset beds = Koneksi::rowsOf(QStringLiteral(
        "SELECT COALESCE(SUM(jmltt), 0) AS jmltt FROM v_rl_1_3 WHERE deskkelas = 'ISOLASI' AND statusenabled::int = 1"));
    WorkbookValues::writeCount(sheet, IsolationRow, IsolationColumn, beds.field(Beds));
}

// A line's number and name from its first row in the view (a line without one fails), and
// its beds of each class under that name.
void writeServiceLine(XlsxWorkbook &sheet, int row, int line, const Recordset &lineRows)
{
    const QVariant number = lineRows.field(QStringLiteral("nourut"));
    // Trimmed because the bed query below compares it with the trimmed name in the view; beds
    // under another name with the same nourut are not added.
    const QString name = lineRows.field(QStringLiteral("jenispelayanan")).toString().trimmed();
    WorkbookValues::writeCount(sheet, row, 1, number);
    sheet.setText(row, 2, name);
    for (const BedClass &bedClass : BedClasses) {
        // An aggregate without GROUP BY returns one row even when nothing matches, so a class
        // without beds gives 0 rather than no row.
        const Recordset beds = Koneksi::rowsOf(QStringLiteral("SELECT COALESCE(SUM(jmltt), 0) AS jmltt FROM v_rl_1_3"
                                                              " WHERE nourut = ? AND singkatan = ?"
                                                              " AND trim(jenispelayanan) = ?"),
                                               {line, QString::fromLatin1(bedClass.singkatan), name});
        WorkbookValues::writeCount(sheet, row, bedClass.column, beds.field(Beds));
    }
}

} // namespace

void frmCetakDataFasilitasTempatTidur::Cetak()
{
    fillWorkbook(QStringLiteral("1.3"), [](XlsxWorkbook &sheet) {
        const Recordset profile = Koneksi::rowsOf(QStringLiteral("SELECT * FROM profile_m ORDER BY id"));
        WorkbookValues::writeIdentity(sheet, 7, 4, profile.field(QStringLiteral("namalengkap")), QStringLiteral("0"));
        sheet.setText(8, 4, QDate::currentDate().toString(QStringLiteral("yyyy")));

        const int lines = serviceLineCount();
        int row = FirstLineRow;
        for (int line = 1; line <= lines; ++line, ++row) {
            const Recordset lineRows = Koneksi::rowsOf(
                QStringLiteral("SELECT * FROM v_rl_1_3 WHERE nourut = ? ORDER BY jenispelayanan, singkatan"), {line});
            if (row == IsolationRow) {
                writeIsolationBeds(sheet);
                continue;
            }
            if (row == RowLeftToTheForm)
                ++row;
            writeServiceLine(sheet, row, line, lineRows);
        }
    });
}
