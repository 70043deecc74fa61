/*
 * Answers the dispensing counter's print requests from a table of keys. A request enters at
 * farmasiApotik, which passes it to the dispatcher held by endpoint(); the matching row names the
 * member to call and the request values that become its arguments. Receipts go to the receipt
 * windows, labels to LabelEtiketSender.
 */
#include "modules/farmasi/frmFarmasiApotik.h"

#include "data/MemberCall.h"
#include "modules/farmasi/frmCetakBuktiLayananFarmasi.h"
#include "modules/farmasi/frmCetakFarmasiApotik.h"
#include "modules/farmasi/frmCetakFarmasiRetur.h"
#include "modules/farmasi/PharmacyEndpoint.h"
#include "printing/output/LabelEtiketSender.h"

namespace {

// The numbers after each member are positions in the request, listed in the order of the member's
// parameters. In the demo of "cetak-strukresep", 1 is nores "sr-0001", 2 is view, 3 is user and 0
// is the value of the key itself, which reaches counterId last. A changed parameter order must be
// followed here.
QList<EndpointDispatcher::Row> farmasiApotikRows()
{
    const QString Printing = QStringLiteral("Sedang Dicetak!!");
    const QString tbo = QStringLiteral("tbo@norwik");
    const QString ul = QStringLiteral("ul@norwik");
    // The receipts take strNores, view and strUser; the two prescription receipts also
    // take counterId, the key's own value, last.
    return {
        EndpointDispatcher::connectionCheck(),
        EndpointDispatcher::Row{"cetak-strukresep", Printing, tbo, {PRINT_MEMBER(frmCetakBuktiLayananFarmasi, cetakStrukResep)(1, 2, 3, 0)}}
            .withDemo({"cetak-strukresep=Loket+2&nores=sr-0001&view=false&user=Rina+Apriyani"}, "CetakResep"),
        EndpointDispatcher::Row{"cetak-strukresep_old", Printing, tbo, {PRINT_MEMBER(frmCetakFarmasiApotik, cetakStrukResep)(1, 2, 3)}}
            .withDemo({"cetak-strukresep_old=Loket+2&nores=NonLayanansp-ob-0001&view=false&user=Rina+Apriyani"}, "CetakResep"),
        EndpointDispatcher::Row{"cetak-struk-retur", Printing, ul, {PRINT_MEMBER(frmCetakFarmasiRetur, cetakStrukRetur)(1, 2, 3)}}
            .withDemo({"cetak-struk-retur=1&nores=srt-0001&view=false&user=Rina+Apriyani"}, "CetakResep"),
        // The prescription's record number and the copies of each label.
        EndpointDispatcher::Row{"cetak-label-etiket", Printing, ul, {PRINT_MEMBER(frmFarmasiApotik, cetakLabelEtiket)(1, Copies{2})}}
            .giving(EndpointDispatcher::Output::LabelCommands),
        EndpointDispatcher::Row{"cetak-strukresep-ok", Printing, tbo,
         {PRINT_MEMBER(frmCetakBuktiLayananFarmasi, cetakStrukResepOK)(1, 2, 3, 0)}}
            .withDemo({"cetak-strukresep-ok=Loket+2&nores=sr-0002&view=false&user=Rina+Apriyani"}, "CetakResep"),
    };
}

} // namespace

const EndpointDispatcher &frmFarmasiApotik::endpoint()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid and later requests reuse the same table.
    static const EndpointDispatcher farmasiApotik(QStringLiteral("farmasiApotik"), farmasiApotikRows(),
                                                  PharmacyEndpoint::options());
    return farmasiApotik;
}

void frmFarmasiApotik::cetakLabelEtiket(const QString &norec, qint16 copies)
{
    LabelEtiketSender::send(norec, copies);
}

QByteArray frmFarmasiApotik::farmasiApotik(const RequestQuery &QueryText)
{
    return endpoint().dispatch(QueryText);
}
