/*
 * Serves the state-asset requests through one dispatcher, whose table holds a connection check and
 * the text export. Fungsi hands it the query and returns its answer unchanged.
 */
#include "modules/simakbmn/frmSimakBmn.h"

#include "data/MemberCall.h"
#include "modules/simakbmn/frmLaporanSimakBMN.h"

namespace {

QList<EndpointDispatcher::Row> simakBmnRows()
{
    return {
        EndpointDispatcher::connectionCheck(),
        // tglAwal, tglAkhir, view: the export runs only when all three are sent.
        EndpointDispatcher::Row{QStringLiteral("cetak-simak-txt"), QStringLiteral("Sedang Dicetak!!"), QStringLiteral("tbo@norwik"),
         {PRINT_MEMBER(frmLaporanSimakBMN, CetakLaporan)(1, 2, 3)}}
            .giving(EndpointDispatcher::Output::File),
    };
}

EndpointDispatcher::Options simakBmnOptions()
{
    EndpointDispatcher::Options simakBmnOptions;
    simakBmnOptions.pairsSplitBeforeKey = 5;
    simakBmnOptions.unloadWindow = [] { RequestWindow<frmLaporanSimakBMN>::unload(); };
    return simakBmnOptions;
}

} // namespace

const EndpointDispatcher &frmSimakBmn::endpoint()
{
    // Built on the first call and kept until the program ends; C++ runs this initialisation once
    // even when several threads arrive together.
    static const EndpointDispatcher simakBmn(QStringLiteral("simakbmn"), simakBmnRows(), simakBmnOptions());
    return simakBmn;
}

QByteArray frmSimakBmn::Fungsi(const RequestQuery &QueryText)
{
    return endpoint().dispatch(QueryText);
}
