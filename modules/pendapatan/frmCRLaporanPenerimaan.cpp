#include "modules/pendapatan/frmCRLaporanPenerimaan.h"

#include "data/Koneksi.h"
#include "data/QueryBuilder.h"
#include "data/RevenueColumns.h"
#include "modules/pendapatan/ReceiptJoins.h"
#include "modules/pendapatan/TakingsSummary.h"
#include "printing/shell/ReportTexts.h"

namespace {

const QString PrinterKey = QStringLiteral("LaporanPenerimaan");

// The receipt's room is renamed so that the fields named after objectruanganfk and
// namaruangan find the visit's room.
const QString Lines = QStringLiteral(
    "SELECT sp.tglstruk, pg2.id, pg2.namalengkap AS kasir, apd.objectruanganfk, ru.namaruangan,"
    " apd.objectpegawaifk, pg.namalengkap, ps.nocm, UPPER(ps.namapasien) AS namapasien, %1,"
    " sbmc.objectcarabayarfk, sbm.objectruanganfk AS objectruanganpenerimaanfk,"
    " ru2.namaruangan AS namaruanganpenerimaan, pd.noregistrasi,"
    " CASE WHEN cb.id = 1 THEN '-' ELSE 'v' END AS cc,"
    " CASE WHEN pd.objectkelompokpasienlastfk = 1 THEN '-' ELSE 'v' END AS pj"
    " FROM strukpelayanan_t sp"
    " INNER JOIN pelayananpasien_t pp ON pp.strukfk = sp.norec"
    " LEFT JOIN strukbuktipenerimaan_t sbm ON sp.nosbmlastfk = sbm.norec"
    "%2"
    " LEFT JOIN loginuser_s lu ON lu.id = sbm.objectpegawaipenerimafk"
    " LEFT JOIN pegawai_m pg2 ON pg2.id = lu.objectpegawaifk"
    " LEFT JOIN ruangan_m ru2 ON ru2.id = sbm.objectruanganfk"
    " INNER JOIN antrianpasiendiperiksa_t apd ON apd.norec = pp.noregistrasifk"
    " INNER JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk"
    " INNER JOIN pegawai_m pg ON pg.id = apd.objectpegawaifk"
    " INNER JOIN ruangan_m ru ON ru.id = apd.objectruanganfk"
    " INNER JOIN produk_m pr ON pr.id = pp.produkfk"
    " INNER JOIN detailjenisproduk_m djp ON djp.id = pr.objectdetailjenisprodukfk"
    " INNER JOIN jenisproduk_m jp ON jp.id = djp.objectjenisprodukfk"
    " INNER JOIN kelompokproduk_m kp ON kp.id = jp.objectkelompokprodukfk"
    " INNER JOIN pasien_m ps ON ps.id = sp.nocmfk");

// A line per bill and visit; the report groups by cashier as the rows come.
const QString LinesTail = QStringLiteral(
    "GROUP BY sp.norec, apd.norec, sp.tglstruk, pg2.id, pg2.namalengkap, apd.objectruanganfk, ru.namaruangan,"
    " apd.objectpegawaifk, pg.namalengkap, ps.nocm, ps.namapasien, sbmc.objectcarabayarfk, cb.id,"
    " sbm.objectruanganfk, ru2.namaruangan, pd.noregistrasi, pd.objectkelompokpasienlastfk"
    " ORDER BY pg2.namalengkap, pg2.id, pd.noregistrasi, sp.tglstruk, sp.norec, ru.namaruangan, apd.norec");

// One row per bill, so a bill of a registration of several visits counts once.
const QString Bills = QStringLiteral(
    "SELECT pd.tglregistrasi,"
    " (CASE WHEN cb.id = 1 AND pd.objectkelompokpasienlastfk = 1 THEN sp.totalharusdibayar ELSE 0 END)::text AS P_CH,"
    " (CASE WHEN cb.id > 1 AND pd.objectkelompokpasienlastfk = 1 THEN sp.totalharusdibayar ELSE 0 END)::text AS P_KK,"
    " (CASE WHEN pd.objectkelompokpasienlastfk > 1"
    " THEN COALESCE(sp.totalprekanan, 0) + COALESCE(sp.totalharusdibayar, 0) ELSE 0 END)::text AS P_JM,"
    " (%2)::text AS M_jasa, (%3)::text AS Pr_Jasa"
    " FROM strukpelayanan_t sp"
    " LEFT JOIN strukbuktipenerimaan_t sbm ON sp.nosbmlastfk = sbm.norec"
    "%1"
    " INNER JOIN pasiendaftar_t pd ON pd.norec = sp.noregistrasifk");

QString componentOfBill(int component)
{
    return QStringLiteral("SELECT SUM((ppd.hargajual - COALESCE(ppd.hargadiscount, 0)) * ppd.jumlah)"
                          " FROM pelayananpasiendetail_t ppd WHERE ppd.strukfk = sp.norec AND ppd.komponenhargafk = %1")
        .arg(component);
}

// A bill counts when a visit of its registration passes the doctor and room filters.
const QString VisitOfBill = QStringLiteral(
    "SELECT 1 FROM antrianpasiendiperiksa_t apd"
    " INNER JOIN pegawai_m pg ON pg.id = apd.objectpegawaifk"
    " INNER JOIN ruangan_m ru ON ru.id = apd.objectruanganfk");

// Every cashier's bills of the period: the cashier value does not narrow the summary.
TakingsSummary summaryOf(const QString &tglAwal, const QString &tglAkhir, const QString &idRuangan,
                         const QString &idDokter)
{
    QueryBuilder visit(VisitOfBill);
    visit.where(QStringLiteral("apd.noregistrasifk = sp.noregistrasifk"))
        .filter(QStringLiteral("apd.objectpegawaifk = ?"), idDokter)
        .filter(QStringLiteral("apd.objectruanganfk = ?"), idRuangan);
    QueryBuilder bills(Bills.arg(ReceiptJoins::paymentMethod(), componentOfBill(35), componentOfBill(25)));
    bills.periodAsSent(QStringLiteral("sp.tglstruk"), tglAwal, tglAkhir)
        .where(QStringLiteral("sp.statusenabled IS NULL"))
        .where(QStringLiteral("EXISTS (%1)").arg(visit.text()), visit.values())
        .tail(QStringLiteral("ORDER BY sp.norec"));
    Koneksi::OpenRecordset3(bills.text(), bills.values());

    TakingsSummary summary;
    Recordset &rows = Koneksi::rsKoneksi3;
    for (; !rows.eof(); rows.moveNext()) {
        const QDateTime registered = rows.field(QStringLiteral("tglregistrasi")).toDateTime();
        summary.cash += TakingsSummary::amountOf(rows.field(QStringLiteral("P_CH")));
        summary.otherMethods += TakingsSummary::amountOf(rows.field(QStringLiteral("P_KK")));
        summary.guarantors += TakingsSummary::amountOf(rows.field(QStringLiteral("P_JM")));
        summary.medicalFee.add(TakingsSummary::amountOf(rows.field(QStringLiteral("M_jasa"))), registered);
        summary.paramedicFee.add(TakingsSummary::amountOf(rows.field(QStringLiteral("Pr_Jasa"))), registered);
    }
    return summary;
}

} // namespace

