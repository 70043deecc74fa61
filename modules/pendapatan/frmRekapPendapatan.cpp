#include "modules/pendapatan/frmRekapPendapatan.h"

#include "data/CountedReceipts.h"
#include "data/QueryBuilder.h"
#include "modules/pendapatan/RegistrationCount.h"
#include "printing/compose/ReportTexts.h"
#include "printing/compose/SignerBlock.h"
#include "printing/compose/SignerPositions.h"

namespace {

const QString RekapPendapatanLoadKey = QStringLiteral("RekapPenerimaan");

// The registrations' services, a row per price component (a service without one gives
// one row with empty component columns); the service and component keys last, for a
// stable order.
const QString RekapPendapatanComponentRows = QStringLiteral(
    "SELECT apd.objectruanganfk, ru.namaruangan, apd.objectpegawaifk, pg.namalengkap, pd.noregistrasi,"
    " kps.id AS kpsid,"
    " CASE WHEN pd.objectkelompokpasienlastfk = 1 THEN pd.noregistrasi END AS nonpj,"
    " CASE WHEN pd.objectkelompokpasienlastfk > 1 THEN pd.noregistrasi END AS jm,"
    " pp.hargajual AS hargapp, pp.jumlah AS jumlahpp, COALESCE(pp.hargadiscount, 0) AS diskonpp,"
    " kp.id AS kpid, ppd.komponenhargafk AS khid,"
    " ppd.hargajual AS hargappd, ppd.jumlah AS jumlahppd, COALESCE(ppd.hargadiscount, 0) AS diskonppd,"
    " pp.norec AS norec_pp, ppd.norec AS norec_ppd, %1"
    " FROM pasiendaftar_t pd"
    " LEFT JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec"
    " LEFT JOIN pelayananpasien_t pp ON pp.noregistrasifk = apd.norec"
    " LEFT JOIN pelayananpasiendetail_t ppd ON ppd.pelayananpasien = pp.norec"
    " LEFT JOIN pegawai_m pg ON pg.id = apd.objectpegawaifk"
    " LEFT JOIN ruangan_m ru ON ru.id = apd.objectruanganfk"
    " LEFT JOIN departemen_m dp ON dp.id = ru.objectdepartemenfk"
    " LEFT JOIN produk_m pr ON pr.id = pp.produkfk"
    " LEFT JOIN detailjenisproduk_m djp ON djp.id = pr.objectdetailjenisprodukfk"
    " LEFT JOIN jenisproduk_m jp ON jp.id = djp.objectjenisprodukfk"
    " LEFT JOIN kelompokproduk_m kp ON kp.id = jp.objectkelompokprodukfk"
    " LEFT JOIN pasien_m ps ON ps.id = pd.nocmfk"
    " LEFT JOIN kelompokpasien_m kps ON kps.id = pd.objectkelompokpasienlastfk");

// Every column of the rows, then the registration numbers the counts take (on the rows of
// the registration's counting visit) and the fee of each row (the component's, or the
// service's where it has no component) split by product group and by price component, as
// decimal text so the totals print to the last digit. The report groups by doctor and room
// as the rows come.
const QString Recap = QStringLiteral(
    "SELECT x.*, %2 AS pasien_nonpj, %3 AS pasien_jm,"
    " (CASE WHEN x.kpid = 26 THEN fee.biaya ELSE 0 END)::text AS konsul,"
    " (CASE WHEN x.kpid IN (1, 2, 3, 4, 8, 9, 10, 11, 13, 14) THEN fee.biaya ELSE 0 END)::text AS tindakan,"
    " (CASE WHEN x.kpid IN (1, 2, 3, 4, 8, 9, 10, 11, 13, 14, 26) THEN 0 ELSE fee.biaya END)::text AS produklain,"
    " (CASE WHEN x.khid = 35 THEN fee.biaya ELSE 0 END)::text AS jasamedis,"
    " (CASE WHEN x.khid = 25 THEN fee.biaya ELSE 0 END)::text AS jasaparamedis,"
    " (CASE WHEN x.khid = 38 THEN fee.biaya ELSE 0 END)::text AS jasasarana,"
    " (CASE WHEN x.khid IN (35, 25, 38) THEN 0 ELSE fee.biaya END)::text AS komponenlain,"
    " fee.biaya::text AS biaya"
    " FROM (%1) x"
    " CROSS JOIN LATERAL (SELECT COALESCE((x.hargappd - x.diskonppd) * x.jumlahppd,"
    " (x.hargapp - x.diskonpp) * x.jumlahpp, 0) AS biaya) fee"
    " ORDER BY x.namalengkap, x.objectpegawaifk, x.namaruangan, x.objectruanganfk, x.noregistrasi,"
    " x.norec_pp, x.norec_ppd");

// Its title is fixed: the employee signing in the Ravazevi installation's name holds no
// position of that name.
SignerBlock thirdSigner(const QString &PrintBy)
{
    const bool outpatient = PrintBy == QLatin1String("1");
    SignerBlock signer =
        outpatient ? SignerBlock::read(SignerBlock::Key::StructuralPosition, SignerPositions::OutpatientInstallationHead)
                   : SignerBlock::read(SignerBlock::Key::Employee, SignerPositions::RavazeviInstallationHeadEmployee);
    signer.title = outpatient ? QStringLiteral("Ka. Instalasi Rawat Jalan")
                              : QStringLiteral("Ka.Instalasi Eksekutif Ravazevi");
    return signer;
}

} // namespace

