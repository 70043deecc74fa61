/*
 * Builds one SQL query for laboratory services and prints it through a single report definition.
 * head() supplies the columns and joins, Cetak adds the conditions and the tail supplies the
 * grouping, so the three have to agree on table aliases and columns. The care setting derived from
 * idDepartemen is used twice, first to narrow the query and then to choose the heading. The query
 * is bound before the texts and fields are set, and printing or previewing comes last.
 */
#include "modules/laporanpelayanan/frmCrRekapHarianPemeriksaanLaborat.h"

#include "data/QueryBuilder.h"
#include "modules/laporanpelayanan/CareSetting.h"

namespace {

// The sum of one kind of fee component of the service row; NULL when it has none.
QString feeSum(int component, const char *name)
{
    // The CASE has no ELSE, so detail rows of other components add NULL, which SUM skips. With
    // component 35 at 50000 x 1 and 20000 x 2, jasamedis is 90000.
    return QStringLiteral("SUM(CASE WHEN ppd.komponenhargafk = %1 THEN ppd.hargajual * ppd.jumlah END) AS %2")
        .arg(component)
        .arg(QLatin1String(name));
}

QString head()
{
    // The join to the detail table repeats a service row once per fee component, and the tail's
    // GROUP BY folds the copies together. subtotal uses the service row's own price and quantity
    // outside any SUM, so 100000 x 2 stays 200000 even with four components. ru is the examining
    // room; dp comes through ru2, the registration's last room.
    return QStringLiteral("SELECT pd.noregistrasi, pp.tglpelayanan, dp.namadepartemen, ru.namaruangan,"
                          " kps.kelompokpasien, pr.id, pr.namaproduk, pp.hargajual, pp.jumlah,"
                          " pp.hargajual * pp.jumlah AS subtotal, COALESCE(pp.hargadiscount, 0) AS diskon,"
                          " 0 AS unitcost, ")
        + QStringList{feeSum(38, "jasasarana"), feeSum(35, "jasamedis"), feeSum(25, "jasaparamedis"),
                      feeSum(30, "jasaumum")}
              .join(QStringLiteral(", "))
        + QStringLiteral(" FROM pasiendaftar_t pd"
                         " LEFT JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec"
                         " LEFT JOIN pelayananpasien_t pp ON pp.noregistrasifk = apd.norec"
                         " LEFT JOIN pelayananpasiendetail_t ppd ON ppd.pelayananpasien = pp.norec"
                         " LEFT JOIN ruangan_m ru ON ru.id = apd.objectruanganfk"
                         " LEFT JOIN ruangan_m ru2 ON ru2.id = pd.objectruanganlastfk"
                         " LEFT JOIN departemen_m dp ON dp.id = ru2.objectdepartemenfk"
                         " LEFT JOIN produk_m pr ON pr.id = pp.produkfk"
                         " LEFT JOIN detailjenisproduk_m djp ON djp.id = pr.objectdetailjenisprodukfk"
                         " LEFT JOIN kelompokpasien_m kps ON kps.id = pd.objectkelompokpasienlastfk"
                         " LEFT JOIN strukpelayanan_t sp ON sp.norec = pp.strukfk");
}

// One line per service row: two rows alike in every printed column stay two lines, each
// with its own fee components. Rows of one moment keep one order on every print.
const QString RekapHarianPemeriksaanLaboratTail = QStringLiteral(
    "GROUP BY pp.norec, pd.noregistrasi, pp.tglpelayanan, dp.namadepartemen, ru.namaruangan, kps.kelompokpasien,"
    " pr.id, pr.namaproduk, pp.hargajual, pp.jumlah, pp.hargadiscount"
    " ORDER BY pp.tglpelayanan, pp.norec");

} // namespace

frmCrRekapHarianPemeriksaanLaborat::frmCrRekapHarianPemeriksaanLaborat()
    : ReportWindow(QStringLiteral("LaporanPenerimaan"))
{
}

void frmCrRekapHarianPemeriksaanLaborat::Cetak(const QString &tglAwal, const QString &tglAkhir,
                                               const QString &idDepartemen, const QString &idRuangan,
                                               const QString &idKelompok, const QString &NamaKasir,
                                               const QString &view)
{
    const CareSetting setting = CareSettingOf(idDepartemen);

    // A comparison with NULL is not true, so the conditions on pr, djp and the service time drop
    // rows without a match in spite of the LEFT JOINs. The IS NULL test works the other way and
    // also keeps services that have no strukpelayanan_t row.
    QueryBuilder query(head());
    query.where(QStringLiteral("pr.objectdepartemenfk = 3"))
        .periodAsSent(QStringLiteral("pp.tglpelayanan"), tglAwal, tglAkhir)
        .where(QStringLiteral("sp.statusenabled IS NULL"))
        .where(QStringLiteral("djp.objectjenisprodukfk <> 97"))
        .filter(QStringLiteral("ru.id = ?"), idRuangan)
        .filter(QStringLiteral("kps.id = ?"), idKelompok);
    // The setting is that of the registration's last room, not of the examining room: a patient
    // last placed in department 16 counts as inpatient for earlier examinations too. A
    // registration without a department fails both this test and the next.
    if (setting == CareSetting::Outpatient)
        query.where(QStringLiteral("dp.id <> 16"));
    if (setting == CareSetting::Inpatient)
        query.where(QStringLiteral("dp.id = 16"));
    // GROUP BY and ORDER BY must follow the last condition. A plain column added to head() also
    // has to be added to the tail's GROUP BY.
    query.tail(RekapHarianPemeriksaanLaboratTail);

    ReportDesigner &report = newReport(QStringLiteral("crRekapHarianPemeriksaanLaboratorium"));
    bindCommand(report, query.text(), query.values());

    const auto objects = report.ReportObjects();
    objects.Item(QStringLiteral("txtPrintedBy")).SetText(NamaKasir);
    objects.Item(QStringLiteral("txtPeriode"))
        .SetText(QStringLiteral("Periode : ") + tglAwal + QStringLiteral(" s/d ") + tglAkhir);
    bindFields(report, {QStringLiteral("subtotal"), QStringLiteral("jasasarana"), QStringLiteral("jasamedis"),
                        QStringLiteral("jasaparamedis"), QStringLiteral("jasaumum")});
    // The empty value is tested first, so it gets the heading for all departments whatever setting
    // CareSettingOf returns for it.
    if (idDepartemen.isEmpty())
        objects.Item(QStringLiteral("txtInstalasi")).SetText(QStringLiteral("SEMUA INSTALASI"));
    else if (setting == CareSetting::Outpatient)
        objects.Item(QStringLiteral("txtInstalasi")).SetText(QStringLiteral("RAWAT JALAN"));
    else if (setting == CareSetting::Inpatient)
        objects.Item(QStringLiteral("txtInstalasi")).SetText(QStringLiteral("RAWAT INAP"));

    printOrPreview(view, QStringLiteral("LaporanPenerimaan"));
}
