/*
 * Builds the SQL texts of the asset export's three movement queries. Two of them share one receipt
 * query that varies by transaction group and supplier, and the third starts from prescriptions.
 * Each text has two placeholders, first day then last day, and the export reads the result by the
 * column names given here.
 */
#include "modules/simakbmn/SimakQueries.h"

namespace {

// Dates as the bookkeeping reads them, numbers as exact decimal text.
const QString DateText = QStringLiteral("'DD-MM-YYYY HH24:MI:SS'");

// The upper bound is the midnight after the last day, so times within that day count: for 1 to 31
// January a receipt of 31 January 23:59:59 is in and one of 1 February 00:00:00 is out.
const QString ReceiptPeriod =
    QStringLiteral("sp.tglstruk >= CAST(? AS date) AND sp.tglstruk < CAST(? AS date) + 1");

// The inner joins drop a line whose product, unit, room or transaction group has no row; the
// supplier comes by LEFT JOIN, so a receipt without one stays, with a NULL name.
QString receiptLines(int transactionGroup, bool withSupplier)
{
    // A hargasatuan of 1000 with hargadiscount 100 and hargappn 99 gives harga 999, and a quantity
    // of 3 then gives jumlahharga 2997. One NULL among the three makes both results NULL.
    const QString price = QStringLiteral("(spd.hargasatuan - spd.hargadiscount + spd.hargappn)");
    // The optional parts bring their own trailing comma or blank, so the text stays valid SQL when
    // they are empty.
    return QStringLiteral(
               "SELECT sp.norec, sp.nostruk, to_char(sp.tglstruk, %1) AS tglstruk, pr.id::text AS id, "
               "pr.namaproduk, pr.kodebmn, spd.qtyproduk::text AS qtyproduk, ss.satuanstandar, %2"
               "%3::text AS harga, (%3 * spd.qtyproduk)::text AS jumlahharga, "
               "kp.kelompokproduk, kt.kelompoktransaksi, ru.namaruangan "
               "FROM strukpelayanandetail_t spd "
               "JOIN strukpelayanan_t sp ON sp.norec = spd.nostrukfk "
               "JOIN kelompoktransaksi_m kt ON kt.id = sp.objectkelompoktransaksifk "
               "JOIN produk_m pr ON pr.id = spd.objectprodukfk "
               "JOIN detailjenisproduk_m djp ON djp.id = pr.objectdetailjenisprodukfk "
               "JOIN jenisproduk_m jp ON jp.id = djp.objectjenisprodukfk "
               "JOIN kelompokproduk_m kp ON kp.id = jp.objectkelompokprodukfk "
               "JOIN satuanstandar_m ss ON ss.id = spd.objectsatuanstandarfk "
               "JOIN ruangan_m ru ON ru.id = sp.objectruanganfk %4"
               "WHERE sp.objectkelompoktransaksifk = %5 AND pr.statusenabled::int = 1 AND %6 "
               "ORDER BY sp.tglstruk, sp.nostruk, spd.norec")
        .arg(DateText, withSupplier ? QStringLiteral("rk.namarekanan, ") : QString(), price,
             withSupplier ? QStringLiteral("LEFT JOIN rekanan_m rk ON rk.id = sp.objectrekananfk ") : QString(),
             QString::number(transactionGroup), ReceiptPeriod);
}

} // namespace

QString SimakQueries::supplied()
{
    return receiptLines(35, true);
}

QString SimakQueries::received()
{
    return receiptLines(2, false);
}

QString SimakQueries::prescribed()
{
    const QString price = QStringLiteral("(pp.hargasatuan - pp.hargadiscount)");
    // The period tests the receipt's date, while tglpelayanan is the date selected and sorted by,
    // so a line can show a day outside the period.
    return QStringLiteral(
               "SELECT pp.norec, sr.noresep, to_char(pp.tglpelayanan, %1) AS tglpelayanan, "
               "pp.produkfk::text AS produkfk, pr.namaproduk, pr.kodebmn, pp.jumlah::text AS jumlah, "
               "ss.satuanstandar, %2::text AS harga, (%2 * pp.jumlah)::text AS jumlahharga, "
               "kp.kelompokproduk, kt.kelompoktransaksi, sp.nostruk, sp.tglstruk, ru.namaruangan "
               "FROM pelayananpasien_t pp "
               "JOIN strukresep_t sr ON sr.norec = pp.strukresepfk "
               "LEFT JOIN strukpelayanan_t sp ON sp.norec = pp.strukterimafk "
               "JOIN kelompoktransaksi_m kt ON kt.id = pp.kdkelompoktransaksi "
               "JOIN produk_m pr ON pr.id = pp.produkfk "
               "JOIN detailjenisproduk_m djp ON djp.id = pr.objectdetailjenisprodukfk "
               "JOIN jenisproduk_m jp ON jp.id = djp.objectjenisprodukfk "
               "JOIN kelompokproduk_m kp ON kp.id = jp.objectkelompokprodukfk "
               "JOIN satuanstandar_m ss ON ss.id = pp.satuanviewfk "
               "LEFT JOIN ruangan_m ru ON ru.id = sr.ruanganfk "
               "WHERE djp.id = 474 AND pr.statusenabled::int = 1 AND %3 "
               "ORDER BY pp.tglpelayanan, sr.noresep, pp.norec")
        .arg(DateText, price, ReceiptPeriod);
}
