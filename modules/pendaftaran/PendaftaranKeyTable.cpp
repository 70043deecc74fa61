/*
 * Turns a request of the registration endpoint into a call of one print or window member.
 * frmPendaftaran::Pendaftaran hands the request to the one dispatcher kept by endpoint(), which is
 * built from rows() and the window options on first use. A row written here joins a key to a
 * status text, an optional author tag and the member to run, with the positions of the request
 * values it takes. The two patient-label keys go through labels(), which looks at the configured
 * printer before it settles on a member.
 */
#include "modules/pendaftaran/PendaftaranKeyTable.h"

#include "data/MemberCall.h"
#include "data/Settings.h"
#include "data/SharedWindow.h"
#include "modules/daftarpasien/frmCRCetakDaftarPasien.h"
#include "modules/daftarpasien/frmCRCetakSensus.h"
#include "modules/daftarpasien/frmCRCetakSensusBPJS.h"
#include "modules/pendaftaran/RisViewer.h"
#include "modules/pendaftaran/frmBuktiLayananOrder.h"
#include "modules/pendaftaran/frmCRCetakPasienPerjanjian.h"
#include "modules/pendaftaran/frmCetakPendaftaran.h"
#include "modules/pendaftaran/frmFoto.h"
#include "modules/pendaftaran/frmLembarIdentitas.h"
#include "modules/pendaftaran/frmLembarRanap.h"
#include "modules/pendaftaran/frmPendaftaran.h"

namespace {

using Row = EndpointDispatcher::Row;

// Status text of every row below but two: simpan-foto-pasien has its own, and the connection check
// comes ready-made from the dispatcher.
const QString PendaftaranKeyTablePrinting = QStringLiteral("Sedang Dicetak!!");

// Rows that print patient labels choose the label printer's layout by the printer name.
KeyCall labels(const MemberCall &report)
{
    // Takes values 1 to 3 as both label rows do (norec, view and qty in their demos), so either
    // member can run in place of the other without reordering anything.
    const MemberCall labelPrinter = PRINT_MEMBER(frmCetakPendaftaran, cetakLabelPasienZebra)(1, 2, 3);
    // The row keeps the member of the report it was given, even when the call ends up in the label
    // printer's layout.
    return KeyCall(report.member(), [report, labelPrinter](const QueryValues &values, const Invoker &invoker) {
        // Read within the call, so the printer is looked up for each request and not once when the
        // table is built.
        const QString printer = ReadSetting(QStringLiteral("Setting.ini"), QStringLiteral("Printer"),
                                            QStringLiteral("LabelPasien"));
        KeyCall::call(PendaftaranKeyTable::isLabelPrinter(printer) ? labelPrinter : report, values, invoker);
    });
}

} // namespace

bool PendaftaranKeyTable::isLabelPrinter(const QString &labelPrinterName)
{
    // Upper-casing makes the match ignore case, and the text may stand anywhere in the name:
    // "Loket zt410 kiri" matches, "ZT411" and an empty name do not.
    return labelPrinterName.toUpper().contains(QLatin1String("ZT410"));
}