frmCRLaporanPenerimaan::frmCRLaporanPenerimaan() : ReportWindow(PrinterKey) {}

void frmCRLaporanPenerimaan::CetakLaporanPenerimaan(const QString &idKasir, const QString &tglAwal,
                                                    const QString &tglAkhir, const QString &idRuangan,
                                                    const QString &idDokter, const QString &NamaKasir,
                                                    const QString &view)
{
    ReportDesigner &report = newReport(QStringLiteral("crLaporanPenerimaan"));
    const TakingsSummary summary = summaryOf(tglAwal, tglAkhir, idRuangan, idDokter);

    QueryBuilder lines(Lines.arg(RevenueColumns::amounts(), ReceiptJoins::paymentMethod()));
    lines.periodAsSent(QStringLiteral("sp.tglstruk"), tglAwal, tglAkhir)
        .where(QStringLiteral("sp.statusenabled IS NULL"))
        .filter(QStringLiteral("apd.objectruanganfk = ?"), idRuangan)
        .filter(QStringLiteral("apd.objectpegawaifk = ?"), idDokter)
        .filter(QStringLiteral("pg2.id = ?"), idKasir)
        .tail(LinesTail);
    bindCommand(report, lines.text(), lines.values());

    setTexts(report, {{QStringLiteral("txtNamaKasir"), NamaKasir},
                      {QStringLiteral("txtPeriode"), ReportTexts::PeriodAsSent(tglAwal, tglAkhir)}});
    bindFields(report, {QStringLiteral("kasir"), QStringLiteral("namaruangan"), QStringLiteral("namalengkap"),
                        QStringLiteral("nocm"), QStringLiteral("noregistrasi"), QStringLiteral("namapasien"),
                        QStringLiteral("karcis"), QStringLiteral("embos"), QStringLiteral("konsul"),
                        QStringLiteral("tindakan"), QStringLiteral("diskon"), QStringLiteral("cc"),
                        QStringLiteral("pj")});
    summary.showOn(report, QStringLiteral("Ringkasan"));

    printOrPreview(view, PrinterKey);
}