frmRekapPendapatan::frmRekapPendapatan() : ReportWindow(RekapPendapatanLoadKey) {}

void frmRekapPendapatan::CetakRekapPendapatan(const QString &, const QString &tglAwal, const QString &tglAkhir,
                                              const QString &idDepartemen, const QString &idRuangan,
                                              const QString &idDokter, const QString &PrintBy,
                                              const QString &idKelompok, const QString &NamaKasir)
{
    // A department or group that is no number ends the member here, before any query.
    QueryBuilder rows(RekapPendapatanComponentRows.arg(RegistrationCount::visitColumns()));
    rows.periodAsSent(QStringLiteral("pd.tglregistrasi"), tglAwal, tglAkhir)
        .where(QStringLiteral("djp.objectjenisprodukfk <> 97"))
        .where(CountedReceipts::serviceOfStandingBill())
        .filter(QStringLiteral("apd.objectpegawaifk = ?"), idDokter)
        .filter(QStringLiteral("apd.objectruanganfk = ?"), idRuangan)
        .filterByNumber(idKelompok, {{153, QStringLiteral("kps.id IN (1, 3, 5)")}}, QStringLiteral("kps.id = ?"))
        .filterByNumber(idDepartemen, {{16, QStringLiteral("ru.objectdepartemenfk IN (16, 17, 26)")}},
                        QStringLiteral("ru.objectdepartemenfk = ?"));

    ReportDesigner &report = newReport(QStringLiteral("crRekapPendapatan"));
    bindCommand(report,
                Recap.arg(rows.text(), RegistrationCount::onCountingVisit(QStringLiteral("x"), QStringLiteral("nonpj")),
                          RegistrationCount::onCountingVisit(QStringLiteral("x"), QStringLiteral("jm"))),
                rows.values());

    const SignerBlock first =
        SignerBlock::read(SignerBlock::Key::StructuralPosition, SignerPositions::FirstSigner);
    const SignerBlock second =
        SignerBlock::read(SignerBlock::Key::StructuralPosition, SignerPositions::SecondSigner);
    const SignerBlock third = thirdSigner(PrintBy);

    setTexts(report, {{QStringLiteral("txtNamaKasir"), NamaKasir},
                      {QStringLiteral("txtPeriode"), ReportTexts::PeriodAsSent(tglAwal, tglAkhir)}});
    first.showWithTitleOn(report, QStringLiteral("TtdPertama"));
    second.showWithTitleOn(report, QStringLiteral("TtdKedua"));
    third.showWithTitleOn(report, QStringLiteral("TtdKetiga"));

    preview();
}
