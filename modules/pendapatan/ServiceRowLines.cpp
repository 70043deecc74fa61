/*
 * Supplies the pieces of a query that lists service rows with their visit, patient, bill and
 * receipt: a full select, the bill join on its own, an ordering, and a FROM clause that keeps
 * registrations without services. The pieces fit together through fixed table aliases such as pd,
 * apd, pp, sp and sbm, which callers also use in their conditions.
 */
#include "modules/pendapatan/ServiceRowLines.h"

#include "data/CountedReceipts.h"
#include "modules/pendapatan/ReceiptJoins.h"

namespace ServiceRowLines {

// The joins go in as bill and receipt, then payment method, then moreJoins, since the method joins
// on sbm and moreJoins may use any earlier alias. The inner join on the product drops visits
// without a service, although pp itself is left joined. The text holds two "?", both for the
// period's end, plus any that amounts or moreJoins bring.
QString select(const QString &amounts, const QString &moreJoins)
{
    return QStringLiteral(
               "SELECT apd.objectruanganfk, ru.namaruangan, apd.objectpegawaifk, pg.namalengkap, ps.nocm,"
               " UPPER(ps.namapasien) AS namapasien, pd.statuspasien, %1, pd.noregistrasi, kps.kelompokpasien,"
               " CASE WHEN cb.id = 1 OR cb.id IS NULL THEN '-' ELSE 'v' END AS cc,"
               " CASE WHEN pd.objectkelompokpasienlastfk = 1 THEN '-' ELSE 'v' END AS pj,"
               " cb.id,"
               " CASE WHEN sp.norec IS NULL THEN '-' ELSE 'v' END AS verif,"
               " CASE WHEN sbm.norec IS NULL THEN '-' ELSE 'v' END AS sbm"
               " FROM pasiendaftar_t pd"
               " INNER JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec"
               " LEFT JOIN pelayananpasien_t pp ON pp.noregistrasifk = apd.norec"
               " LEFT JOIN pegawai_m pg ON pg.id = apd.objectpegawaifk"
               " LEFT JOIN ruangan_m ru ON ru.id = apd.objectruanganfk"
               " INNER JOIN produk_m pr ON pr.id = pp.produkfk"
               " INNER JOIN detailjenisproduk_m djp ON djp.id = pr.objectdetailjenisprodukfk"
               " INNER JOIN jenisproduk_m jp ON jp.id = djp.objectjenisprodukfk"
               " INNER JOIN kelompokproduk_m kp ON kp.id = jp.objectkelompokprodukfk"
               " INNER JOIN pasien_m ps ON ps.id = pd.nocmfk"
               " LEFT JOIN kelompokpasien_m kps ON kps.id = pd.objectkelompokpasienlastfk"
               "%2%3%4")
        .arg(amounts, billOfRow(), ReceiptJoins::paymentMethod(), moreJoins);
}

// LIMIT 1 gives each service at most one bill, so the join never repeats a line, and ON TRUE keeps
// a service that has none. The bill named by pp.strukfk wins, then a standing one, then the
// latest. With the service's own bill dated the 3rd and another the 9th, the 3rd is taken; were
// its own bill dated after the period's end, the other would be. IS TRUE makes a missing strukfk
// count as false. The receipt join comes last because it reads sp.
QString billOfRow()
{
    return QStringLiteral(" LEFT JOIN LATERAL (SELECT b.norec, b.nosbmlastfk, b.statusenabled FROM strukpelayanan_t b"
                          " WHERE b.noregistrasifk = pd.norec AND (b.tglstruk IS NULL OR b.tglstruk <= ?)"
                          " ORDER BY (b.norec = pp.strukfk) IS TRUE DESC, %1 DESC, b.tglstruk DESC NULLS LAST, b.norec DESC"
                          " LIMIT 1) sp ON TRUE")
               .arg(CountedReceipts::standing(QStringLiteral("b")))
           + ReceiptJoins::counterReceiptAtPeriodEnd();
}

// The doctor's id follows the name so that two doctors of the same name are not interleaved.
// rowKey must be unique per line to give a repeatable order.
QString byDoctor(const QString &rowKey)
{
    return QStringLiteral("ORDER BY pg.namalengkap, apd.objectpegawaifk, pd.noregistrasi, pp.tglpelayanan, %1")
        .arg(rowKey);
}

// Left joins throughout keep a registration without visits or services as one row of NULLs; a
// plain condition on a joined column would drop it again. The bill and receipt are not included,
// but billOfRow() can follow, as pd and pp are in place.
QString everyRegistration()
{
    return QStringLiteral(" FROM pasiendaftar_t pd"
                          " LEFT JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec"
                          " LEFT JOIN pelayananpasien_t pp ON pp.noregistrasifk = apd.norec"
                          " LEFT JOIN pegawai_m pg ON pg.id = apd.objectpegawaifk"
                          " LEFT JOIN ruangan_m ru ON ru.id = apd.objectruanganfk"
                          " LEFT JOIN produk_m pr ON pr.id = pp.produkfk"
                          " LEFT JOIN detailjenisproduk_m djp ON djp.id = pr.objectdetailjenisprodukfk"
                          " LEFT JOIN jenisproduk_m jp ON jp.id = djp.objectjenisprodukfk"
                          " LEFT JOIN kelompokproduk_m kp ON kp.id = jp.objectkelompokprodukfk"
                          " LEFT JOIN pasien_m ps ON ps.id = pd.nocmfk"
                          " LEFT JOIN kelompokpasien_m kps ON kps.id = pd.objectkelompokpasienlastfk");
}

} // namespace ServiceRowLines
