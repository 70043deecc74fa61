#include "modules/ipsrs/frmIpsrs.h"

#include "data/MemberCall.h"
#include "modules/ipsrs/frmIpsrsPermohonanPerbaikan.h"

namespace {

// The web application's author tag of the maintenance documents.
const QString By = QStringLiteral("ir@norwik");

QList<EndpointDispatcher::Row> ipsrsRows()
{
    return {
        EndpointDispatcher::connectionCheck(),
        // strNorec, the six signatories' ids with the head of division's title, view, strUser.
        EndpointDispatcher::Row{QStringLiteral("cetak-permohonan-perbaikan"), QStringLiteral("Cetak Laporan Permohonan Perbaikan"), By,
         {PRINT_MEMBER(frmIpsrsPermohonanPerbaikan, Cetak)(1, 2, 3, 4, 5, 6, 7, 8, 9, 10)}}
            .withDemo({"cetak-permohonan-perbaikan=1&norec=pl-0001&dir=31&jab=Kepala+Bidang+Penunjang+Medik+dan+Non+Medik&kabid=32&unit=11&karu=34&kaipsrs=32&teknisi=33&view=false&user=Dewi+Lestari"}, "PermohonanPerbaikan"),
        // The information-system request has no document of its own.
        {QStringLiteral("cetak-permohonan-perbaikan-simrs"), QStringLiteral("Cetak Laporan Permohonan Perbaikan SIMRS"),
         By, {}},
    };
}

EndpointDispatcher::Options ipsrsOptions()
{
    EndpointDispatcher::Options ipsrsOptions;
    ipsrsOptions.pairsSplitBeforeKey = 13;
    return ipsrsOptions;
}

} // namespace

const EndpointDispatcher &frmIpsrs::endpoint()
{
    static const EndpointDispatcher ipsrs(QStringLiteral("ipsrs"), ipsrsRows(), ipsrsOptions());
    return ipsrs;
}

QByteArray frmIpsrs::Ipsrs(const RequestQuery &QueryText)
{
    return endpoint().dispatch(QueryText);
}
