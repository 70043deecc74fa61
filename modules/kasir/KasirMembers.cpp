/*
 * Maps each "window.member" name to a lambda that unpacks the text arguments by position and calls
 * the print window. The window is looked up inside the lambda, so building the table fetches none;
 * that happens when the key is called. Names in DocumentsToCome get an entry of the same shape
 * that throws Failure, so a caller handles both sorts alike.
 */
#include "modules/kasir/KasirMembers.h"

#include "modules/kasir/frmCRCetakKuitansiPasien.h"
#include "modules/kasir/frmCRCetakLaporanPasienPulangTemp.h"
#include "modules/kasir/frmCRCetakKuitansiPasienV2.h"
#include "modules/kasir/frmCRKIP.h"
#include "modules/kasir/frmCRSuratTagihanDeposit.h"
#include "modules/kasir/frmCrPasienDalamPerawatan.h"
#include "modules/kasir/frmCrPenerimaanDeposit.h"
#include "modules/kasir/frmCetakKuitansiSbk.h"
#include "modules/kasir/frmKwitansiLayanan.h"
#include "text/Failure.h"

namespace {

// The itemised bills, the cashier's revenue and fee-for-service reports and the
// cashier's lists, deposit receipts and letter: each comes with its own module.
const char *const DocumentsToCome[] = {
    "frmCRCetakBilling.CetakBilling",
    "frmCRCetakRincianBiaya.CetakRincianBiaya",
    "frmCRCetakRincianBiaya_kelasdijamin.CetakRincianBiaya",
    "frmCRCetakRekapBiaya.CetakRincianBiaya",
    "frmCRCetakRekapBilling.CetakRincianBiaya",
    "frmCRCetakRincianBiayaBPJS.CetakRincianBiaya",
    "frmCRCetakRincianBiayaRanap.CetakRincianBiayaRanap",
    "frmCRCetakRincianBiayaObat.CetakRincianBiayaObat",
    "frmCRCetakRekapRincianBiaya.Cetak",
    "frmCRCetakLaporanPendapatanRuangan.CetakLaporanPendapatanRuangan",
    "frmCRCetakLaporanPendapatanRuanganDetail.CetakLaporanPendapatanRuanganDetail",
    "frmCRLaporanPenerimaan.CetakLaporanPenerimaan",
    "frmCRLaporanPenerimaanFFS.CetakLaporanPenerimaan",
    "frmCRLaporanPenerimaanRemun.CetakLaporanPenerimaan",
    "frmRekapPenerimaan.CetakRekapPenerimaan",
    "frmCRLaporanPendapatan.CetakLaporanPendapatan",
    "frmLaporanPendapatanPerDokter.CetakLaporanPendapatanPerDokter",
    "frmCRLaporanPendapatanFFS.CetakLaporanPendapatan",
    "frmCRLaporanPendapatanRemun.CetakLaporanPendapatan",
    "frmRekapPendapatan.CetakRekapPendapatan",
    "frmRekapPendapatanKeuangan.CetakRekapPendapatanKeuangan",
    "frmCRLaporanPenerimaanKasir.CetakLaporanPenerimaanKasir",
    "frmLaporanPenerimaanKasirPerusahaan.CetakLaporanPenerimaanKasirPerusahaan",
    "frmCRLaporanPendapatanAdminMaterai.CetakLaporan",
    "frmCRLaporanPenerimaanPertransaksi.CetakLaporanPenerimaanPertransaksi",
    "frmPenerimaanPertransaksiDetail.Cetak",
    "frmCRLaporanHarianKasBank.Cetak",
    "frmCRBeritaAcaraKasBank.Cetak",
    "frmCRLampiranBeritaAcaraKasBank.Cetak",
    "frmCRLaporanPenerimaanKasirApd.Cetak",
    "frmCRLaporanPenerimaanKasirLama.CetakLaporanPenerimaanKasirLama",
    "frmCRLaporanffsIGD.CetakLaporan",
    "frmCRRekapffsIGD.CetakLaporan",
    "frmCRLaporanffsRI.CetakLaporan",
    "frmCRRekapffsRI.CetakLaporan",
    "frmCRLaporanffsIBS.CetakLaporan",
    "frmLaporanffsIBSAnes.CetakLaporan",
    "frmLaporanffsIBSAsist.CetakLaporan",
    "frmCRRekapffsIBS.CetakLaporan",
    "frmRekapffsIBSAnes.CetakLaporan",
    "frmRekapffsIBSAsist.CetakLaporan",
    "frmCRLaporanffsPenunjang.CetakLaporan",
    "frmCRRekapffsPenunjang.CetakLaporan",
    "frmCRLaporanffsPenunjangRad.CetakLaporan",
    "frmCRRekapffsPenunjangRad.CetakLaporan",
    "frmLaporanffsRJ.CetakLaporan",
    "frmRekapffsRJ.CetakLaporan",
    "frmLaporanRavazeviFfs.CetakLaporan",
    "frmRekapRavazeviffs.CetakLaporan",
};

} // namespace

