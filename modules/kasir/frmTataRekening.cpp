#include "modules/kasir/frmTataRekening.h"

#include "data/EndpointDispatcher.h"

namespace {

EndpointDispatcher::Options tataRekeningOptions()
{
    EndpointDispatcher::Options tataRekeningOptions;
    tataRekeningOptions.failures = EndpointDispatcher::FailureHandling::EndRequest;
    // A query of one pair ends the request before its key is read.
    tataRekeningOptions.pairsSplitBeforeKey = 2;
    tataRekeningOptions.usesConnection = false;
    return tataRekeningOptions;
}

} // namespace

QByteArray frmTataRekening::TataRekening(const RequestQuery &QueryText)
{
    static const EndpointDispatcher tataRekening(
        QStringLiteral("tata-rekening"), {{QStringLiteral("cetak"), std::nullopt, std::nullopt, {}}}, tataRekeningOptions());
    return tataRekening.dispatch(QueryText);
}
