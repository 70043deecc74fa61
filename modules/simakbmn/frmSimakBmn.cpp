#include "modules/simakbmn/frmSimakBmn.h"

#include "data/MemberCall.h"
#include "modules/simakbmn/frmLaporanSimakBMN.h"

namespace {

QList<EndpointDispatcher::Row> rows()
{
    return {
        EndpointDispatcher::connectionCheck(),
        // tglAwal, tglAkhir, view: the export runs only when all three are sent.
        {QStringLiteral("cetak-simak-txt"), QStringLiteral("Sedang Dicetak!!"), QStringLiteral("tbo@norwik"),
         {PRINT_MEMBER(frmLaporanSimakBMN, CetakLaporan)(1, 2, 3)}},
    };
}

EndpointDispatcher::Options options()
{
    EndpointDispatcher::Options options;
    options.pairsSplitBeforeKey = 5;
    options.unloadWindow = [] { RequestWindow<frmLaporanSimakBMN>::unload(); };
    return options;
}

} // namespace

const EndpointDispatcher &frmSimakBmn::endpoint()
{
    static const EndpointDispatcher simakBmn(QStringLiteral("simakbmn"), rows(), options());
    return simakBmn;
}

QByteArray frmSimakBmn::Fungsi(const QString &QueryText)
{
    return endpoint().dispatch(QueryText);
}
