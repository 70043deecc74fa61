/*
 * Holds the SQL of the picture archive bridge. The folder query has its two ids written in, while
 * the other two take one key through the "?" placeholder. The bridge reads the columns by name, so
 * an alias renamed here must be renamed there too.
 */
#include "modules/bridging/PacsQueries.h"

QString PacsQueries::dropFolders()
{
    // The id is selected along with the value because the reader tells the two folders apart by
    // it, not by their order.
    return QStringLiteral("SELECT id, nilaifield FROM settingdatafixed_m WHERE id IN (1223, 1224) ORDER BY id");
}

// The product and its detail type are inner joins: a line without them is no examination.
QString PacsQueries::order()
{
    // The sort must give the same order on each run, because a row's place becomes the end of its
    // accession; op.norec and pp.norec settle equal service times. An order line with two matching
    // service lines comes back as two rows and so takes two numbers. The modality is 'DX' when the
    // product type has no external name or is not found.
    return QStringLiteral(
        "SELECT op.norec, op.qtyproduk, op.strukorderfk, so.noorder,"
        " to_char(op.tglpelayanan, 'YYYYMMDDHH24MISS') AS tglpelayanan,"
        " COALESCE(jp.namaexternal, 'DX') AS modality, pr.id AS prid, pr.namaproduk,"
        " so.objectpegawaiorderfk, pg.namalengkap AS namadokter, dp.namadepartemen,"
        " ps.namapasien, ps.nocm, to_char(ps.tgllahir, 'YYYYMMDD') AS tgllahir, jk.kodeexternal AS mf,"
        " ru.namaruangan, ru.objectdepartemenfk, so.objectruangantujuanfk, pp.norec AS norec_pp"
        " FROM orderpelayanan_t op"
        " LEFT JOIN strukorder_t so ON so.norec = op.strukorderfk"
        " LEFT JOIN pegawai_m pg ON pg.id = so.objectpegawaiorderfk"
        " LEFT JOIN pasiendaftar_t pd ON pd.norec = so.noregistrasifk"
        " LEFT JOIN pasien_m ps ON ps.id = pd.nocmfk"
        " LEFT JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk"
        " INNER JOIN produk_m pr ON pr.id = op.objectprodukfk"
        " INNER JOIN detailjenisproduk_m djp ON djp.id = pr.objectdetailjenisprodukfk"
        " LEFT JOIN jenisproduk_m jp ON jp.id = djp.objectjenisprodukfk"
        " LEFT JOIN ruangan_m ru ON ru.id = so.objectruangantujuanfk"
        " LEFT JOIN departemen_m dp ON dp.id = ru.objectdepartemenfk"
        " LEFT JOIN pelayananpasien_t pp ON pp.strukorderfk = so.norec AND pp.produkfk = op.objectprodukfk"
        " WHERE op.strukorderfk = ?"
        " ORDER BY op.tglpelayanan, op.norec, pp.norec");
}

// The joins are inner, so a result whose registration, patient, service line or doctor is not
// found gives no row. The sort by hr.norec decides which result is written last, which matters
// because the results of one call share a file name.
QString PacsQueries::results()
{
    return QStringLiteral(
        "SELECT hr.*, ps.nocm, ps.namapasien, pp.produkfk, pg.namalengkap AS namadokter"
        " FROM hasilradiologi_t hr"
        " INNER JOIN pasiendaftar_t pd ON pd.norec = hr.noregristrasifk"
        " INNER JOIN pasien_m ps ON ps.id = pd.nocmfk"
        " INNER JOIN pelayananpasien_t pp ON pp.norec = hr.pelayananpasienfk"
        " INNER JOIN pegawai_m pg ON pg.id = hr.pegawaifk"
        " WHERE hr.pelayananpasienfk = ?"
        " ORDER BY hr.norec");
}
