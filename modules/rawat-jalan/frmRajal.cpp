/*
 * Answers outpatient requests through a dispatcher with a single key, which shows the shared chart
 * window and loads the requested visit into it. RawatJalan only hands the query to endpoint() and
 * returns the dispatcher's answer.
 */
#include "modules/rawat-jalan/frmRajal.h"

#include "data/MemberCall.h"
#include "modules/rawat-jalan/frmDiagramOdonto.h"
#include "text/Operator.h"

namespace {

QList<EndpointDispatcher::Row> rajalRows()
{
    // Showing the window is listed ahead of LoadDataPasien, whose three arguments are taken from
    // places 1, 2 and 3 in the order the member declares them.
    return {
        // norec_apd, dokter, IdUser; the names of their pairs are never read.
        EndpointDispatcher::Row{QStringLiteral("form-odontogram"),
         QStringLiteral("Cetak Billing!!"),
         std::nullopt,
         {KeyCall([](const QueryValues &) { Operator::current().showWindow(sharedWindow<frmDiagramOdonto>()); }),
          PRINT_MEMBER(frmDiagramOdonto, LoadDataPasien)(1, 2, 3)}}
            .giving(EndpointDispatcher::Output::Window),
    };
}

EndpointDispatcher::Options rajalOptions()
{
    EndpointDispatcher::Options rajalOptions;
    rajalOptions.failures = EndpointDispatcher::FailureHandling::ReachCaller;
    rajalOptions.pairsSplitBeforeKey = 4;
    return rajalOptions;
}

} // namespace

const EndpointDispatcher &frmRajal::endpoint()
{
    // Built on the first call and then kept, so later requests share one table.
    static const EndpointDispatcher rawatJalan(QStringLiteral("rawat-jalan"), rajalRows(), rajalOptions());
    return rawatJalan;
}

QByteArray frmRajal::RawatJalan(const RequestQuery &QueryText)
{
    return endpoint().dispatch(QueryText);
}
