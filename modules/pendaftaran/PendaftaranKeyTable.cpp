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

const QString PendaftaranKeyTablePrinting = QStringLiteral("Sedang Dicetak!!");

// Rows that print patient labels choose the label printer's layout by the printer name.
KeyCall labels(const MemberCall &report)
{
    const MemberCall labelPrinter = PRINT_MEMBER(frmCetakPendaftaran, cetakLabelPasienZebra)(1, 2, 3);
    return KeyCall(report.member(), [report, labelPrinter](const QueryValues &values, const Invoker &invoker) {
        const QString printer = ReadSetting(QStringLiteral("Setting.ini"), QStringLiteral("Printer"),
                                            QStringLiteral("LabelPasien"));
        KeyCall::call(PendaftaranKeyTable::isLabelPrinter(printer) ? labelPrinter : report, values, invoker);
    });
}

} // namespace

bool PendaftaranKeyTable::isLabelPrinter(const QString &labelPrinterName)
{
    return labelPrinterName.toUpper().contains(QLatin1String("ZT410"));
}

QList<EndpointDispatcher::Row> PendaftaranKeyTable::rows()
{
    const QString tbo = QStringLiteral("tbo@norwik");
    const QString ul = QStringLiteral("ul@norwik");
    const QString ir = QStringLiteral("ir@norwik");
    const QString m = QStringLiteral("m@norwik");
    return {
        EndpointDispatcher::connectionCheck(),
        {"cetak-kartupasien", PendaftaranKeyTablePrinting, std::nullopt, {PRINT_MEMBER(frmPendaftaran, cetakKartuPasienLangsung)(1)}},
        {"cetak-buktipendaftaran", PendaftaranKeyTablePrinting, tbo, {PRINT_MEMBER(frmCetakPendaftaran, cetakBuktiPendaftaran)(1, 2, 3)}},
        {"cetak-tracer", PendaftaranKeyTablePrinting, tbo, {PRINT_MEMBER(frmCetakPendaftaran, cetakTracer)(1, 2)}},
        {"cetak-sep", PendaftaranKeyTablePrinting, tbo, {PRINT_MEMBER(frmCetakPendaftaran, cetakSep)(1, 2, 3)}},
        {"cetak-sep-new", PendaftaranKeyTablePrinting, tbo, {PRINT_MEMBER(frmCetakPendaftaran, cetakSepNew)(1, 2)}},
        {"cetak-buktilayanan", PendaftaranKeyTablePrinting, tbo, {PRINT_MEMBER(frmCetakPendaftaran, cetakBuktiLayanan)(1, 2, 3)}},
        {"cetak-buktilayanan-ruangan", PendaftaranKeyTablePrinting, tbo,
         {PRINT_MEMBER(frmCetakPendaftaran, cetakBuktiLayananRuangan)(1, 2, 3, 4)}},
        {"cetak-labelpasien", PendaftaranKeyTablePrinting, tbo, {labels(PRINT_MEMBER(frmCetakPendaftaran, cetakLabelPasien)(1, 2, 3))}},
        {"cetak-summarylist", PendaftaranKeyTablePrinting, tbo, {PRINT_MEMBER(frmCetakPendaftaran, cetakSummaryList)(1, 2)}},
        {"cetak-lembarmasukkeluar-byNorec", PendaftaranKeyTablePrinting, tbo,
         {PRINT_MEMBER(frmCetakPendaftaran, cetakLembarMasukByNorec_APD)(1, 2, 3)}},
        {"cetak-lembarpersetujuan", PendaftaranKeyTablePrinting, tbo, {PRINT_MEMBER(frmCetakPendaftaran, cetakPersetujuan)(1, 2)}},
        {"cetak-pasiendaftar", PendaftaranKeyTablePrinting, tbo,
         {PRINT_MEMBER(frmCRCetakDaftarPasien, CetakPasienDaftar)(1, 2, 3, 4, 5, 6, 7)}},
        {"cetak-sensus", PendaftaranKeyTablePrinting, tbo, {PRINT_MEMBER(frmCRCetakSensus, CetakSensus)(1, 2, 3, 4, 5, 6, 7)}},
        {"cetak-sensusbpjs", PendaftaranKeyTablePrinting, tbo, {PRINT_MEMBER(frmCRCetakSensusBPJS, CetakSensusBPJS)(1, 2, 3, 4, 5, 6, 7)}},
        {"cetak-buktilayanan-ruangan-pertindakan", PendaftaranKeyTablePrinting, tbo,
         {PRINT_MEMBER(frmCetakPendaftaran, cetakBuktiLayananRuanganPerTindakan)(1, 2, 3, 4, 5)}},
        {"cetak-buktilayanan-norec_apd", PendaftaranKeyTablePrinting, ul,
         {PRINT_MEMBER(frmCetakPendaftaran, cetakBuktiLayananRuanganPerTindakanByNorec)(1, 2, 3, 4)}},
        {"cetak-buktilayanan-jasa-norec_apd", PendaftaranKeyTablePrinting, m,
         {PRINT_MEMBER(frmCetakPendaftaran, cetakBuktiLayananJasa)(1, 2, 3, 4)}},
        {"cetak-suratPerjanjian", PendaftaranKeyTablePrinting, m, {PRINT_MEMBER(frmCRCetakPasienPerjanjian, CetakPerjanjian)(1, 2, 3)}},
        {"cetak-suratPerjanjian-bypasienID", PendaftaranKeyTablePrinting, m,
         {PRINT_MEMBER(frmCRCetakPasienPerjanjian, CetakPerjanjianbypasienID)(1, 2, 3)}},
        {"cetak-buktilayananBedah-norec_apd", PendaftaranKeyTablePrinting, ul,
         {PRINT_MEMBER(frmCetakPendaftaran, cetakBuktiLayananRuanganBedah)(1, 2, 3, 4)}},
        {"RIS", PendaftaranKeyTablePrinting, ul, {PRINT_MEMBER(RisViewer, open)(1, 2)}},
        {"cetak-buktipendaftaran-online", PendaftaranKeyTablePrinting, tbo,
         {PRINT_MEMBER(frmCetakPendaftaran, cetakBuktiPendaftaranOnlines)(1, 2, 3)}},
        {"cetak-lembar-identitas", PendaftaranKeyTablePrinting, tbo, {PRINT_MEMBER(frmLembarIdentitas, Cetak)(1, 2, 3, 4, 5, 6)}},
        {"cetak-labelpasien-satu", PendaftaranKeyTablePrinting, tbo,
         {labels(PRINT_MEMBER(frmCetakPendaftaran, cetakLabelPasien_3)(1, 2, 3))}},
        {"cetak-triage", PendaftaranKeyTablePrinting, tbo, {PRINT_MEMBER(frmCetakPendaftaran, cetakTriage)(1, 2)}},
        {"simpan-foto-pasien", QStringLiteral("nampil atuh!!"), QStringLiteral("ul@norwik & odar"),
         {PRINT_MEMBER(frmFoto, LoadForm)(1, 2, 3)}},
        {"cetak-blangko-bpjs", PendaftaranKeyTablePrinting, ir, {PRINT_MEMBER(frmCetakPendaftaran, cetakBlangkoBpjs)(1, 2, 3)}},
        {"cetak-lembar-ranap", PendaftaranKeyTablePrinting, tbo, {PRINT_MEMBER(frmLembarRanap, Cetak)(1, 2, 3, 4, 5, 6)}},
        {"cetak-buktilayanan-order-penunjang", PendaftaranKeyTablePrinting, ir, {PRINT_MEMBER(frmBuktiLayananOrder, Cetak)(1, 2, 3)}},
    };
}

QByteArray frmPendaftaran::Pendaftaran(const QString &QueryText)
{
    EndpointDispatcher::Options options;
    options.pairsSplitBeforeKey = 4;
    options.unloadWindow = [] {
        RequestWindow<frmPendaftaran>::unload();
        RequestWindow<frmFoto>::unload();
    };
    static const EndpointDispatcher endpoint(QStringLiteral("Pendaftaran"), PendaftaranKeyTable::rows(), options);
    return endpoint.dispatch(QueryText);
}
