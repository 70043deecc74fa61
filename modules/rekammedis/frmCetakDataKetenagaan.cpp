/*
 * Fills the staff sheet block by block: each view lists the qualifications, and each qualification
 * gets one row with a count of men and a count of women from pegawai_m. The work is cut into
 * nested steps run through leftOutOnFailure, namely the header, each block and each single count.
 * A failure therefore costs only the smallest step around it, and the rows after it keep their
 * places.
 */
#include "modules/rekammedis/frmCetakDataKetenagaan.h"

#include "data/Koneksi.h"
#include "printing/compose/WorkbookValues.h"
#include "printing/output/XlsxWorkbook.h"
#include "text/FailureLine.h"

#include <exception>

namespace {

// qualification is the column of the view whose value is compared with the staff member's
// objectkualifikasijurusanfk. The first block has rows 15 to 56 before the next one starts at 57.
struct Block {
    const char *view;
    const char *qualification;
    int firstRow;
};

// A block's rows follow its view's own order, which is the form's; a view of more
// qualifications than its block has rows runs on into the rows below.
constexpr Block Blocks[] = {
    {"v_tenagakesehatanmedis", "id", 15},
    {"v_tenagakesehatankeperawatan", "id", 57},
    {"v_tenagakesehatanfarmasi", "kdkualifikasijurusan", 71},
    {"v_tenagakesehatanmasyarakat", "id", 83},
    {"v_tenagakesehatangizi", "id", 98},
    {"v_tenagakesehatanterapifisik", "id", 110},
    {"v_tenagakesehatanteknisi", "id", 119},
    {"v_tenaganonkesehatandoktoral", "id", 145},
    {"v_tenaganonkesehatanpascasarjana", "id", 163},
    {"v_tenaganonkesehatansarjana", "id", 177},
    {"v_tenaganonkesehatansarjanamuda", "id", 190},
    {"v_tenaganonkesehatansmu", "id", 203},
};

constexpr int MenColumn = 6;
constexpr int WomenColumn = 7;
// Values of objectjeniskelaminfk; staff with another value or none appear in neither column.
constexpr int Men = 1;
constexpr int Women = 2;

// The form shows the user no failure: a step that fails is left out, said on standard
// error, and the fill goes on with the next one.
template <typename Step>
void leftOutOnFailure(const QString &what, Step step)
{
    // Only exceptions derived from std::exception are held back here; others leave the fill.
    try {
        step();
    } catch (const std::exception &failure) {
        // Both texts go in with one arg call, so a percent sign followed by a digit in the failure
        // message is not taken for a place marker.
        FailureLine::write(QStringLiteral("Formulir RL 2: %1 left out: %2").arg(what, QString::fromStdString(failure.what())));
    }
}

void dataKetenagaanWriteHeader(XlsxWorkbook &sheet)
{
    const Recordset profile =
        Koneksi::rowsOf(QStringLiteral("SELECT kdprofile, namalengkap FROM profile_m WHERE id = 1"));
    sheet.setText(7, 3, profile.field(QStringLiteral("kdprofile")).toString());
    sheet.setText(8, 3, profile.field(QStringLiteral("namalengkap")).toString());
}

// Staff of status 3 of one sex with the qualification, compared as text.
void writeStaffCount(XlsxWorkbook &sheet, int row, int column, int sex, const QString &qualification)
{
    // The key is cast to text because the qualification arrives as a string, whichever column its
    // view supplied.
    const Recordset staff = Koneksi::rowsOf(QStringLiteral("SELECT count(id) AS jumlah FROM pegawai_m"
                                                           " WHERE objectjeniskelaminfk = ?"
                                                           " AND objectstatuspegawaifk = 3"
                                                           " AND objectkualifikasijurusanfk::text = ?"),
                                            {sex, qualification});
    WorkbookValues::writeCount(sheet, row, column, staff.field(QStringLiteral("jumlah")));
}

void writeBlock(XlsxWorkbook &sheet, const Block &block)
{
    const QString field = QString::fromLatin1(block.qualification);
    // Column and view names cannot be bound parameters, so they come from the Blocks table. If
    // this query fails, the whole block is left out.
    Recordset qualifications =
        Koneksi::rowsOf(QStringLiteral("SELECT %1 FROM %2").arg(field, QLatin1String(block.view)));
    int row = block.firstRow;
    // The row advances with the record even when a count failed, so the next qualification still
    // lands in its own row.
    for (qualifications.moveFirst(); !qualifications.eof(); qualifications.moveNext(), ++row) {
        const QString qualification = qualifications.field(field).toString();
        const QString place = QStringLiteral("%1 row %2").arg(QLatin1String(block.view)).arg(row);
        // Men and women are separate steps, so that one failed count does not lose the other.
        leftOutOnFailure(place + QStringLiteral(" men"),
                         [&] { writeStaffCount(sheet, row, MenColumn, Men, qualification); });
        leftOutOnFailure(place + QStringLiteral(" women"),
                         [&] { writeStaffCount(sheet, row, WomenColumn, Women, qualification); });
    }
}

} // namespace

void frmCetakDataKetenagaan::Cetak()
{
    // The callback keeps back the failures of its own steps; FailureShown::StandardError is passed
    // for the fill as a whole.
    fillWorkbook(
        QStringLiteral("2"),
        [](XlsxWorkbook &sheet) {
            leftOutOnFailure(QStringLiteral("the hospital profile"), [&] { dataKetenagaanWriteHeader(sheet); });
            for (const Block &block : Blocks)
                leftOutOnFailure(QString::fromLatin1(block.view), [&] { writeBlock(sheet, block); });
        },
        FailureShown::StandardError);
}
