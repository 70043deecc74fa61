#pragma once

#include "data/CountedReceipts.h"

#include <QString>

// What every fee-for-service report's inner query reads from: each registration (pd) with
// its visits (apd), their services (pp), each service's price-component rows (ppd) and
// staff rows (ppp), the patient (ps), the component's product (pr), the staff member (pg)
// and the visit's room (ru), all left-joined. A cancelled bill's services earn no fee.
namespace FeeServiceRows {

inline QString from()
{
    return QStringLiteral(" FROM pasiendaftar_t pd"
                          " LEFT JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec"
                          " LEFT JOIN pelayananpasien_t pp ON pp.noregistrasifk = apd.norec AND %1"
                          " LEFT JOIN pelayananpasiendetail_t ppd ON ppd.pelayananpasien = pp.norec"
                          " LEFT JOIN pelayananpasienpetugas_t ppp ON ppp.pelayananpasien = pp.norec"
                          " LEFT JOIN pasien_m ps ON ps.id = pd.nocmfk"
                          " LEFT JOIN produk_m pr ON pr.id = ppd.produkfk"
                          " LEFT JOIN pegawai_m pg ON pg.id = ppp.objectpegawaifk"
                          " LEFT JOIN ruangan_m ru ON ru.id = apd.objectruanganfk")
        .arg(CountedReceipts::serviceOfStandingBill());
}

// The columns after a report's own: the staff member's id and the keys of the component
// row, the service and the staff row, which order the rows stably and let a recap count a
// service's quantity once per staff row (norec_petugas).
inline QString keyColumns()
{
    return QStringLiteral(", ppp.objectpegawaifk AS idpegawai, ppd.norec AS norec_komponen, pp.norec AS norec_pp,"
                          " ppp.norec AS norec_petugas");
}

// The order of the outer query's rows (x), as the layouts group them: by staff member, in
// the recaps then by procedure, each in time order.
inline QString detailOrder()
{
    return QStringLiteral("x.namalengkap, x.idpegawai, x.tglregistrasi, x.norec_pp, x.norec_komponen, x.norec_petugas");
}

inline QString recapOrder()
{
    return QStringLiteral(
        "x.namalengkap, x.idpegawai, x.namaproduk, x.tglregistrasi, x.norec_pp, x.norec_komponen, x.norec_petugas");
}

} // namespace FeeServiceRows
