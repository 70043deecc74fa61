/*
 * Maps the keys of the e-rekammedis endpoint to print windows and answers requests through that
 * table. A request enters at Fungsi, which hands it to the shared EndpointDispatcher; the row of a
 * key names the window whose Cetak is called and the positions of the request values it gets. The
 * queries and layouts belong to the windows, and this code holds just the wiring. The table is
 * built at the first use and is const afterwards, so a new document needs a window class with a
 * Cetak and a row in rekamMedisElektronikRows.
 */
#include "modules/e-rekammedis/frmRekamMedisElektronik.h"

#include "data/MemberCall.h"
#include "modules/e-rekammedis/AssessmentSheets.h"
#include "modules/e-rekammedis/ClinicalNoteSheets.h"
#include "modules/e-rekammedis/EmergencyAssessmentSheet.h"
#include "modules/e-rekammedis/frmCetakEmrHiv.h"
#include "modules/e-rekammedis/IdentityFormWindow.h"
#include "modules/e-rekammedis/ScreeningSheets.h"

namespace {

using Row = EndpointDispatcher::Row;

// The windows' Cetak take the request's values by position (the identity-only forms take
// noCm, view): noCm, emr, view; or four of them, the form id after the view, before it or
// between emr and view (positions 1 to 4 all the same).
Row document(const char *key, MemberCall call)
{
    // The document rows share the same two texts, so they stand here once and only key and call
    // differ. The call list gets exactly one entry; a row that prints nothing, such as
    // cetak-hasil-rad, is written out as a Row with an empty list instead. Positions count the
    // key's own pair as 0: in "cetak-tindakan-infus=1&nocm=00012345&view=false" position 1 is
    // 00012345 and position 2 is false. A request with nocm and view swapped would therefore hand
    // the record number over as the view.
    return Row{QString::fromLatin1(key), QStringLiteral("Sedang Dicetak!!"), QStringLiteral("tbo@norwik"), {call}};
}

// The numbers after PRINT_MEMBER pick the values that go to Cetak and their order, so they must
// fit its parameters. Identity-only forms use (1, 2) for noCm and view. With (1, 2, 3),
// "cetak-emr-asesmen-hiv=1&nocm=00012345&norec=emr-hiv-0001&view=false" gives noCm 00012345, emr
// emr-hiv-0001 and view false. A form id has no fixed place: the demo of cetak-emr-formb ends in
// view=false&idEmr=426, that of cetak-emr-cppt in emrfk=300&view=false. Both rows use (1, 2, 3,
// 4), so the parameter order of the window's Cetak decides which value is the view.
QList<Row> rekamMedisElektronikRows()
{
    // Each demo query starts with its row's key and lists the values in the order the positions
    // expect, so change it together with the row. For the HIV and screening sheets the second
    // withDemo argument equals the profile's printKey, not its loadKey: EMR-TriasePrimer for
    // frmCetakEmrTriasePrimer, which loads under EMR-SuratPernyataanPenolakan. Some keys are the
    // beginning of others, as cetak-emr-hasilrad is of cetak-emr-hasilradd, so copy a key whole.
    // Take the window from the row and not from the key: cetak-emr-cppt calls frmCetakEmrCpptNew
    // with four values, cetak-emr-cppt-new calls frmCetakEmrCppt with three.
    return {
        EndpointDispatcher::connectionCheck(),
        document("cetak-tindakan-anastersi-Umum", PRINT_MEMBER(frmCetakTindakanAnastesiUmum, Cetak)(1, 2))
            .withDemo({"cetak-tindakan-anastersi-Umum=1&nocm=00012345&view=false"}, "EMR-TidakanAnastesiUmum"),
        document("cetak-tindakan-fiksasi-mekanik", PRINT_MEMBER(frmCetakTindakanFiksasi, Cetak)(1, 2))
            .withDemo({"cetak-tindakan-fiksasi-mekanik=1&nocm=00012345&view=false"}, "EMR-TidakanAnastesiUmum"),
        document("cetak-tindakan-injeksi", PRINT_MEMBER(frmCetakTindakanInjeksi, Cetak)(1, 2))
            .withDemo({"cetak-tindakan-injeksi=1&nocm=00012345&view=false"}, "EMR-TidakanInjeksi"),
        document("cetak-tindakan-ECT", PRINT_MEMBER(frmCetakTindakanECT, Cetak)(1, 2))
            .withDemo({"cetak-tindakan-ECT=1&nocm=00012345&view=false"}, "EMR-TidakanECT"),
        document("cetak-surat-pernyataan-penolakan", PRINT_MEMBER(frmCetakSuratPernyataanPenolakan, Cetak)(1, 2))
            .withDemo({"cetak-surat-pernyataan-penolakan=1&nocm=00012345&view=false"}, "EMR-SuratPernyataanPenolakan"),
        document("cetak-pemberian-informasi", PRINT_MEMBER(frmCetakPemberianInformasi, Cetak)(1, 2))
            .withDemo({"cetak-pemberian-informasi=1&nocm=00012345&view=false"}, "EMR-PemberianInformasi"),
        document("cetak-barang-milik-pasien", PRINT_MEMBER(frmCetakSuratBarangMilikPasien, Cetak)(1, 2))
            .withDemo({"cetak-barang-milik-pasien=1&nocm=00012345&view=false"}, "EMR-SuratBarangMilikPasien"),
        document("cetak-kebutuhan-rencana-pulang", PRINT_MEMBER(frmCetakKebutuhanRencanaPulang, Cetak)(1, 2))
            .withDemo({"cetak-kebutuhan-rencana-pulang=1&nocm=00012345&view=false"}, "EMR-KebutuhanRencanaPulang"),
        document("cetak-tindakan-infus", PRINT_MEMBER(frmCetakTindakanInfus, Cetak)(1, 2))
            .withDemo({"cetak-tindakan-infus=1&nocm=00012345&view=false"}, "EMR-TidakanInfus"),
        document("cetak-tindakan-kateter", PRINT_MEMBER(frmCetakTindakanKateter, Cetak)(1, 2))
            .withDemo({"cetak-tindakan-kateter=1&nocm=00012345&view=false"}, "EMR-TidakanKateter"),
        document("cetak-surat-permintaan-ri", PRINT_MEMBER(frmCetakSuratPermintaanRawatInap, Cetak)(1, 2, 3))
            .withDemo({"cetak-surat-permintaan-ri=1&nocm=00012345&norec=emr-catatan-0001&view=false"}, "EMR-SuratPermintaanRi"),
        document("cetak-emr-asesmen-gd", PRINT_MEMBER(frmCetakEmrAsesmenMedisGadar, Cetak)(1, 2, 3))
            .withDemo({"cetak-emr-asesmen-gd=1&nocm=00012345&norec=frm7-emr-0001&view=false"}, "EMR-SuratPernyataanPenolakan"),
        document("cetak-emr-asesmen-rj", PRINT_MEMBER(frmCetakEmrAsesmenMedisRaJal, Cetak)(1, 2, 3))
            .withDemo({"cetak-emr-asesmen-rj=1&nocm=00012345&norec=frm7-emr-0001&view=false"}, "EMR-SuratPernyataanPenolakan"),
        document("cetak-emr-asesmen-keperawatan-jiwa-anakremaja-rj",
                 PRINT_MEMBER(frmCetakEmrAsesmenKeperawatanJiwaARRaJal, Cetak)(1, 2, 3))
            .withDemo({"cetak-emr-asesmen-keperawatan-jiwa-anakremaja-rj=1&nocm=00012345&norec=emr-asesmen-0001&view=false"}, "EMR-SuratPernyataanPenolakan"),
        document("cetak-emr-asesmen-pemeriksaandaycare", PRINT_MEMBER(frmCetakEmrPemeriksaanDayCare, Cetak)(1, 2, 3))
            .withDemo({"cetak-emr-asesmen-pemeriksaandaycare=1&nocm=00012345&norec=emr-catatan-0001&view=false"}, "EMR-SuratPernyataanPenolakan"),
        document("cetak-emr-asesmen-ctrs", PRINT_MEMBER(frmCetakEmrCTRS, Cetak)(1, 2, 3))
            .withDemo({"cetak-emr-asesmen-ctrs=1&nocm=00012345&norec=frm7-emr-0001&view=false"}, "EMR-SuratPernyataanPenolakan"),
        document("cetak-emr-asesmen-pansssingkat", PRINT_MEMBER(frmCetakPanssSingkat, Cetak)(1, 2, 3, 4))
            .withDemo({"cetak-emr-asesmen-pansssingkat=1&nocm=00012345&norec=frm7-emr-0001&view=false&idEmr=91101"}, "EMR-SuratPernyataanPenolakan"),
        document("cetak-emr-cpk", PRINT_MEMBER(frmCetakEmrCPK, Cetak)(1, 2, 3))
            .withDemo({"cetak-emr-cpk=1&nocm=00012345&norec=emr-catatan-0001&view=false"}, "EMR-SuratPernyataanPenolakan"),
        document("cetak-emr-hpp-wisc", PRINT_MEMBER(frmCetakEmrHPPwisc, Cetak)(1, 2, 3))
            .withDemo({"cetak-emr-hpp-wisc=1&nocm=00012345&norec=emr-asesmen-0001&view=false"}, "EMR-SuratPernyataanPenolakan"),
        document("cetak-emr-hpp-nst", PRINT_MEMBER(frmCetakEmrHPPNst, Cetak)(1, 2, 3))
            .withDemo({"cetak-emr-hpp-nst=1&nocm=00012345&norec=emr-asesmen-0001&view=false"}, "EMR-SuratPernyataanPenolakan"),
        document("cetak-emr-asesmen-ri", PRINT_MEMBER(frmCetakEmrAsesmenMedisRanap, Cetak)(1, 2, 3))
            .withDemo({"cetak-emr-asesmen-ri=1&nocm=00012345&norec=emr-asesmen-0001&view=false"}, "EMR-SuratPernyataanPenolakan"),
        document("cetak-emr-asesmen-hiv", PRINT_MEMBER(frmCetakEmrHiv, Cetak)(1, 2, 3))
            .withDemo({"cetak-emr-asesmen-hiv=1&nocm=00012345&norec=emr-hiv-0001&view=false"}, "EMR-SuratPernyataanPenolakan"),
        document("cetak-emr-skriningtb", PRINT_MEMBER(frmCetakEmrSkriningTB, Cetak)(1, 2, 3))
            .withDemo({"cetak-emr-skriningtb=1&nocm=00012345&norec=frm7-emr-0001&view=false"}, "EMR-SuratPernyataanPenolakan"),
        document("cetak-emr-hasilrad", PRINT_MEMBER(frmCetakEmrHasilRad, Cetak)(1, 2, 3, 4))
            .withDemo({"cetak-emr-hasilrad=1&nocm=00012345&norec=emr-catatan-0001&view=false&idEmr=375"}, "EMR-SuratPernyataanPenolakan"),
        document("cetak-emr-smpp", PRINT_MEMBER(frmCetakEmrSkriningMpp, Cetak)(1, 2, 3))
            .withDemo({"cetak-emr-smpp=1&nocm=00012345&norec=emr-skrining-0001&view=false"}, "EMR-SuratPernyataanPenolakan"),
        document("cetak-emr-hasilradd", PRINT_MEMBER(frmCetakEmrHasilRadkosong, Cetak)(1, 2, 3))
            .withDemo({"cetak-emr-hasilradd=1&nocm=00012345&norec=emr-catatan-0001&view=false"}, "EMR-SuratPernyataanPenolakan"),
        document("cetak-emr-totalcare", PRINT_MEMBER(frmCetakEmrTotalcare, Cetak)(1, 2, 3))
            .withDemo({"cetak-emr-totalcare=1&nocm=00012345&norec=emr-catatan-0001&view=false"}, "EMR-SuratPernyataanPenolakan"),
        document("cetak-emr-forma", PRINT_MEMBER(frmCetakEmrForma, Cetak)(1, 2, 3))
            .withDemo({"cetak-emr-forma=1&nocm=00012345&norec=emr-catatan-0001&view=false"}, "EMR-SuratPernyataanPenolakan"),
        document("cetak-emr-pans", PRINT_MEMBER(frmCetakAsesmenPanssSingkatReal, Cetak)(1, 2, 3))
            .withDemo({"cetak-emr-pans=1&nocm=00012345&norec=emr-asesmen-0001&view=false"}, "EMR-SuratPernyataanPenolakan"),
        document("cetak-emr-observasifisik", PRINT_MEMBER(frmCetakEmrObservasiFisik, Cetak)(1, 2, 3, 4))
            .withDemo({"cetak-emr-observasifisik=1&nocm=00012345&norec=emr-catatan-0001&view=false&idEmr=190"}, "EMR-SuratPernyataanPenolakan"),
        document("cetak-emr-cppt", PRINT_MEMBER(frmCetakEmrCpptNew, Cetak)(1, 2, 3, 4))
            .withDemo({"cetak-emr-cppt=1&nocm=00012345&norec=emr-catatan-0001&emrfk=300&view=false"}, "EMR-SuratPernyataanPenolakan"),
        document("cetak-emr-restrain", PRINT_MEMBER(frmCetakEmrRestrain, Cetak)(1, 2, 3, 4))
            .withDemo({"cetak-emr-restrain=1&nocm=00012345&norec=emr-catatan-0001&view=false&idEmr=191"}, "EMR-SuratPernyataanPenolakan"),
        document("cetak-emr-asesmen-awal-perawat-igd",
                 PRINT_MEMBER(frmCetakEmrAsesmenAwalKeperawatanGadar, Cetak)(1, 2, 3))
            .withDemo({"cetak-emr-asesmen-awal-perawat-igd=1&nocm=00012345&norec=frm7-emr-0001&view=false"}, "EMR-SuratPernyataanPenolakan"),
        document("cetak-emr-asesmen-awal-perawat-inap",
                 PRINT_MEMBER(frmCetakEmrAsesmenAwalKeperawatanInap, Cetak)(1, 2, 3))
            .withDemo({"cetak-emr-asesmen-awal-perawat-inap=1&nocm=00012345&norec=frm7-emr-0001&view=false"}, "EMR-SuratPernyataanPenolakan"),
        document("cetak-emr-grafik-tanda-vital", PRINT_MEMBER(frmCetakEmrGrafikTandaVital, Cetak)(1, 2, 3))
            .withDemo({"cetak-emr-grafik-tanda-vital=1&nocm=00012345&norec=emr-catatan-0001&view=false"}, "EMR-SuratPernyataanPenolakan"),
        document("cetak-emr-formanew", PRINT_MEMBER(frmCetakEmrFormaNew, Cetak)(1, 2, 3))
            .withDemo({"cetak-emr-formanew=1&nocm=00012345&norec=emr-catatan-0001&view=false"}, "EMR-SuratPernyataanPenolakan"),
        document("cetak-emr-shj", PRINT_MEMBER(frmCetakEmrSHJ, Cetak)(1, 2, 3))
            .withDemo({"cetak-emr-shj=1&nocm=00012345&norec=frm7-emr-0001&view=false"}, "EMR-SuratPernyataanPenolakan"),
        document("cetak-emr-beritaalihdpjp", PRINT_MEMBER(frmCetakEmrBeritaAlihDpjp, Cetak)(1, 2, 3))
            .withDemo({"cetak-emr-beritaalihdpjp=1&nocm=00012345&norec=emr-catatan-0001&view=false"}, "EMR-SuratPernyataanPenolakan"),
        document("cetak-emr-formb", PRINT_MEMBER(frmCetakEmrFormb, Cetak)(1, 2, 3, 4))
            .withDemo({"cetak-emr-formb=1&nocm=00012345&norec=emr-catatan-0001&view=false&idEmr=426"}, "EMR-SuratPernyataanPenolakan"),
        document("cetak-emr-daftarmecta", PRINT_MEMBER(frmCetakEmrDaftarMecta, Cetak)(1, 2, 3, 4))
            .withDemo({"cetak-emr-daftarmecta=1&nocm=00012345&norec=frm7-emr-0001&view=false&idEmr=91102"}, "EMR-SuratPernyataanPenolakan"),
        document("cetak-emr-traseprimer", PRINT_MEMBER(frmCetakEmrTriasePrimer, Cetak)(1, 2, 3))
            .withDemo({"cetak-emr-traseprimer=1&nocm=00012345&norec=emr-skrining-0001&view=false"}, "EMR-TriasePrimer"),
        document("cetak-emr-formulirtransfer", PRINT_MEMBER(frmCetakEmrFormulirTransfer, Cetak)(1, 2, 3, 4))
            .withDemo({"cetak-emr-formulirtransfer=1&nocm=00012345&norec=emr-catatan-0001&view=false&idEmr=501"}, "EMR-TriasePrimer"),
        document("cetak-emr-assawalpasienberesiko", PRINT_MEMBER(frmCetakEmrAssAwalPasienBeresiko, Cetak)(1, 2, 3))
            .withDemo({"cetak-emr-assawalpasienberesiko=1&nocm=00012345&norec=frm7-emr-0001&view=false"}, "EMR-TriasePrimer"),
        // The radiology result has no document here; the key is answered all the same.
        Row{QStringLiteral("cetak-hasil-rad"), QStringLiteral("Sedang Dicetak!!"), QStringLiteral("tbo@norwik"), {}},
        document("cetak-emr-kebutuhanedukasi", PRINT_MEMBER(frmCetakEmrKebutuhanEdukasi, Cetak)(1, 2, 3, 4))
            .withDemo({"cetak-emr-kebutuhanedukasi=1&nocm=00012345&norec=emr-catatan-0001&idEmr=244&view=false"}, "EMR-TriasePrimer"),
        document("cetak-emr-riwayatperkembangan", PRINT_MEMBER(frmCetakEmrRiwayatPerkembangan, Cetak)(1, 2, 3))
            .withDemo({"cetak-emr-riwayatperkembangan=1&nocm=00012345&norec=emr-catatan-0001&view=false"}, "EMR-SuratPernyataanPenolakan"),
        document("cetak-emr-cppt-new", PRINT_MEMBER(frmCetakEmrCppt, Cetak)(1, 2, 3))
            .withDemo({"cetak-emr-cppt-new=1&nocm=00012345&norec=emr-catatan-0001&view=false"}, "EMR-SuratPernyataanPenolakan"),
    };
}

} // namespace

// Gives access to the one table of this endpoint. The reference stays valid until the program ends
// because it points to a function-local static, and being const it lets callers share the
// dispatcher without replacing its rows.
const EndpointDispatcher &frmRekamMedisElektronik::endpoint()
{
    // The rows are built when the first caller arrives. C++ makes other threads wait for that
    // initialisation, so simultaneous first calls still end up with a single dispatcher.
    static const EndpointDispatcher eRekamMedis(QStringLiteral("e-rekammedis"), rekamMedisElektronikRows());
    return eRekamMedis;
}

// Takes the request's query unchanged and returns the dispatcher's bytes as they are, so what a
// request does is decided by its row and not here. Going through endpoint() means a request uses
// the same rows that any other caller of endpoint() sees.
QByteArray frmRekamMedisElektronik::Fungsi(const RequestQuery &QueryText)
{
    return endpoint().dispatch(QueryText);
}
