/*
 * Lists the key table of each endpoint that has one, as a name and a pointer to the dispatcher
 * that holds the rows. The documents program walks the list from top to bottom and prints the rows
 * of each dispatcher, so the order here is the order of its output.
 */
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

// A new endpoint with a key table needs an entry both here and in EndpointTable(); nothing in this
// function checks one against the other.
QList<KeyTable> KeyTables()
{
    // Sorted by name without regard to case, which is why Pendaftaran and Piutang stand between
    // logistik and pmkp. The pointers are taken from returned references, so the dispatchers must
    // outlive the list. Pendaftaran takes its table from PendaftaranKeyTable, not from the form
    // that answers its path.
    return {
        {QStringLiteral("akuntansi"), &frmAkuntansi::endpoint()},
        {QStringLiteral("bridging"), &frmBridging::endpoint()},
        {QStringLiteral("cetak-antrian"), &frmCetakAntrian::walkInEndpoint()},
        {QStringLiteral("cetak-antrian-online"), &frmCetakAntrian::onlineEndpoint()},
        {QStringLiteral("e-rekammedis"), &frmRekamMedisElektronik::endpoint()},
        {QStringLiteral("farmasi"), &FormFarmasi::endpoint()},
        {QStringLiteral("farmasiApotik"), &frmFarmasiApotik::endpoint()},
        {QStringLiteral("gizi"), &frmGizi::endpoint()},
        {QStringLiteral("ipsrs"), &frmIpsrs::endpoint()},
        {QStringLiteral("jenazah"), &frmJenazah::endpoint()},
        {QStringLiteral("kasir"), &frmKasir::endpoint()},
        {QStringLiteral("laporanPelayanan"), &frmLaporanPelayanan::endpoint()},
        {QStringLiteral("logistik"), &frmLogistik::endpoint()},
        {QStringLiteral("Pendaftaran"), &PendaftaranKeyTable::endpoint()},
        {QStringLiteral("Piutang"), &frmPiutang::endpoint()},
        {QStringLiteral("pmkp"), &frmPmkp::endpoint()},
        {QStringLiteral("rawat-jalan"), &frmRajal::endpoint()},
        {QStringLiteral("rekammedis"), &frmRekamMedis::endpoint()},
        {QStringLiteral("remun"), &frmRemun::endpoint()},
        {QStringLiteral("sdm"), &frmSdm::endpoint()},
        {QStringLiteral("simakbmn"), &frmSimakBmn::endpoint()},
    };
}
