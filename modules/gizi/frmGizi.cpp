/*
 * Routes nutrition requests: gizi passes the query to one shared dispatcher, whose table ties the
 * print key to frmCetakLabelGizi::Cetak.
 */
#include "modules/gizi/frmGizi.h"

#include "data/MemberCall.h"
#include "modules/gizi/frmCetakLabelGizi.h"

namespace {

// In the demo, value 0 is the list of two orders, value 1 is "false" and value 2 is "2", which
// makes four labels.
QList<EndpointDispatcher::Row> giziRows()
{
    return {
        EndpointDispatcher::connectionCheck(),
        // Noregistrasi (the key's own value), view, qty.
        EndpointDispatcher::Row{"cetak-label-gizi", QStringLiteral("Cetak Label Gizi"), QStringLiteral("tbo@norwik"),
         {PRINT_MEMBER(frmCetakLabelGizi, Cetak)(0, 1, 2)}}
            .withDemo({"cetak-label-gizi=,'op-gz-0001','op-gz-0002'&view=false&qty=2"}, "LabelGizi"),
    };
}

EndpointDispatcher::Options giziOptions()
{
    EndpointDispatcher::Options giziOptions;
    giziOptions.pairsSplitBeforeKey = 5;
    return giziOptions;
}

} // namespace

const EndpointDispatcher &frmGizi::endpoint()
{
    // Built on the first call and kept for all later requests.
    static const EndpointDispatcher gizi(QStringLiteral("gizi"), giziRows(), giziOptions());
    return gizi;
}

QByteArray frmGizi::gizi(const RequestQuery &QueryText)
{
    return endpoint().dispatch(QueryText);
}
