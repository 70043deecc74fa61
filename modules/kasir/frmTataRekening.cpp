#include "modules/kasir/frmTataRekening.h"

#include "data/EndpointDispatcher.h"

namespace {

EndpointDispatcher::Options options()
{
    EndpointDispatcher::Options options;
    options.failures = EndpointDispatcher::FailureHandling::EndRequest;
    // A query of one pair ends the request before its key is read.
    options.pairsSplitBeforeKey = 2;
    options.usesConnection = false;
    return options;
}

} // namespace

QByteArray frmTataRekening::TataRekening(const QString &QueryText)
{
    static const EndpointDispatcher tataRekening(
        QStringLiteral("tata-rekening"), {{QStringLiteral("cetak"), std::nullopt, std::nullopt, {}}}, options());
    return tataRekening.dispatch(QueryText);
}
