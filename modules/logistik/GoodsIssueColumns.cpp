/*
 * Supplies two SQL fragments that belong together: the column list uses the table aliases the FROM
 * clause defines. Renaming an alias in one breaks the other, as well as any columns a caller adds.
 * Neither fragment filters, groups or sorts, so that is left to the caller.
 */
#include "modules/logistik/GoodsIssueColumns.h"

QString GoodsIssueColumns::linesFrom()
{
    // Left joins keep an issue that has no lines, order or receiver. A caller's WHERE condition on
    // a joined table, such as kp, drops those rows again unless it allows NULL.
    return QStringLiteral("FROM strukkirim_t sk"
                          " LEFT JOIN kirimproduk_t kp ON kp.nokirimfk = sk.norec"
                          " LEFT JOIN strukorder_t so ON so.norec = sk.noorderfk"
                          " LEFT JOIN produk_m pr ON pr.id = kp.objectprodukfk"
                          " LEFT JOIN satuanstandar_m ss ON ss.id = pr.objectsatuanstandarfk"
                          " LEFT JOIN jenis_permintaan_m jp ON jp.id = sk.jenispermintaanfk"
                          " LEFT JOIN ruangan_m ru ON ru.id = sk.objectruanganasalfk"
                          " LEFT JOIN departemen_m dp ON dp.id = ru.objectdepartemenfk"
                          " LEFT JOIN ruangan_m ru2 ON ru2.id = sk.objectruangantujuanfk"
                          " LEFT JOIN departemen_m dp2 ON dp2.id = ru2.objectdepartemenfk"
                          " LEFT JOIN pegawai_m pg ON pg.id = sk.objectpegawaipengirimfk"
                          " LEFT JOIN pegawai_m pg2 ON pg2.id = sk.objectpegawaipenerimafk");
}

QString GoodsIssueColumns::roomsAndSigners()
{
    // total is cast to text, so it must be cast back before it is summed, and it is NULL when
    // price or quantity is. The unquoted mixed-case aliases come back from PostgreSQL in lower
    // case, pnjPengirim as pnjpengirim.
    return QStringLiteral("ru.kdruangan || ' - ' || ru.namaruangan AS ruangankirim,"
                          " ru2.kdruangan || ' - ' || ru2.namaruangan AS ruangantujuan,"
                          " (kp.hargasatuan * kp.qtyproduk)::text AS total,"
                          " 'Ka. ' || dp.namadepartemen AS pnjPengirim, pg.namalengkap AS pegawaipengirim,"
                          " 'NIP. ' || pg.nippns AS nippengirim,"
                          " 'Ka. ' || dp2.namadepartemen AS pnjPenerima, pg2.namalengkap AS pegawaipenerima,"
                          " 'NIP. ' || pg2.nippns AS nippenerima");
}
