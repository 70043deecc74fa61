// tolvane-documents: prints every key of every endpoint's key table, one a line: the endpoint,
// a tab, the key, a tab and the members its row calls ("Window.Member", joined by ", "), in the
// order the tables hold them. scripts/documents writes docs/DOCUMENTS.md from it.
#include "modules/akuntansi/frmAkuntansi.h"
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

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const struct {
        const char *endpoint;
        QList<EndpointDispatcher::Row> rows;
    } endpoints[] = {
        {"akuntansi", frmAkuntansi::endpoint().rows()},
        {"bridging", frmBridging::endpoint().rows()},
        {"e-rekammedis", frmRekamMedisElektronik::endpoint().rows()},
        {"farmasi", FormFarmasi::endpoint().rows()},
        {"farmasiApotik", frmFarmasiApotik::endpoint().rows()},
        {"gizi", frmGizi::endpoint().rows()},
        {"ipsrs", frmIpsrs::endpoint().rows()},
        {"jenazah", frmJenazah::endpoint().rows()},
        {"kasir", frmKasir::endpoint().rows()},
        {"laporanPelayanan", frmLaporanPelayanan::endpoint().rows()},
        {"logistik", frmLogistik::endpoint().rows()},
        {"Pendaftaran", PendaftaranKeyTable::rows()},
        {"Piutang", frmPiutang::endpoint().rows()},
        {"pmkp", frmPmkp::endpoint().rows()},
        {"rawat-jalan", frmRajal::endpoint().rows()},
        {"rekammedis", frmRekamMedis::endpoint().rows()},
        {"remun", frmRemun::endpoint().rows()},
        {"sdm", frmSdm::endpoint().rows()},
        {"simakbmn", frmSimakBmn::endpoint().rows()},
    };
    for (const auto &endpoint : endpoints)
        for (const EndpointDispatcher::Row &row : endpoint.rows) {
            QStringList members;
            for (const KeyCall &call : row.calls)
                if (!call.name().isEmpty())
                    members << call.name();
            std::printf("%s\t%s\t%s\n", endpoint.endpoint, qPrintable(row.key), qPrintable(members.join(QStringLiteral(", "))));
        }
    return 0;
}
