/*
 * Puts together the SQL of the cashier lists in two halves: select gives the text up to the joins,
 * and byCashier closes it with grouping and order after the caller's conditions. Both must be
 * given the same Line, since its moment is a selected column that the grouping has to contain.
 */
#include "modules/pendapatan/BillVisitLines.h"

#include "data/CountedReceipts.h"
#include "modules/pendapatan/ReceiptJoins.h"

namespace BillVisitLines {

const Line PerBillAndVisit{QStringLiteral("sp.tglstruk"), QStringLiteral("sp.norec, apd.norec")};
const Line PerRegistration{QStringLiteral("pd.tglregistrasi"),
                           QStringLiteral("pd.norec, apd.objectruanganfk, apd.objectpegawaifk")};

QString select(const QString &amounts, const QString &moreJoins, const Line &line)
{
    // The five texts go in in one pass, so a percent sign and digit inside one of them is not
    // replaced again. %5 brings sbm and so stands ahead of the joins that read it. The rows are
    // service rows: if moreJoins finds three rows for one of them, an amount summed from pp counts
    // three times.
    return QStringLiteral(
               "SELECT %4 AS tglstruk, pg2.id, pg2.namalengkap AS kasir, apd.objectruanganfk, ru.namaruangan,"
               " apd.objectpegawaifk, pg.namalengkap, ps.nocm, UPPER(ps.namapasien) AS namapasien, %1,"
               " sbmc.objectcarabayarfk, sbm.objectruanganfk AS objectruanganpenerimaanfk,"
               " ru2.namaruangan AS namaruanganpenerimaan, pd.noregistrasi,"
               " CASE WHEN cb.id = 1 THEN '-' ELSE 'v' END AS cc,"
               " CASE WHEN pd.objectkelompokpasienlastfk = 1 THEN '-' ELSE 'v' END AS pj"
               " FROM strukpelayanan_t sp"
               " INNER JOIN pelayananpasien_t pp ON pp.strukfk = sp.norec"
               "%5%2"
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
               " INNER JOIN pasien_m ps ON ps.id = sp.nocmfk%3")
        .arg(amounts, ReceiptJoins::paymentMethod(), moreJoins, line.moment, ReceiptJoins::counterReceiptAtPeriodEnd());
}

QString byCashier(const Line &line)
{
    // Payment method and receipt room are grouped as well, so a registration whose bills were paid
    // by two methods gives two lines even under PerRegistration. The cashier's id follows the name
    // to keep two cashiers of the same name apart.
    return QStringLiteral(
               "GROUP BY %1, %2, pg2.id, pg2.namalengkap, apd.objectruanganfk, ru.namaruangan,"
               " apd.objectpegawaifk, pg.namalengkap, ps.nocm, ps.namapasien, sbmc.objectcarabayarfk, cb.id,"
               " sbm.objectruanganfk, ru2.namaruangan, pd.noregistrasi, pd.objectkelompokpasienlastfk"
               " ORDER BY pg2.namalengkap, pg2.id, pd.noregistrasi, %2, ru.namaruangan, %1, sbmc.objectcarabayarfk")
        .arg(line.keys, line.moment);
}

QStringList fields()
{
    // karcis, embos, konsul, tindakan and diskon are not among select's own columns, so the
    // caller's amounts must supply them under these names.
    return {QStringLiteral("kasir"), QStringLiteral("namaruangan"), QStringLiteral("namalengkap"),
            QStringLiteral("nocm"),  QStringLiteral("noregistrasi"), QStringLiteral("namapasien"),
            QStringLiteral("karcis"), QStringLiteral("embos"), QStringLiteral("konsul"),
            QStringLiteral("tindakan"), QStringLiteral("diskon"), QStringLiteral("cc"),
            QStringLiteral("pj")};
}

} // namespace BillVisitLines