// Builds the whole list anew on each call; endpoint() calls it once and hands the result to its
// dispatcher.
QList<EndpointDispatcher::Row> PendaftaranKeyTable::rows()
{
    // Author tags shared by the rows; cetak-kartupasien has none and simpan-foto-pasien spells out
    // a longer one.
    const QString tbo = QStringLiteral("tbo@norwik");
    const QString ul = QStringLiteral("ul@norwik");
    const QString ir = QStringLiteral("ir@norwik");
    const QString m = QStringLiteral("m@norwik");
    // The numbers after PRINT_MEMBER are positions of request values, in the order of the member's
    // parameters; the demo requests show which is which. For cetak-buktilayanan-ruangan, value 1
    // is norec, 2 is p, 3 is r and 4 is view, and the pair that holds the key itself is not
    // counted. The second argument of withDemo agrees with the name given to printOrPreview, as
    // "Perjanjian" does for both cetak-suratPerjanjian rows, and several keys can share one. RIS
    // and simpan-foto-pasien give Output::Window and have no demo request.
    return {
        EndpointDispatcher::connectionCheck(),
        Row{"cetak-kartupasien", PendaftaranKeyTablePrinting, std::nullopt, {PRINT_MEMBER(frmPendaftaran, cetakKartuPasienLangsung)(1)}}
            .withDemo({"cetak-kartupasien=1&id=101"}, "KartuPasien"),
        Row{"cetak-buktipendaftaran", PendaftaranKeyTablePrinting, tbo, {PRINT_MEMBER(frmCetakPendaftaran, cetakBuktiPendaftaran)(1, 2, 3)}}
            .withDemo({"cetak-buktipendaftaran=1&norec={T}0004&petugas=Dewi+Lestari&view=false"}, "BuktiPendaftaran"),
        Row{"cetak-tracer", PendaftaranKeyTablePrinting, tbo, {PRINT_MEMBER(frmCetakPendaftaran, cetakTracer)(1, 2)}}
            .withDemo({"cetak-tracer=1&norec={T}0004&view=false"}, "Tracer1"),
        Row{"cetak-sep", PendaftaranKeyTablePrinting, tbo, {PRINT_MEMBER(frmCetakPendaftaran, cetakSep)(1, 2, 3)}}
            .withDemo({"cetak-sep=1&norec={Y}0003&kdProfile=1&view=false"}, "CetakSep"),
        Row{"cetak-sep-new", PendaftaranKeyTablePrinting, tbo, {PRINT_MEMBER(frmCetakPendaftaran, cetakSepNew)(1, 2)}}
            .withDemo({"cetak-sep-new=1&norec={Y}0002&view=false"}, "CetakSep"),
        Row{"cetak-buktilayanan", PendaftaranKeyTablePrinting, tbo, {PRINT_MEMBER(frmCetakPendaftaran, cetakBuktiLayanan)(1, 2, 3)}}
            .withDemo({"cetak-buktilayanan=1&norec={Y}0003&p=21&view=false"}, "BuktiLayanan"),
        Row{"cetak-buktilayanan-ruangan", PendaftaranKeyTablePrinting, tbo,
         {PRINT_MEMBER(frmCetakPendaftaran, cetakBuktiLayananRuangan)(1, 2, 3, 4)}}
            .withDemo({"cetak-buktilayanan-ruangan=1&norec={Y}0003&p=21&r=35&view=false"}, "BuktiLayananRuangan"),
        Row{"cetak-labelpasien", PendaftaranKeyTablePrinting, tbo, {labels(PRINT_MEMBER(frmCetakPendaftaran, cetakLabelPasien)(1, 2, 3))}}
            .withDemo({"cetak-labelpasien=1&norec={Y}0001&view=false&qty=4"}, "LabelPasien"),
        Row{"cetak-summarylist", PendaftaranKeyTablePrinting, tbo, {PRINT_MEMBER(frmCetakPendaftaran, cetakSummaryList)(1, 2)}}
            .withDemo({"cetak-summarylist=1&norm=00012345&view=false"}, "SummaryList"),
        Row{"cetak-lembarmasukkeluar-byNorec", PendaftaranKeyTablePrinting, tbo,
         {PRINT_MEMBER(frmCetakPendaftaran, cetakLembarMasukByNorec_APD)(1, 2, 3)}}
            .withDemo({"cetak-lembarmasukkeluar-byNorec=1&norec=apd-0005&umur={age_rizky}&view=false"}, "CetakRMK"),
        Row{"cetak-lembarpersetujuan", PendaftaranKeyTablePrinting, tbo, {PRINT_MEMBER(frmCetakPendaftaran, cetakPersetujuan)(1, 2)}}
            .withDemo({"cetak-lembarpersetujuan=1&noreg={Y}0003&view=false"}, "CetakGeneral"),
        Row{"cetak-pasiendaftar", PendaftaranKeyTablePrinting, tbo,
         {PRINT_MEMBER(frmCRCetakDaftarPasien, CetakPasienDaftar)(1, 2, 3, 4, 5, 6, 7)}}
            .withDemo({"cetak-pasiendaftar=1&tglAwal={yesterday}&tglAkhir={today}+23:59&r=&d=&k=&p=21&view=false"}, "PasienDaftar"),
        Row{"cetak-sensus", PendaftaranKeyTablePrinting, tbo, {PRINT_MEMBER(frmCRCetakSensus, CetakSensus)(1, 2, 3, 4, 5, 6, 7)}}
            .withDemo({"cetak-sensus=1&tglAwal={yesterday}&tglAkhir={today}+23:59&r=&d=&k=&p=21&view=false"}, "Sensus"),
        Row{"cetak-sensusbpjs", PendaftaranKeyTablePrinting, tbo, {PRINT_MEMBER(frmCRCetakSensusBPJS, CetakSensusBPJS)(1, 2, 3, 4, 5, 6, 7)}}
            .withDemo({"cetak-sensusbpjs=1&tglAwal={yesterday}&tglAkhir={today}+23:59&r=&d=&k=&p=21&view=false"}, "SensusBPJS"),
        Row{"cetak-buktilayanan-ruangan-pertindakan", PendaftaranKeyTablePrinting, tbo,
         {PRINT_MEMBER(frmCetakPendaftaran, cetakBuktiLayananRuanganPerTindakan)(1, 2, 3, 4, 5)}}
            .withDemo({"cetak-buktilayanan-ruangan-pertindakan=1&norec={Y}0003&p=21&r=35&t=503&view=false"}, "BuktiLayananRuanganPerTindakan"),
        Row{"cetak-buktilayanan-norec_apd", PendaftaranKeyTablePrinting, ul,
         {PRINT_MEMBER(frmCetakPendaftaran, cetakBuktiLayananRuanganPerTindakanByNorec)(1, 2, 3, 4)}}
            .withDemo({"cetak-buktilayanan-norec_apd=1&norec=pp-0009|pp-0010&p=21&r=&view=false"}, "BuktiLayananRuanganPerTindakan"),
        Row{"cetak-buktilayanan-jasa-norec_apd", PendaftaranKeyTablePrinting, m,
         {PRINT_MEMBER(frmCetakPendaftaran, cetakBuktiLayananJasa)(1, 2, 3, 4)}}
            .withDemo({"cetak-buktilayanan-jasa-norec_apd=1&norec=pp-0009|pp-0010&p=21&r=&view=false"}, "BuktiLayananRuanganPerTindakan"),
        Row{"cetak-suratPerjanjian", PendaftaranKeyTablePrinting, m, {PRINT_MEMBER(frmCRCetakPasienPerjanjian, CetakPerjanjian)(1, 2, 3)}}
            .withDemo({"cetak-suratPerjanjian=1&norec=pj-0001&pegawai=Dewi+Lestari&view=false"}, "Perjanjian"),
        Row{"cetak-suratPerjanjian-bypasienID", PendaftaranKeyTablePrinting, m,
         {PRINT_MEMBER(frmCRCetakPasienPerjanjian, CetakPerjanjianbypasienID)(1, 2, 3)}}
            .withDemo({"cetak-suratPerjanjian-bypasienID=1&id=104&pegawai=Dewi+Lestari&view=false"}, "Perjanjian"),
        Row{"cetak-buktilayananBedah-norec_apd", PendaftaranKeyTablePrinting, ul,
         {PRINT_MEMBER(frmCetakPendaftaran, cetakBuktiLayananRuanganBedah)(1, 2, 3, 4)}}
            .withDemo({"cetak-buktilayananBedah-norec_apd=1&norec=pp-0009|pp-0010&p=21&r=&view=false"}, "BuktiLayananRuanganPerTindakan"),
        Row{"RIS", PendaftaranKeyTablePrinting, ul, {PRINT_MEMBER(RisViewer, open)(1, 2)}}
            .giving(EndpointDispatcher::Output::Window),
        Row{"cetak-buktipendaftaran-online", PendaftaranKeyTablePrinting, tbo,
         {PRINT_MEMBER(frmCetakPendaftaran, cetakBuktiPendaftaranOnlines)(1, 2, 3)}}
            .withDemo({"cetak-buktipendaftaran-online=1&norec={T}0004&view=false&noreservasi=RSV-0104"}, "BuktiPendaftaran"),
        Row{"cetak-lembar-identitas", PendaftaranKeyTablePrinting, tbo, {PRINT_MEMBER(frmLembarIdentitas, Cetak)(1, 2, 3, 4, 5, 6)}}
            .withDemo({"cetak-lembar-identitas=1&nocm=00012345&noreg={Y}0001&bayar=Umum&umur={age_ahmad}&petugas=Dewi+Lestari&view=false"}, "CetakLembarIdentitas"),
        Row{"cetak-labelpasien-satu", PendaftaranKeyTablePrinting, tbo,
         {labels(PRINT_MEMBER(frmCetakPendaftaran, cetakLabelPasien_3)(1, 2, 3))}}
            .withDemo({"cetak-labelpasien-satu=1&norec={Y}0001&view=false&qty=1"}, "LabelPasien"),
        Row{"cetak-triage", PendaftaranKeyTablePrinting, tbo, {PRINT_MEMBER(frmCetakPendaftaran, cetakTriage)(1, 2)}}
            .withDemo({"cetak-triage=1&noreg={T}0005&view=false"}, "CetakTriaseIGD"),
        Row{"simpan-foto-pasien", QStringLiteral("nampil atuh!!"), QStringLiteral("ul@norwik & odar"),
         {PRINT_MEMBER(frmFoto, LoadForm)(1, 2, 3)}}
            .giving(EndpointDispatcher::Output::Window),
        Row{"cetak-blangko-bpjs", PendaftaranKeyTablePrinting, ir, {PRINT_MEMBER(frmCetakPendaftaran, cetakBlangkoBpjs)(1, 2, 3)}}
            .withDemo({"cetak-blangko-bpjs=1&noreg={Y}0003&petugas=21&view=false"}, "BlangkoBpjs"),
        Row{"cetak-lembar-ranap", PendaftaranKeyTablePrinting, tbo, {PRINT_MEMBER(frmLembarRanap, Cetak)(1, 2, 3, 4, 5, 6)}}
            .withDemo({"cetak-lembar-ranap=1&nocm=00012347&bayar=BPJS&umur={age_rizky}&petugas=Dewi+Lestari&noreg={Y}0003&view=false"}, "LembarRawatInap"),
        Row{"cetak-buktilayanan-order-penunjang", PendaftaranKeyTablePrinting, ir, {PRINT_MEMBER(frmBuktiLayananOrder, Cetak)(1, 2, 3)}}
            .withDemo({"cetak-buktilayanan-order-penunjang=1&norec=OR{T}0001&pegawai=21&view=false"}, "BuktiLayananRuangan"),
    };
}

const EndpointDispatcher &PendaftaranKeyTable::endpoint()
{
    EndpointDispatcher::Options options;
    options.pairsSplitBeforeKey = 4;
    // Names the two window classes to unload: frmPendaftaran, which the patient card key uses, and
    // frmFoto, which the photo key uses. The lambda captures nothing, so it can be kept for the
    // life of the dispatcher.
    options.unloadWindow = [] {
        RequestWindow<frmPendaftaran>::unload();
        RequestWindow<frmFoto>::unload();
    };
    // The dispatcher is created on the first call and the same one is returned from then on. The
    // options are filled in at every call, but only those of the first reach it, so they cannot be
    // made to vary from one request to the next.
    static const EndpointDispatcher endpoint(QStringLiteral("Pendaftaran"), rows(), options);
    return endpoint;
}

// The way in for a request: what the dispatcher returns goes back to the caller unchanged.
QByteArray frmPendaftaran::Pendaftaran(const RequestQuery &QueryText)
{
    return PendaftaranKeyTable::endpoint().dispatch(QueryText);
}
