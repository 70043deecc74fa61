/*
 * Ties the keys of the training letters and evaluation forms to the Cetak members of their windows
 * and dispatches requests through that table. The rows share one status text and one author tag,
 * and the table starts with the connection check. It is built once, together with its options, and
 * serves later requests unchanged.
 */
#include "modules/sdm/frmSdm.h"

#include "data/MemberCall.h"
#include "modules/sdm/frmEvaluasiNarasumber.h"
#include "modules/sdm/frmEvaluasiPenyelenggara.h"
#include "modules/sdm/frmSurafrmSuratPermohonanDokumentasitPermohonanNarasumber.h"
#include "modules/sdm/frmSuratPermohonanNarasumber.h"
#include "modules/sdm/frmSuratTugas.h"
#include "modules/sdm/frmUndanganPesertaPelatihan.h"

namespace {

using Row = EndpointDispatcher::Row;

// Holds what the printing rows have in common, so that a row names just its key and its call. The
// status and author texts apply to each key built here, and changing them changes all those
// answers.
Row printing(const char *key, MemberCall call)
{
    return {QString::fromLatin1(key), QStringLiteral("Sedang Dicetak!!"), QStringLiteral("ir@norwik"),
            {std::move(call)}};
}

QList<Row> sdmRows()
{
    // Each Cetak takes view (pair 0) and noPlanning (pair 1).
    return {
        EndpointDispatcher::connectionCheck(),
        printing("cetak-undangan-pelatihan", PRINT_MEMBER(frmUndanganPesertaPelatihan, Cetak)(0, 1))
            .withDemo({"cetak-undangan-pelatihan=false&noPlanning=PL-0001"}, "PasienDaftar"),
        printing("cetak-evaluasi-narasumber", PRINT_MEMBER(frmEvaluasiNarasumber, Cetak)(0, 1))
            .withDemo({"cetak-evaluasi-narasumber=false&noPlanning=PL-0001"}, "PasienDaftar"),
        printing("cetak-surat-tugas", PRINT_MEMBER(frmSuratTugas, Cetak)(0, 1))
            .withDemo({"cetak-surat-tugas=false&noPlanning=PL-0001"}, "PasienDaftar"),
        printing("cetak-permohonan-narasumber", PRINT_MEMBER(frmSuratPermohonanNarasumber, Cetak)(0, 1))
            .withDemo({"cetak-permohonan-narasumber=false&noPlanning=PL-0001"}, "PasienDaftar"),
        printing("cetak-permohonan-mc",
                 PRINT_MEMBER(frmSurafrmSuratPermohonanDokumentasitPermohonanNarasumber, Cetak)(0, 1))
            .withDemo({"cetak-permohonan-mc=false&noPlanning=PL-0001"}, "PasienDaftar"),
        printing("cetak-evaluasi-penyelenggara", PRINT_MEMBER(frmEvaluasiPenyelenggara, Cetak)(0, 1))
            .withDemo({"cetak-evaluasi-penyelenggara=false&noPlanning=PL-0001"}, "PasienDaftar"),
    };
}

// The options go into the dispatcher's constructor, so they must be complete before the table is
// built. The remuneration endpoint passes none.
EndpointDispatcher::Options sdmOptions()
{
    // The local variable hides the function's own name inside this body.
    EndpointDispatcher::Options sdmOptions;
    sdmOptions.pairsSplitBeforeKey = 5;
    return sdmOptions;
}

} // namespace

const EndpointDispatcher &frmSdm::endpoint()
{
    // Built on the first call, and handed out by const reference afterwards.
    static const EndpointDispatcher sdm(QStringLiteral("SDM"), sdmRows(), sdmOptions());
    return sdm;
}

QByteArray frmSdm::Fungsi(const RequestQuery &QueryText)
{
    return endpoint().dispatch(QueryText);
}
