/*
 * Prints or previews a queue ticket from two lookups: the queue entry by prescription number, then
 * the registration by its own number. The report is made only once the queue entry is found; the
 * registration's rows feed it, and the queue number is set as text. If either lookup comes back
 * empty, the window is unloaded and a Failure is thrown. Printing from the preview is a separate
 * path that works on the report already shown and stores the printer's name for later previews.
 */
#include "modules/labels/frmCetakAntrianFarmasi.h"

#include "data/FirstAddress.h"
#include "data/Koneksi.h"
#include "data/PreviewPrinterSetting.h"
#include "printing/output/ReportPrintJob.h"
#include "printing/shell/BusyPointer.h"
#include "text/Failure.h"
#include "text/Protected.h"

#include <QComboBox>

namespace {

// The newest entry, as the labels of the prescription show it.
const QString QueueQuery = QStringLiteral(
    "SELECT noantri, jenis, tglresep, noresep FROM antrianapotik_t WHERE noresep = ?"
    " ORDER BY tglresep DESC NULLS LAST, norec DESC LIMIT 1");

// One ticket per registration: its first visit, the patient's first address and the
// first reservation of its number, each by record key.
const QString AntrianFarmasiPatientQuery = QStringLiteral(
    "SELECT pd.noregistrasi, ps.nocm, ps.tgllahir, ps.namapasien, pd.tglregistrasi, jk.reportdisplay AS jk,"
    " ap.alamatlengkap, ap.mobilephone2, ru.namaruangan AS ruanganPeriksa, pp.namalengkap AS namadokter,"
    " kp.kelompokpasien, apdp.noantrian, pd.statuspasien, apr.noreservasi, apr.tanggalreservasi"
    " FROM pasiendaftar_t pd"
    " INNER JOIN pasien_m ps ON pd.nocmfk = ps.id")
    + FirstAddress::join(QStringLiteral("ap"))
    + QStringLiteral(
    " INNER JOIN jeniskelamin_m jk ON ps.objectjeniskelaminfk = jk.id"
    " INNER JOIN ruangan_m ru ON pd.objectruanganlastfk = ru.id"
    " LEFT JOIN pegawai_m pp ON pd.objectpegawaifk = pp.id"
    " INNER JOIN kelompokpasien_m kp ON pd.objectkelompokpasienlastfk = kp.id"
    " INNER JOIN LATERAL (SELECT v.noantrian FROM antrianpasiendiperiksa_t v WHERE v.noregistrasifk = pd.norec"
    " ORDER BY v.norec LIMIT 1) apdp ON true"
    " LEFT JOIN LATERAL (SELECT r.noreservasi, r.tanggalreservasi FROM antrianpasienregistrasi_t r"
    " WHERE r.noreservasi = pd.statusschedule ORDER BY r.norec LIMIT 1) apr ON true"
    " WHERE pd.noregistrasi = ?"
    " ORDER BY pd.norec LIMIT 1");

} // namespace

void frmCetakAntrianFarmasi::cetakBuktiAntrianFarmasi(const QString &strNorec, const QString &strNoregis,
                                                     const QString &view)
{
    setPrepared();
    const BusyPointer busy;
    // Turns the separators back so that the number can match noresep: "A\12" is looked up as
    // "A/12".
    const QString prescription = QString(strNorec).replace(u'\\', u'/');
    const Recordset queue = Koneksi::rowsOf(QueueQuery, {prescription});
    // This is tested before newReport, so a prescription without an entry costs no report; unload
    // has to precede the throw, which leaves the method at once.
    if (queue.eof()) {
        unload();
        throw Failure(QStringLiteral("no queue entry for prescription \"%1\"").arg(prescription),
                      Failure::InvalidArgument);
    }
    ReportDesigner &report = newReport(QStringLiteral("Cr_cetakBuktiAntrianFarmasi"));
    bindCommand(report, AntrianFarmasiPatientQuery, {strNoregis});
    // The rows can be counted only after bindCommand. The query's inner joins need a visit, so a
    // registration without one ends here as well.
    if (report.Database().rows().rowCount() == 0) {
        unload();
        throw Failure(QStringLiteral("no registration numbered \"%1\"").arg(strNoregis), Failure::InvalidArgument);
    }
    const QString number = queue.field(QStringLiteral("jenis")).toString() + u'-' +
                           queue.field(QStringLiteral("noantri")).toString();
    // The queue number is not a column of the report's query, so it is written into a text object.
    // Blanks go after the parts are joined: jenis "B " and noantri 7 give "B -7", shown as "B-7".
    setTexts(report, {{QStringLiteral("txtNoAntrian"), QString(number).remove(u' ')}});
    printOrPreview(view, QStringLiteral("AntrianFarmasi"));
}

QString frmCetakAntrianFarmasi::loadPrinterName() const
{
    return PreviewPrinterSetting::read();
}

void frmCetakAntrianFarmasi::cmdCetak_Click()
{
    if (!printerChosen() || !isPrepared())
        return;
    // One reading of the combo box serves both uses below, so the name stored is the name printed
    // on.
    const QString printer = cboPrinter->currentText();
    protectedStep(QStringLiteral("report window: print"), [&] {
        ReportDesigner *report = shownReport();
        // This return leaves the lambda only; nothing is printed and no printer name is stored.
        if (!report)
            return;
        report->SelectPrinter(QStringLiteral("winspool"), printer, QStringLiteral("Ne00:"));
        ReportPrintJob::PrintOut(*report);
        // Written last, so an exception from selecting the printer or from printing leaves the
        // stored name as it was.
        PreviewPrinterSetting::write(printer);
    });
}