// Returns the table by value, so a caller may replace entries in its own copy without affecting
// another's.
KasirMembers::Table KasirMembers::program()
{
    // The lambdas index the list directly and do not check its length: the caller must pass at
    // least as many texts as the highest index used, nine for those that reach a[8].
    Table members = {
        {QStringLiteral("frmCRCetakKuitansiPasien.CetakUlangJenisKuitansi"),
         [](QStringList &a) {
             // toShort gives 0 for a text that is no number or lies outside -32768 to 32767, and
             // raises no error: "2" becomes 2, "40000" becomes 0. This receipt ignores the count,
             // so a bad one does not change what it prints.
             ReportWindow::instance<frmCRCetakKuitansiPasien>().CetakUlangJenisKuitansi(a[0], a[1].toShort(), a[2]);
         }},
        {QStringLiteral("frmCRCetakKuitansiPasienV2.CetakUlangJenisKuitansi"),
         [](QStringList &a) {
             // a[3] binds to the STD reference, which is why the lambda takes a non-const list:
             // when a total receipt empties STD, the caller's fourth text is emptied too, and a
             // later call with the same list sees it empty.
             ReportWindow::instance<frmCRCetakKuitansiPasienV2>().CetakUlangJenisKuitansi(a[0], a[1].toShort(), a[2],
                                                                                         a[3], a[4]);
         }},
        {QStringLiteral("frmCRCetakLaporanPasienPulangTemp.CetakLaporanPasienPulang"),
         [](QStringList &a) {
             // The report uses a[2] to pick its rows and a[0] and a[1] for the heading; a[3], a[4]
             // and a[7] are passed to keep the positions but have no effect there.
             ReportWindow::instance<frmCRCetakLaporanPasienPulangTemp>().CetakLaporanPasienPulang(
                 a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]);
         }},
        {QStringLiteral("frmCRSuratTagihanDeposit.Cetak"),
         [](QStringList &a) { ReportWindow::instance<frmCRSuratTagihanDeposit>().Cetak(a[0], a[1], a[2], a[3]); }},
        {QStringLiteral("frmCRKIP.CetakKIP"),
         [](QStringList &a) { ReportWindow::instance<frmCRKIP>().CetakKIP(a[0], a[1].toShort(), a[2], a[3]); }},
        {QStringLiteral("frmCetakKuitansiSbk.CetakUlangJenisKuitansi"),
         [](QStringList &a) {
             ReportWindow::instance<frmCetakKuitansiSbk>().CetakUlangJenisKuitansi(a[0], a[1].toShort(), a[2], a[3],
                                                                                  a[4]);
         }},
        {QStringLiteral("frmCrPasienDalamPerawatan.Cetak"),
         [](QStringList &a) {
             ReportWindow::instance<frmCrPasienDalamPerawatan>().Cetak(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7],
                                                                       a[8]);
         }},
        {QStringLiteral("frmCrPenerimaanDeposit.Cetak"),
         [](QStringList &a) {
             ReportWindow::instance<frmCrPenerimaanDeposit>().Cetak(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]);
         }},
        {QStringLiteral("frmKwitansiLayanan.Cetak"),
         [](QStringList &a) { ReportWindow::instance<frmKwitansiLayanan>().Cetak(a[0], a[1], a[2], a[3], a[4]); }},
    };
    // Runs after the initializer and assigns through operator[], so a name that also stands above
    // would have its working entry replaced by the throwing one. When a document gets its module,
    // its name has to leave DocumentsToCome.
    for (const char *name : DocumentsToCome) {
        const QString member = QString::fromLatin1(name);
        // member is captured by value because the loop's string is gone by the time the entry is
        // called.
        members[member] = [member](QStringList &) {
            // Thrown at the call and not while the table is built, so one unavailable document
            // does not keep the others from working. The message begins with the key, as in
            // "frmCRCetakBilling.CetakBilling: the document is not available yet".
            throw Failure(QStringLiteral("%1: the document is not available yet").arg(member));
        };
    }
    return members;
}
