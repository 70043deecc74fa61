/*
 * Builds the service register as one grouped query and prints or previews it. RegisterQuery holds
 * the joins, filters, grouping and order, and touches no report, so the rows can be asked for on
 * their own. CetakBukuRegisterPelayanan binds that query to a new report, fills the period and
 * printed-by texts and hands the result to the output step.
 */
#include "modules/laporanpelayanan/frmCRCetakBukuRegisterPelayanan.h"

#include "data/PatientNameWithSex.h"
#include "data/QueryBuilder.h"
#include "printing/compose/ReportTexts.h"

namespace {

// Service lines of one product at one price in one visit room of one registration add
// up to one row.
const QString BukuRegisterPelayananHead = QStringLiteral("SELECT pd.noregistrasi, ps.nocm, ") + PatientNameWithSex + QStringLiteral(
    " AS namapasienjk,"
    " ru.namaruangan, kl.namakelas, pg.namalengkap, pd.tglregistrasi, pd.tglpulang, rk.namarekanan,"
    " ru2.namaruangan AS \"ruanganTindakan\", pr.namaproduk, jp.jenisproduk, pg2.namalengkap AS dokter,"
    " SUM(pp.jumlah) AS jumlah, pp.hargajual, SUM(COALESCE(pp.hargadiscount, 0)) AS diskon,"
    " SUM(pp.jumlah * (pp.hargajual - COALESCE(pp.hargadiscount, 0))) AS total, kmr.namakamar,"
    " ru2.id AS \"idRuanganTindakan\", ru2.objectdepartemenfk AS \"idDepartementTindakan\","
    " klp.id AS \"IdKelompokPasien\", klp.kelompokpasien, pg2.id AS \"idDokter\","
    // What the discounts take off the row, printed so that quantity, price, discount and
    // total add up.
    " SUM(pp.jumlah * COALESCE(pp.hargadiscount, 0)) AS diskontotal"
    " FROM pasiendaftar_t pd"
    " INNER JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec"
    " INNER JOIN pelayananpasien_t pp ON pp.noregistrasifk = apd.norec"
    " INNER JOIN produk_m pr ON pr.id = pp.produkfk"
    " INNER JOIN detailjenisproduk_m djp ON djp.id = pr.objectdetailjenisprodukfk"
    " INNER JOIN jenisproduk_m jp ON jp.id = djp.objectjenisprodukfk"
    " INNER JOIN pasien_m ps ON ps.id = pd.nocmfk"
    " INNER JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk"
    " INNER JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk"
    " INNER JOIN ruangan_m ru2 ON ru2.id = apd.objectruanganfk"
    " LEFT JOIN kelas_m kl ON kl.id = apd.objectkelasfk"
    " LEFT JOIN pegawai_m pg ON pg.id = pd.objectpegawaifk"
    " LEFT JOIN pegawai_m pg2 ON pg2.id = apd.objectpegawaifk"
    " LEFT JOIN rekanan_m rk ON rk.id = pd.objectrekananfk"
    " LEFT JOIN kamar_m kmr ON kmr.id = apd.objectkamarfk"
    " INNER JOIN kelompokpasien_m klp ON klp.id = pd.objectkelompokpasienlastfk");

// The registration time orders the register; the rest keeps rows of one registration
// in the same order on every print.
const QString BukuRegisterPelayananTail = QStringLiteral(
    "GROUP BY pd.noregistrasi, ps.nocm, ps.namapasien, jk.reportdisplay, ru.namaruangan, kl.namakelas,"
    " pg.namalengkap, pd.tglregistrasi, pd.tglpulang, rk.namarekanan, ru2.namaruangan, pr.namaproduk,"
    " jp.jenisproduk, pg2.namalengkap, pp.hargajual, kmr.namakamar, ru2.id, ru2.objectdepartemenfk, klp.id,"
    " klp.kelompokpasien, pg2.id"
    " ORDER BY pd.tglregistrasi, pd.noregistrasi, ru2.namaruangan, pr.namaproduk, pp.hargajual, pg2.id, kmr.namakamar");

} // namespace

// The same key is passed to printOrPreview below; the two have to be changed together.
frmCRCetakBukuRegisterPelayanan::frmCRCetakBukuRegisterPelayanan()
    : ReportWindow(QStringLiteral("RegisterPelayanan"))
{
}

// Being static, this needs no window. The arguments are plain texts and the period is applied to
// the service time, while the rows are ordered by registration time, so a patient registered
// before the period still appears with the services given within it.
QueryBuilder frmCRCetakBukuRegisterPelayanan::RegisterQuery(const QString &tglAwal, const QString &tglAkhir,
                                                           const QString &strIdRuangan,
                                                           const QString &strIdDepartement,
                                                           const QString &strIdKelompokPasien,
                                                           const QString &strIdDokter)
{
    // Two lines of one group, 2 pieces at 100 with a discount of 10 each and 1 piece at 100
    // without, give jumlah 3, diskon 10, total 2 * 90 + 100 = 280 and diskontotal 20, so that 3 *
    // 100 - 20 = 280. The same product at another price starts a new row, because hargajual is
    // grouped.
    QueryBuilder query(BukuRegisterPelayananHead);
    // Room and department are tested on ru2, the room of the visit, and not on ru, the last room
    // of the registration. pg2 is left-joined, so a doctor filter also drops visits that have no
    // doctor.
    query.period(QStringLiteral("pp.tglpelayanan"), tglAwal, tglAkhir)
        .filter(QStringLiteral("ru2.id = ?"), strIdRuangan)
        .filter(QStringLiteral("ru2.objectdepartemenfk = ?"), strIdDepartement)
        .filter(QStringLiteral("klp.id = ?"), strIdKelompokPasien)
        .filter(QStringLiteral("pg2.id = ?"), strIdDokter)
        .tail(BukuRegisterPelayananTail);
    return query;
}

void frmCRCetakBukuRegisterPelayanan::CetakBukuRegisterPelayanan(
    const QString &tglAwal, const QString &tglAkhir, const QString &strIdRuangan, const QString &strIdDepartement,
    const QString &strIdKelompokPasien, const QString &strIdDokter, const QString &strIdPegawai, const QString &view)
{
    ReportDesigner &report = newReport(QStringLiteral("crBukuRegisterPelayananPasien"));

    // The room goes before the department. Every argument is a QString, so a swapped pair would
    // compile and filter on the wrong column.
    const QueryBuilder query =
        RegisterQuery(tglAwal, tglAkhir, strIdRuangan, strIdDepartement, strIdKelompokPasien, strIdDokter);
    // Text and values must come from the same builder, or the placeholders and the values would no
    // longer match.
    bindCommand(report, query.text(), query.values());

    report.ReportObjects().Item(QStringLiteral("txtPeriode")).SetText(ReportTexts::PeriodText(tglAwal, tglAkhir));
    // strIdPegawai names the person who prints; the doctor filter is strIdDokter.
    report.ReportObjects().Item(QStringLiteral("txtPrintedBy")).SetText(ReportTexts::PrintedByName(strIdPegawai));

    // Printing comes last, as the rows and both texts have to be in the report by then.
    printOrPreview(view, QStringLiteral("RegisterPelayanan"));
}
