/*
 * Pairs each request path with the function that answers it. The program's main function builds
 * the list once at start and hands it to the main window. No state is kept here: a call makes a
 * new list, and the rows refer to the modules only by the address of a function.
 */
#include "app/EndpointTable.h"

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
#include "modules/kasir/frmTataRekening.h"
#include "modules/laporanpelayanan/frmLaporanPelayanan.h"
#include "modules/logistik/frmLogistik.h"
#include "modules/pendaftaran/frmPendaftaran.h"
#include "modules/Piutang/frmPiutang.h"
#include "modules/pmkp/frmPmkp.h"
#include "modules/rawat-jalan/frmRajal.h"
#include "modules/rekammedis/frmRekamMedis.h"
#include "modules/remun/frmRemun.h"
#include "modules/sdm/frmSdm.h"
#include "modules/simakbmn/frmSimakBmn.h"
#include "service/QueryAnswer.h"

// The doubled backslashes are C++ escapes, so the first row's path is \printvb\query when the
// program runs. Nearly all paths start with \printvb; rawat-jalan alone starts with \formvb. Some
// paths begin with another whole path, as \printvb\farmasiApotik does with \printvb\farmasi, so
// look at how the router compares before moving a row. For a path that also has a key table, the
// last part is the name used in KeyTables(), letter case included; query and tata-rekening have no
// entry there. One class may serve several rows, as frmCetakAntrian does with its walk-in and
// online paths.
QList<Endpoint> EndpointTable()
{
    // A row without a dispatcher belongs to a module not yet part of the program; it
    // answers like a path without an endpoint.
    return {
        {QStringLiteral("\\printvb\\query"), &QueryAnswer},
        {QStringLiteral("\\printvb\\cetak-antrian"), &frmCetakAntrian::CetakAntrian},
        {QStringLiteral("\\printvb\\kasir"), &frmKasir::Kasir},
        {QStringLiteral("\\printvb\\tata-rekening"), &frmTataRekening::TataRekening},
        {QStringLiteral("\\printvb\\Pendaftaran"), &frmPendaftaran::Pendaftaran},
        {QStringLiteral("\\printvb\\farmasiApotik"), &frmFarmasiApotik::farmasiApotik},
        {QStringLiteral("\\printvb\\laporanPelayanan"), &frmLaporanPelayanan::laporanPelayanan},
        {QStringLiteral("\\formvb\\rawat-jalan"), &frmRajal::RawatJalan},
        {QStringLiteral("\\printvb\\farmasi"), &FormFarmasi::Farmasi},
        {QStringLiteral("\\printvb\\Piutang"), &frmPiutang::Piutang},
        {QStringLiteral("\\printvb\\akuntansi"), &frmAkuntansi::akuntansi},
        {QStringLiteral("\\printvb\\logistik"), &frmLogistik::Logistik},
        {QStringLiteral("\\printvb\\simakbmn"), &frmSimakBmn::Fungsi},
        {QStringLiteral("\\printvb\\rekammedis"), &frmRekamMedis::Fungsi},
        {QStringLiteral("\\printvb\\sdm"), &frmSdm::Fungsi},
        {QStringLiteral("\\printvb\\cetak-antrian-online"), &frmCetakAntrian::CetakAntrianOnline},
        {QStringLiteral("\\printvb\\jenazah"), &frmJenazah::Fungsi},
        {QStringLiteral("\\printvb\\remun"), &frmRemun::Remun},
        {QStringLiteral("\\printvb\\gizi"), &frmGizi::gizi},
        {QStringLiteral("\\printvb\\e-rekammedis"), &frmRekamMedisElektronik::Fungsi},
        {QStringLiteral("\\printvb\\bridging"), &frmBridging::Fungsi},
        {QStringLiteral("\\printvb\\pmkp"), &frmPmkp::pmkp},
        {QStringLiteral("\\printvb\\ipsrs"), &frmIpsrs::Ipsrs},
    };
}
