/*
 * Fills the payment-method sheet, first the hospital's identity and then one row per method. Cetak
 * hands fillWorkbook a callback that counts the methods, walks down the sheet past the heading
 * rows and fills each row from one inpatient query and one query per visit view. The loop number
 * is also the nourut the queries look for, so the methods must be numbered from 1 without gaps.
 */
#include "modules/rekammedis/frmCetakCaraBayar.h"

#include "data/Koneksi.h"
#include "printing/compose/WorkbookValues.h"
#include "printing/output/XlsxWorkbook.h"

namespace {

constexpr int FirstMethodRow = 15;
// Rows of the form's own headings between the methods.
constexpr int HeadingRows[] = {17, 22};

struct VisitCount {
    int column;
    const char *view;
};

constexpr VisitCount VisitCounts[] = {
    {7, "v_rl_3_15_rj"}, {8, "v_rl_3_15_lab"}, {9, "v_rl_3_15_rad"}, {10, "v_rl_3_15_lain2"}};

const QString Count = QStringLiteral("jumlah");

void writeHeader(XlsxWorkbook &sheet)
{
    const Recordset profile = Koneksi::rowsOf(QStringLiteral("SELECT * FROM profile_m ORDER BY id"));
    WorkbookValues::writeIdentity(sheet, 7, 4, profile.field(QStringLiteral("kodeexternal")), QStringLiteral("0"));
    WorkbookValues::writeIdentity(sheet, 8, 4, profile.field(QStringLiteral("namalengkap")), QStringLiteral("0"));
}

int methodCount()
{
    // Only the number of distinct pairs is used, not their contents; Cetak takes it as the highest
    // nourut.
    return Koneksi::rowsOf(
               QStringLiteral("SELECT DISTINCT nourut, carabayar FROM v_masterrl_3_15 ORDER BY nourut, carabayar"))
        .recordCount();
}

// Stays that begin and end in the year: their number and their days of care.
void writeInpatients(XlsxWorkbook &sheet, int row, int method, const QString &tahun)
{
    // A stay from December into January counts in neither year. SUM over no rows is null, so
    // COALESCE turns it into 0.
    const Recordset stays =
        Koneksi::rowsOf(QStringLiteral("SELECT count(nocmfk) AS jumlah, COALESCE(SUM(lamadirawat), 0) AS lama"
                                       " FROM v_rl_3_15_ri WHERE nourut = ?"
                                       " AND to_char(tglmasuk, 'YYYY') = ? AND to_char(tglkeluar, 'YYYY') = ?"),
                        {method, tahun, tahun});
    WorkbookValues::writeCount(sheet, row, 5, stays.field(Count));
    WorkbookValues::writeCount(sheet, row, 6, stays.field(QStringLiteral("lama")));
}

void writeVisits(XlsxWorkbook &sheet, int row, int method, const QString &tahun)
{
    for (const VisitCount &visits : VisitCounts) {
        // A view name cannot be a bound parameter, so it is put into the text from the constant
        // table; method and year are bound.
        const Recordset counted = Koneksi::rowsOf(QStringLiteral("SELECT count(nocmfk) AS jumlah FROM %1"
                                                                 " WHERE nourut = ? AND to_char(tglmasuk, 'YYYY') = ?")
                                                      .arg(QLatin1String(visits.view)),
                                                  {method, tahun});
        WorkbookValues::writeCount(sheet, row, visits.column, counted.field(Count));
    }
}

} // namespace

void frmCetakCaraBayar::Cetak(const QString &tahun)
{
    fillWorkbook(QStringLiteral("3.15"), [&tahun](XlsxWorkbook &sheet) {
        writeHeader(sheet);
        const int methods = methodCount();
        int row = FirstMethodRow;
        for (int method = 1; method <= methods; ++method, ++row) {
            // Methods 1 and 2 take rows 15 and 16, method 3 moves from 17 to 18, and method 7 from
            // 22 to 23. The headings must stay in ascending order for adjacent ones to be passed.
            for (const int heading : HeadingRows)
                if (row == heading)
                    ++row;
            writeInpatients(sheet, row, method, tahun);
            writeVisits(sheet, row, method, tahun);
        }
    });
}
