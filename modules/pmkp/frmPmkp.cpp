/*
 * Routes the endpoint's requests to the report windows. A table pairs each request key with a
 * print call, and the dispatcher built from that table picks the row for a request. The table is
 * built once and then shared by all requests, so a new report needs only its row here and the
 * include of its window.
 */
#include "modules/pmkp/frmPmkp.h"

#include "data/MemberCall.h"
#include "modules/pmkp/frmLaporanInsedenKeKomiteMutu.h"
#include "modules/pmkp/frmLaporanSensusBulananKeselamatan.h"
#include "modules/pmkp/frmLaporanSensusHarianIndikatorMutu.h"
#include "modules/pmkp/frmLaporanSensusHarianKeselamatan.h"
#include "modules/pmkp/frmLaporanSensusTahunanKeselamatan.h"

namespace {

using Row = EndpointDispatcher::Row;

const QString Printing = QStringLiteral("Cetak Laporan Pmkp");
// The web application's author tags: the censuses' and the committee report's.
const QString CensusBy = QStringLiteral("ir@norwik");
const QString CommitteeBy = QStringLiteral("tbo@norwik");

// The call is taken by value and moved into the row, so the row owns it for as long as the table
// lives.
Row pmkpRow(const char *key, const QString &by, MemberCall call)
{
    return {QString::fromLatin1(key), Printing, by, {std::move(call)}};
}

// The numbers after PRINT_MEMBER are positions in the request, and they must follow the parameter
// order of the Cetak they feed. In the monthly demo the key's own pair comes first, tglAwal is 1
// and view is 5. A request that sends its pairs in another order would fill the wrong parameters.
QList<Row> pmkpRows()
{
    // The censuses take tglAwal, tglAkhir, strIdRuangan, strUser and view.
    return {
        EndpointDispatcher::connectionCheck(),
        pmkpRow("cetak-lap-sensus-keselamatan-bulanan", CensusBy,
            PRINT_MEMBER(frmLaporanSensusBulananKeselamatan, Cetak)(1, 2, 3, 4, 5))
            .withDemo({"cetak-lap-sensus-keselamatan-bulanan=1&tglAwal={yesterday}&tglAkhir={today}&idRuangan=&user=Dewi+Lestari&view=false"}, "PasienDaftar"),
        pmkpRow("cetak-lap-sensus-keselamatan-tahunan", CensusBy,
            PRINT_MEMBER(frmLaporanSensusTahunanKeselamatan, Cetak)(1, 2, 3, 4, 5))
            .withDemo({"cetak-lap-sensus-keselamatan-tahunan=1&tglAwal={yesterday}&tglAkhir={yesterday}&idRuangan=&user=Dewi+Lestari&view=false"}, "PasienDaftar"),
        pmkpRow("cetak-lap-sensus-keselamatan-Harian", CensusBy,
            PRINT_MEMBER(frmLaporanSensusHarianKeselamatan, Cetak)(1, 2, 3, 4, 5))
            .withDemo({"cetak-lap-sensus-keselamatan-Harian=1&tglAwal={yesterday}&tglAkhir={yesterday}&idRuangan=&user=Dewi+Lestari&view=false"}, "PasienDaftar"),
        // norec, view
        pmkpRow("cetak-lap-insiden-keomite-mutu", CommitteeBy,
            PRINT_MEMBER(frmLaporanInsedenKeKomiteMutu, Cetak)(1, 2))
            .withDemo({"cetak-lap-insiden-keomite-mutu=1&norec=li-0001&view=false"}, "PasienDaftar"),
        // tanggal, strIdDept, strIdRuangan, view
        pmkpRow("cetak-lap-sensus-indikator-mutu", CensusBy,
            PRINT_MEMBER(frmLaporanSensusHarianIndikatorMutu, Cetak)(1, 2, 3, 4))
            .withDemo({"cetak-lap-sensus-indikator-mutu=1&tanggal={today}&idDept=&idRuangan=&view=false"}, "PasienDaftar"),
    };
}

EndpointDispatcher::Options pmkpOptions()
{
    // Inside the body this variable hides the function of the same name, so the next lines set and
    // return the object.
    EndpointDispatcher::Options pmkpOptions;
    pmkpOptions.pairsSplitBeforeKey = 9;
    return pmkpOptions;
}

} // namespace

const EndpointDispatcher &frmPmkp::endpoint()
{
    // Built at the first call; C++ runs this initialisation once even when several threads arrive
    // together, and the returned reference stays good until the program ends.
    static const EndpointDispatcher pmkp(QStringLiteral("pmkp"), pmkpRows(), pmkpOptions());
    return pmkp;
}

QByteArray frmPmkp::pmkp(const RequestQuery &QueryText)
{
    return endpoint().dispatch(QueryText);
}
