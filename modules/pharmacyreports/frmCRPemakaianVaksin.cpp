/*
 * Reports the vaccines given in a period, either as detail rows or as a recap that turns products
 * into columns. Both ways build a query from a head, the period on the service date and a fixed
 * list of product ids, then make a report, fill its headings and output it. The recap is driven by
 * one array of product ids: the position of an id in it decides the select's column, the label
 * that heads it and the field bound to it, so these three must keep the same numbering.
 */
#include "modules/pharmacyreports/frmCRPemakaianVaksin.h"

#include "modules/pharmacyreports/PharmacyQuery.h"

#include "data/FirstAddress.h"
#include "data/Koneksi.h"

#include <QHash>
#include <QStringList>

namespace {

// The hospital's vaccine products as the two reports count them: the recap's list holds
// fewer, and two of its columns name products that list lacks, so they stay 0.
const QString DetailVaccines = QStringLiteral(
    "10017198, 10017199, 18861, 9, 10016288, 10016290, 10016287, 10016289, 18860, 8, 10012693, 10021175, 18668,"
    " 18866, 20, 8, 100217790, 18858, 1002115441, 1002116843, 10017482, 1002116846, 11021175, 18669, 18867, 19,"
    " 18863, 1002116795, 18670, 403530, 10021330, 10021331, 10021332, 1002115586");
// This list decides which service lines reach the recap, RecapColumns where they are counted. An
// id added only here can bring a room onto the page without its quantity showing anywhere; an id
// added only to the columns stays 0, as vks4 (product 3) and vks7 (product 10021187) do. The
// repeated 8 counts nothing twice, as IN only tests membership.
const QString RecapVaccines = QStringLiteral(
    "10017198, 10017199, 18861, 9, 10016288, 10016290, 10016287, 10016289, 18860, 8, 10012693, 10021175, 18668,"
    " 18866, 20, 8, 100217790, 18858, 1002115441, 1002116843, 10017482, 1002115586");
// The product each recap column vks1 … vks23 counts.
const long long RecapColumns[] = {10017198, 10017199, 18861,    3,        18858,      9,          10021187, 10016288,
                                  10016290, 10016287, 10016289, 18860,    8,          10012693,   10021175, 18668,
                                  18866,    20,       100217790, 1002115441, 1002115586, 1002116843, 10017482};

// A service line with two staff members is one row per member; one without any, one row.
const QString DetailHead = QStringLiteral(
    "SELECT to_char(pp.tglpelayanan, 'DD-MM-YYYY HH24:MI') AS tanggal, pro.id AS \"idBarang\","
    " pro.kdproduk AS \"kdBarang\", pro.namaproduk AS namavaksin, ss.satuanstandar, pp.hargajual::text AS harga,"
    " SUM(COALESCE(pp.jumlah, 0))::text AS qty, (SUM(COALESCE(pp.jumlah, 0)) * pp.hargajual)::text AS total,"
    " pd.noregistrasi, ps.nocm, ps.namapasien, to_char(ps.tgllahir, 'dd-MM-yyyy') AS tgllahir,"
    " CASE WHEN jk.id = 1 THEN 'L' ELSE 'P' END AS jeniskelamin, al.alamatlengkap, ps.namaibu,"
    " pg.namalengkap AS dokter, kp.kelompokpasien, dp.namadepartemen, ru.namaruangan"
    " FROM pasiendaftar_t pd"
    " LEFT JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec"
    " LEFT JOIN ruangan_m ru ON ru.id = apd.objectruanganfk"
    " LEFT JOIN departemen_m dp ON dp.id = ru.objectdepartemenfk"
    " LEFT JOIN pasien_m ps ON ps.id = pd.nocmfk")
    + FirstAddress::join(QStringLiteral("al"))
    + QStringLiteral(
    " LEFT JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk"
    " LEFT JOIN kelompokpasien_m kp ON kp.id = pd.objectkelompokpasienlastfk"
    " LEFT JOIN pelayananpasien_t pp ON pp.noregistrasifk = apd.norec"
    " LEFT JOIN pelayananpasienpetugas_t ppp ON ppp.pelayananpasien = pp.norec"
    " LEFT JOIN pegawai_m pg ON pg.id = ppp.objectpegawaifk"
    " LEFT JOIN produk_m pro ON pro.id = pp.produkfk"
    " LEFT JOIN satuanstandar_m ss ON ss.id = pro.objectsatuanstandarfk");

// The product's name orders the rows; the rest keeps one request's pages the same.
const QString PemakaianVaksinDetailTail = QStringLiteral(
    "GROUP BY pro.id, ru.namaruangan, ru.objectdepartemenfk, pd.noregistrasi, ps.namapasien, ps.tgllahir,"
    " ps.namaibu, kp.kelompokpasien, ps.nocm, ss.satuanstandar, al.alamatlengkap, pro.kdproduk, pp.hargajual,"
    " pp.tglpelayanan, jk.id, dp.namadepartemen, pg.namalengkap"
    " ORDER BY pro.namaproduk DESC, pp.tglpelayanan, pd.noregistrasi, ru.namaruangan, pp.hargajual, pg.namalengkap");

// Builds the select with one conditional sum per entry of RecapColumns, so a room's service lines
// fold into a single row once cetakRekap adds the GROUP BY. Without that tail the query is not
// valid, because the room's name stands beside sums.
QString recapHead()
{
    QStringList columns{QStringLiteral("ru.namaruangan")};
    int number = 0;
    // The first pass gives SUM(CASE WHEN pro.id = 10017198 THEN pp.jumlah ELSE 0 END)::text AS
    // vks1. ELSE 0 makes a vaccine that a listed room did not use print 0 rather than nothing.
    for (const long long product : RecapColumns)
        columns << QStringLiteral("SUM(CASE WHEN pro.id = %1 THEN pp.jumlah ELSE 0 END)::text AS vks%2")
                       .arg(product)
                       .arg(++number);
    return QStringLiteral("SELECT ") + columns.join(QStringLiteral(", "))
           + QStringLiteral(" FROM pasiendaftar_t pd"
                            " LEFT JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec"
                            " LEFT JOIN ruangan_m ru ON ru.id = apd.objectruanganfk"
                            " LEFT JOIN pelayananpasien_t pp ON pp.noregistrasifk = apd.norec"
                            " LEFT JOIN produk_m pro ON pro.id = pp.produkfk");
}

// Heads each recap column with its vaccine's name, so the page reads without a product
// list beside it; a product the hospital's list lacks keeps the id the definition prints.
void headWithVaccineNames(ReportDesigner &report)
{
    // The ids come from the constant array and not from a caller, so they are joined straight into
    // the SQL text instead of being bound.
    QStringList ids;
    for (const long long product : RecapColumns)
        ids << QString::number(product);
    QHash<long long, QString> names;
    // One query fetches all the names; they are kept by id because the rows come back in no set
    // order, while the labels need the array's order.
    for (Recordset rows = Koneksi::rowsOf(QStringLiteral("SELECT id, namaproduk FROM produk_m WHERE id IN (")
                                          + ids.join(u',') + u')');
         !rows.eof(); rows.moveNext())
        names.insert(rows.field(QStringLiteral("id")).toLongLong(),
                     rows.field(QStringLiteral("namaproduk")).toString());
    int number = 0;
    for (const long long product : RecapColumns) {
        const QString name = names.value(product).trimmed();
        // Counts before the name is tested, so a product without a name still uses up its number
        // and the later names stay over their own columns. A name of blanks alone is trimmed to
        // empty and treated as missing.
        ++number;
        if (!name.isEmpty())
            report.ReportObjects().Item(QStringLiteral("lbl_vks%1").arg(number)).SetText(name);
    }
}

} // namespace

