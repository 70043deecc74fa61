/*
 * Prints the rows that one run left in templaporanpasienpulang_t, picked by idlaporan alone. The
 * dates, patient type and user fill heading texts and filter nothing, so the caller has to pass
 * the values that belong to the run for the heading to match the rows.
 */
#include "modules/kasir/frmCRCetakLaporanPasienPulangTemp.h"

#include "printing/compose/PatientTypeText.h"
#include "printing/compose/ReportTexts.h"
#include "printing/engine/DateFormat.h"
#include "text/DateText.h"

namespace {

// Every column of the run; the amounts come first as the database's decimal text (the
// first of two columns of one name is the one a field shows), so totals are exact.
const QString Run = QStringLiteral(
    "SELECT t.totalresep::text AS totalresep, t.jumlahbiaya::text AS jumlahbiaya,"
    " t.jumlahdeposit::text AS jumlahdeposit, t.diskon::text AS diskon, t.totalppenjamin::text AS totalppenjamin,"
    " t.totalharusbayar::text AS totalharusbayar, t.pendapatanlainlain::text AS pendapatanlainlain, t.*"
    " FROM templaporanpasienpulang_t t WHERE t.idlappulang::text = ?"
    " ORDER BY t.nosep DESC, t.nodaftar, t.nobilling");

// Writes a sent date day first with hours and minutes, such as 01/03/2024 08:30.
QString pasienPulangTempMoment(const QString &dateText)
{
    return DateFormat::apply(DateTimeOfText(dateText), QStringLiteral("dd/MM/yyyy HH:mm"));
}

} // namespace

frmCRCetakLaporanPasienPulangTemp::frmCRCetakLaporanPasienPulangTemp()
    : ReportWindow(QStringLiteral("LaporanPasienPulang"))
{
}

// The unnamed parameters hold their places in the caller's nine arguments and have no effect here.
void frmCRCetakLaporanPasienPulangTemp::CetakLaporanPasienPulang(
    const QString &tglAwal, const QString &tglAkhir, const QString &idlaporan, const QString &, const QString &,
    const QString &strIdKelompokPasien, const QString &strIdPegawai, const QString &, const QString &view)
{
    ReportDesigner &report = newReport(QStringLiteral("crLaporanPasienPulang2"));
    // idlaporan fills the one placeholder. Run compares the key as text, so a malformed id finds
    // no rows where a cast to the column's own type could fail.
    bindCommand(report, Run, {idlaporan});

    const auto objects = report.ReportObjects();
    objects.Item(QStringLiteral("txtPeriode")).SetText(pasienPulangTempMoment(tglAwal) + QStringLiteral("  s/d  ") + pasienPulangTempMoment(tglAkhir));
    objects.Item(QStringLiteral("txtTipePasien")).SetText(PatientTypeText(strIdKelompokPasien));
    objects.Item(QStringLiteral("txtPrintedBy")).SetText(ReportTexts::PrintedByName(strIdPegawai));

    printOrPreview(view, QStringLiteral("LaporanPasienPulang"));
}
