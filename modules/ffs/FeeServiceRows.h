#pragma once

#include <QString>

// What every fee-for-service report's inner query reads from: each registration (pd) with
// its visits (apd), their services (pp), each service's price-component rows (ppd) and
// staff rows (ppp), the patient (ps), the component's product (pr), the staff member (pg)
// and the visit's room (ru), all left-joined.
namespace FeeServiceRows {

inline QString from()
{
    return QStringLiteral(" FROM pasiendaftar_t pd"
                          " LEFT JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec"
                          " LEFT JOIN pelayananpasien_t pp ON pp.noregistrasifk = apd.norec"
                          " LEFT JOIN pelayananpasiendetail_t ppd ON ppd.pelayananpasien = pp.norec"
                          " LEFT JOIN pelayananpasienpetugas_t ppp ON ppp.pelayananpasien = pp.norec"
                          " LEFT JOIN pasien_m ps ON ps.id = pd.nocmfk"
                          " LEFT JOIN produk_m pr ON pr.id = ppd.produkfk"
                          " LEFT JOIN pegawai_m pg ON pg.id = ppp.objectpegawaifk"
                          " LEFT JOIN ruangan_m ru ON ru.id = apd.objectruanganfk");
}

} // namespace FeeServiceRows