frmCRPemakaianVaksin::frmCRPemakaianVaksin()
    : PharmacyReportWindow(QStringLiteral("LaporanPenerimaan"), QStringLiteral("LaporanPenjualanHarianFarmasi"))
{
}

void frmCRPemakaianVaksin::CetakDetail(const QString &, const QString &tglAwal, const QString &tglAkhir,
                                       const QString &namaPrinted, const QString &view)
{
    QueryBuilder query(DetailHead);
    // The test on pro.id also removes the registrations without any service line, which the left
    // joins of the head would otherwise keep with a null product. In the tail, lines alike in all
    // grouped columns merge: quantities 2 and 3 at price 1000 become one row with qty 5 and total
    // 5000. pro.namaproduk may be selected without being grouped only because PostgreSQL derives
    // it from pro.id, which must therefore stay the primary key.
    PharmacyQuery::period(query, QStringLiteral("pp.tglpelayanan"), tglAwal, tglAkhir)
        .where(QStringLiteral("pro.id IN (") + DetailVaccines + u')')
        .tail(PemakaianVaksinDetailTail);

    ReportDesigner &report = newPharmacyReport(QStringLiteral("crDetailPemkaianVaksin"), query.text(), query.values());
    setHeadingTexts(report, namaPrinted, tglAwal, tglAkhir);
    // The product columns are named idBarang and kdBarang; the binding finds them whatever
    // their case.
    output(view);
}

void frmCRPemakaianVaksin::cetakRekap(const QString &, const QString &tglAwal, const QString &tglAkhir,
                                      const QString &namaPrinted, const QString &view)
{
    QueryBuilder query(recapHead());
    // Rooms are grouped by name, so two rooms of the same name share a row, and a room without a
    // listed vaccine in the period has none.
    PharmacyQuery::period(query, QStringLiteral("pp.tglpelayanan"), tglAwal, tglAkhir)
        .where(QStringLiteral("pro.id IN (") + RecapVaccines + u')')
        .tail(QStringLiteral("GROUP BY ru.namaruangan ORDER BY ru.namaruangan"));

    ReportDesigner &report = newPharmacyReport(QStringLiteral("crRekapPemkaianVaksin"), query.text(), query.values());
    setHeadingTexts(report, namaPrinted, tglAwal, tglAkhir);
    // Needs the report just made, since it writes into that report's labels, and comes before
    // output so that the page shows the names.
    headWithVaccineNames(report);
    QStringList columns{QStringLiteral("namaruangan")};
    // Runs from 1 to the array's length, the same numbers recapHead gave its aliases, so a product
    // added to the array is selected and bound without a change here. The definition must then
    // have a place for it.
    for (int number = 1; number <= int(std::size(RecapColumns)); ++number)
        columns << QStringLiteral("vks%1").arg(number);
    bindFields(report, columns);
    output(view);
}
