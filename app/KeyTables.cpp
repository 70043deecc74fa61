#include "app/KeyTables.h"

#include "modules/akuntansi/frmAkuntansi.h"
#include "modules/antrian/frmCetakAntrian.h"
#include "modules/bridging/frmBridging.h"
#include "modules/e-rekammedis/frmRekamMedisElektronik.h"
#include "modules/farmasi/FormFarmasi.h"
#include "modules/farmasi/frmFarmasiApotik.h"
#include "modules/gizi/frmGizi.h"
#include "modules/ipsrs/frmIpsrs.h"
#include "modules/jenazah/frmJenazah.h"
#include "modules/kasir/frmKasir.h"
#include "modules/laporanpelayanan/frmLaporanPelayanan.h"
#include "modules/logistik/frmLogistik.h"
#include "modules/pendaftaran/PendaftaranKeyTable.h"
#include "modules/Piutang/frmPiutang.h"
#include "modules/pmkp/frmPmkp.h"
#include "modules/rawat-jalan/frmRajal.h"
#include "modules/rekammedis/frmRekamMedis.h"
#include "modules/remun/frmRemun.h"
#include "modules/sdm/frmSdm.h"
#include "modules/simakbmn/frmSimakBmn.h"

QList<KeyTable> KeyTables()
{
    return {
        {QStringLiteral("akuntansi"), frmAkuntansi::endpoint().rows()},
        {QStringLiteral("bridging"), frmBridging::endpoint().rows()},
        {QStringLiteral("cetak-antrian"), frmCetakAntrian::walkInEndpoint().rows()},
        {QStringLiteral("cetak-antrian-online"), frmCetakAntrian::onlineEndpoint().rows()},
        {QStringLiteral("e-rekammedis"), frmRekamMedisElektronik::endpoint().rows()},
        {QStringLiteral("farmasi"), FormFarmasi::endpoint().rows()},
        {QStringLiteral("farmasiApotik"), frmFarmasiApotik::endpoint().rows()},
        {QStringLiteral("gizi"), frmGizi::endpoint().rows()},
        {QStringLiteral("ipsrs"), frmIpsrs::endpoint().rows()},
        {QStringLiteral("jenazah"), frmJenazah::endpoint().rows()},
        {QStringLiteral("kasir"), frmKasir::endpoint().rows()},
        {QStringLiteral("laporanPelayanan"), frmLaporanPelayanan::endpoint().rows()},
        {QStringLiteral("logistik"), frmLogistik::endpoint().rows()},
        {QStringLiteral("Pendaftaran"), PendaftaranKeyTable::rows()},
        {QStringLiteral("Piutang"), frmPiutang::endpoint().rows()},
        {QStringLiteral("pmkp"), frmPmkp::endpoint().rows()},
        {QStringLiteral("rawat-jalan"), frmRajal::endpoint().rows()},
        {QStringLiteral("rekammedis"), frmRekamMedis::endpoint().rows()},
        {QStringLiteral("remun"), frmRemun::endpoint().rows()},
        {QStringLiteral("sdm"), frmSdm::endpoint().rows()},
        {QStringLiteral("simakbmn"), frmSimakBmn::endpoint().rows()},
    };
}
