/*
 * Gives the receipt reports shared SQL expressions whose aliases spd and ru are defined by the
 * FROM clause here, so price and store work only together with it.
 */
#include "modules/logistik/GoodsReceiptColumns.h"

QString GoodsReceiptColumns::price()
{
    // 1000 with discount 100 and VAT 99 gives 999; a NULL hargasatuan leaves the price NULL. The
    // outer parentheses let a caller multiply the whole expression.
    return QStringLiteral("(spd.hargasatuan - COALESCE(spd.hargadiscount, 0) + COALESCE(spd.hargappn, 0))");
}

QString GoodsReceiptColumns::store()
{
    // The dash depends on the name alone: a named store without a code gives NULL.
    return QStringLiteral(
        "CASE WHEN ru.namaruangan IS NULL THEN '-' ELSE ru.kdruangan || ' - ' || ru.namaruangan END");
}

QString GoodsReceiptColumns::linesFrom()
{
    return QStringLiteral("FROM strukpelayanan_t sp"
                          " LEFT JOIN strukpelayanandetail_t spd ON spd.nostrukfk = sp.norec"
                          " LEFT JOIN pegawai_m pg ON pg.id = sp.objectpegawaipenanggungjawabfk"
                          " LEFT JOIN ruangan_m ru ON ru.id = sp.objectruanganfk"
                          " LEFT JOIN produk_m pr ON pr.id = spd.objectprodukfk"
                          " LEFT JOIN asalproduk_m ap ON ap.id = spd.objectasalprodukfk"
                          " LEFT JOIN rekanan_m rk ON rk.id = sp.objectrekananfk"
                          " LEFT JOIN jeniskemasan_m jkm ON jkm.id = spd.objectjeniskemasanfk"
                          " LEFT JOIN satuanstandar_m ss ON ss.id = spd.objectsatuanstandarfk");
}
