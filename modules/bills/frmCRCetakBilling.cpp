/*
 * Prints a bill read directly from the service tables instead of temp_billing_t. CetakBilling
 * wraps print in protectedStep; print first asks for the grand total, stops with a Failure if
 * there is none, then binds the lines and header and registers the handler that writes the total
 * in words. The line query and the total query share their joins and their line formula, so a
 * change to either has to stay in the shared constants to keep the lines and the total in step.
 */
#include "modules/bills/frmCRCetakBilling.h"

#include "data/Koneksi.h"
#include "data/PatientNameWithSex.h"
#include "modules/bills/BillWindow.h"
#include "printing/compose/ReportTexts.h"
#include "printing/engine/ValueFormat.h"
#include "text/Failure.h"
#include "text/Protected.h"

namespace {

const QString BillingPrinterKey = QStringLiteral("Billing");

// A line whose product has no type, or whose visit has no room, is on neither the bill
// nor its total.
const QString ServiceLines = QStringLiteral(
    " FROM pasiendaftar_t pd"
    " INNER JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec"
    " INNER JOIN pelayananpasien_t pp ON pp.noregistrasifk = apd.norec"
    " INNER JOIN produk_m pr ON pr.id = pp.produkfk"
    " INNER JOIN detailjenisproduk_m djp ON djp.id = pr.objectdetailjenisprodukfk"
    " INNER JOIN jenisproduk_m jp ON jp.id = djp.objectjenisprodukfk"
    " INNER JOIN pasien_m ps ON ps.id = pd.nocmfk"
    " INNER JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk"
    " INNER JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk"
    " INNER JOIN ruangan_m rt ON rt.id = apd.objectruanganfk"
    " LEFT JOIN kelas_m kl ON kl.id = pd.objectkelasfk"
    " LEFT JOIN pegawai_m pg ON pg.id = pd.objectpegawaifk"
    " LEFT JOIN pegawai_m dk ON dk.id = apd.objectpegawaifk"
    " LEFT JOIN rekanan_m rk ON rk.id = pd.objectrekananfk");

// The discount is per unit: 3 units at 10000 with a discount of 500 give 3 * 9500 = 28500. Without
// COALESCE a missing discount would make the line's total null, and SUM would leave that line out.
const QString LineTotal = QStringLiteral("pp.jumlah * (pp.hargajual - COALESCE(pp.hargadiscount, 0))");

// The bill groups its lines by product type.
const QString BillingLines = (QStringLiteral("SELECT pd.noregistrasi, ps.nocm, ") + PatientNameWithSex + QStringLiteral(
    " AS namapasienjk,"
    " ru.namaruangan, kl.namakelas, pg.namalengkap, pd.tglregistrasi, pd.tglpulang, rk.namarekanan,"
    " pp.tglpelayanan, rt.namaruangan AS \"ruanganTindakan\", pr.namaproduk, jp.jenisproduk,"
    " dk.namalengkap AS dokter, pp.jumlah::text AS jumlah, pp.hargajual::text AS hargajual,"
    " COALESCE(pp.hargadiscount, 0)::text AS diskon, (%1)::text AS total, km.namakamar"))
    .arg(LineTotal)
    + ServiceLines
    + QStringLiteral(" LEFT JOIN kamar_m km ON km.id = apd.objectkamarfk"
                     " WHERE pd.noregistrasi = ?"
                     " ORDER BY jp.jenisproduk, pp.tglpelayanan, pp.norec");

// The room table kamar_m is missing here because the line query only takes a name from it, through
// a left join that drops no line.
const QString GrandTotal =
    QStringLiteral("SELECT SUM(%1)::text AS total").arg(LineTotal) + ServiceLines
    + QStringLiteral(" WHERE pd.noregistrasi = ?");

const char *const BillingHeaderColumns[] = {"noregistrasi", "nocm", "namapasienjk", "namaruangan", "namakelas",
                                     "namalengkap", "tglregistrasi"};
// The line query reaches namakamar and namarekanan through left joins, so they are null where
// nothing matches.
const char *const BillingHeaderColumnsOrDash[] = {"namakamar", "tglpulang", "namarekanan"};

} // namespace

frmCRCetakBilling::frmCRCetakBilling() : ReportWindow(BillingPrinterKey) {}

// The copy count is accepted but not used.
void frmCRCetakBilling::CetakBilling(const QString &strNoregistrasi, qint16, const QString &view)
{
    protectedStep(QStringLiteral("crBilling, registration %1").arg(strNoregistrasi),
                  [&] { print(strNoregistrasi, view); });
}

// A Failure thrown in here ends the run inside protectedStep, before any output is started.
void frmCRCetakBilling::print(const QString &strNoregistrasi, const QString &view)
{
    ReportDesigner &bill = newReport(QStringLiteral("crBilling"));
    // A registration without a line has no total: there is no bill to print or show.
    const Recordset grandTotal = Koneksi::rowsOf(GrandTotal, {strNoregistrasi});
    // SUM without GROUP BY returns one row even when no line matches, with a null total, so the
    // test is for null and not for an empty result.
    if (grandTotal.field(QStringLiteral("total")).isNull())
        throw Failure(QStringLiteral("printer key %1: the registration has no service line").arg(BillingPrinterKey));
    bindCommand(bill, BillingLines, {strNoregistrasi});

    // The columns are bound by the same "hdr_" naming as in BillWindow, though this class does not
    // derive from it.
    const auto objects = bill.ReportObjects();
    for (const char *column : BillingHeaderColumns)
        objects.Item(QStringLiteral("hdr_") + QLatin1String(column))
            .SetUnboundFieldSource(QStringLiteral("{ado.%1}").arg(QLatin1String(column)));
    for (const char *column : BillingHeaderColumnsOrDash)
        objects.Item(QStringLiteral("hdr_") + QLatin1String(column))
            .SetUnboundFieldSource(BillWindow::orDashSource(QLatin1String(column)));
    // The words say the Total printed above them, cents included.
    bill.Sections().Item(QStringLiteral("Section11")).onFormat([&bill] {
        // Runs when Section11 is formatted and reads the GrandTotal object's value at that moment,
        // not the total queried above. It holds the report by reference, so the report has to live
        // as long as its sections are being formatted.
        const auto objects = bill.ReportObjects();
        objects.Item(QStringLiteral("txtTerbilang"))
            .SetText(ReportTexts::RupiahInWords(ValueFormat::amount(objects.Item(QStringLiteral("GrandTotal")).Value())));
    });
    printOrPreview(view, BillingPrinterKey);
}
