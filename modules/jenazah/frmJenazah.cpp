/*
 * Answers the mortuary's requests through one dispatcher, which Fungsi passes each query to. Of
 * the document keys only cetak-surat-keterangan-meninggal carries a call, to the certificate
 * window.
 */
#include "modules/jenazah/frmJenazah.h"

#include "data/MemberCall.h"
#include "modules/jenazah/frmCetakDaftarPasienMeninggal.h"

namespace {

using Row = EndpointDispatcher::Row;

// Every document key answers so, whether anything was shown or not.
Row documentRow(const char *key, std::vector<KeyCall> calls = {})
{
    // With calls left at its default the row has nothing to run and gives just its answer, as for
    // cetak-daftar-jenazah.
    return {QString::fromLatin1(key), QStringLiteral("Sedang Dicetak!!"), QStringLiteral("vx3"), std::move(calls)};
}

QList<Row> jenazahRows()
{
    // Value 1 is the pair after the key: "MJ-0001" in the demo, where value 0 is the key's own
    // "1".
    return {
        EndpointDispatcher::connectionCheck(),
        // The registration number; without it nothing is shown.
        documentRow("cetak-surat-keterangan-meninggal", {PRINT_MEMBER(frmCetakDaftarPasienMeninggal, Cetak)(1)})
            .withDemo({"cetak-surat-keterangan-meninggal=1&noregistrasi=MJ-0001"}),
        documentRow("cetak-surat-serah-terima-jenazah"),
        documentRow("cetak-surat-permohonan-tindakan-pada-jenazah"),
        documentRow("cetak-daftar-jenazah"),
    };
}

EndpointDispatcher::Options jenazahOptions()
{
    EndpointDispatcher::Options jenazahOptions;
    jenazahOptions.pairsSplitBeforeKey = 5;
    jenazahOptions.answersUnknownKey = false;
    return jenazahOptions;
}

} // namespace

const EndpointDispatcher &frmJenazah::endpoint()
{
    // The table and options are read once, on first use.
    static const EndpointDispatcher jenazah(QStringLiteral("jenazah"), jenazahRows(), jenazahOptions());
    return jenazah;
}

QByteArray frmJenazah::Fungsi(const RequestQuery &QueryText)
{
    return endpoint().dispatch(QueryText);
}
