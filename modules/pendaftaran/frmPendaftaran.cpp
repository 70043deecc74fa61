#include "modules/pendaftaran/frmPendaftaran.h"

#include "data/EndpointDispatcher.h"
#include "data/Koneksi.h"
#include "data/Settings.h"
#include "modules/daftarpasien/frmCRCetakDaftarPasien.h"
#include "modules/daftarpasien/frmCRCetakSensus.h"
#include "modules/daftarpasien/frmCRCetakSensusBPJS.h"
#include "modules/pendaftaran/PendaftaranKeyTable.h"
#include "modules/pendaftaran/RisViewer.h"
#include "modules/pendaftaran/frmBuktiLayananOrder.h"
#include "modules/pendaftaran/frmCRCetakPasienPerjanjian.h"
#include "modules/pendaftaran/frmCetakPendaftaran.h"
#include "modules/pendaftaran/frmCetakPendaftaran.h"
#include "modules/pendaftaran/frmFoto.h"
#include "modules/pendaftaran/frmLembarIdentitas.h"
#include "modules/pendaftaran/frmLembarRanap.h"
#include "printing/engine/Barcode128Picture.h"
#include "printing/engine/Code128.h"
#include "printing/output/PlainTextPrinter.h"
#include "text/Failure.h"

#include <QMap>
#include <functional>
#include <memory>

namespace {

// A number that cannot be read as one, as the workstation reports it.
constexpr int TypeMismatch = 13;

const QString CardQuery = QStringLiteral(
    "SELECT ps.namapasien || ' ( ' || jk.reportdisplay || ' ) ' AS namapasien, ps.nocm"
    " FROM pasien_m ps"
    " INNER JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk"
    " WHERE ps.id = ?");

// Where the barcode sits on the card and how large, in twips: just below the name,
// a little left of the printable area.
constexpr double BarcodeLeft = -80;
constexpr double BarcodeTop = 2100;
constexpr double BarcodeWidth = 6375;
constexpr double BarcodeHeight = 525;

std::unique_ptr<frmPendaftaran> &loadedWindow()
{
    static std::unique_ptr<frmPendaftaran> window;
    return window;
}

frmPendaftaran &window()
{
    if (!loadedWindow())
        loadedWindow() = std::make_unique<frmPendaftaran>();
    return *loadedWindow();
}

frmCetakPendaftaran &documents()
{
    return ReportWindow::instance<frmCetakPendaftaran>();
}

using Member = std::function<void(const QStringList &arguments)>;

// The members the endpoint reaches; a key whose member is not here answers its status
// and prints nothing.
const QMap<QString, Member> &members()
{
    static const QMap<QString, Member> built{
        {QStringLiteral("frmPendaftaran.cetakKartuPasienLangsung"),
         [](const QStringList &a) { window().cetakKartuPasienLangsung(a.at(0)); }},
        {QStringLiteral("frmCetakPendaftaran.cetakBuktiPendaftaran"),
         [](const QStringList &a) { documents().cetakBuktiPendaftaran(a.at(0), a.at(1), a.at(2)); }},
        {QStringLiteral("frmCetakPendaftaran.cetakTracer"),
         [](const QStringList &a) { documents().cetakTracer(a.at(0), a.at(1)); }},
        {QStringLiteral("frmCetakPendaftaran.cetakBuktiPendaftaranOnlines"),
         [](const QStringList &a) { documents().cetakBuktiPendaftaranOnlines(a.at(0), a.at(1), a.at(2)); }},
        {QStringLiteral("frmCetakPendaftaran.cetakSep"),
         [](const QStringList &a) { documents().cetakSep(a.at(0), a.at(1), a.at(2)); }},
        {QStringLiteral("frmCetakPendaftaran.cetakSepNew"),
         [](const QStringList &a) { documents().cetakSepNew(a.at(0), a.at(1)); }},
        {QStringLiteral("RIS"), [](const QStringList &a) { RisViewer::open(a.at(0), a.at(1)); }},
        {QStringLiteral("frmCRCetakDaftarPasien.CetakPasienDaftar"),
         [](const QStringList &a) {
             ReportWindow::instance<frmCRCetakDaftarPasien>().CetakPasienDaftar(a.at(0), a.at(1), a.at(2), a.at(3),
                                                                                a.at(4), a.at(5), a.at(6));
         }},
        {QStringLiteral("frmCRCetakSensus.CetakSensus"),
         [](const QStringList &a) {
             ReportWindow::instance<frmCRCetakSensus>().CetakSensus(a.at(0), a.at(1), a.at(2), a.at(3), a.at(4),
                                                                    a.at(5), a.at(6));
         }},
        {QStringLiteral("frmCRCetakSensusBPJS.CetakSensusBPJS"),
         [](const QStringList &a) {
             ReportWindow::instance<frmCRCetakSensusBPJS>().CetakSensusBPJS(a.at(0), a.at(1), a.at(2), a.at(3),
                                                                            a.at(4), a.at(5), a.at(6));
         }},
        {QStringLiteral("frmCetakPendaftaran.cetakBuktiLayanan"),
         [](const QStringList &a) { documents().cetakBuktiLayanan(a.at(0), a.at(1), a.at(2)); }},
        {QStringLiteral("frmCetakPendaftaran.cetakBuktiLayananRuangan"),
         [](const QStringList &a) { documents().cetakBuktiLayananRuangan(a.at(0), a.at(1), a.at(2), a.at(3)); }},
        {QStringLiteral("frmCetakPendaftaran.cetakBuktiLayananRuanganPerTindakan"),
         [](const QStringList &a) {
             documents().cetakBuktiLayananRuanganPerTindakan(a.at(0), a.at(1), a.at(2), a.at(3), a.at(4));
         }},
        {QStringLiteral("frmCetakPendaftaran.cetakBuktiLayananRuanganPerTindakanByNorec"),
         [](const QStringList &a) {
             documents().cetakBuktiLayananRuanganPerTindakanByNorec(a.at(0), a.at(1), a.at(2), a.at(3));
         }},
        {QStringLiteral("frmCetakPendaftaran.cetakBuktiLayananJasa"),
         [](const QStringList &a) { documents().cetakBuktiLayananJasa(a.at(0), a.at(1), a.at(2), a.at(3)); }},
        {QStringLiteral("frmCetakPendaftaran.cetakBuktiLayananRuanganBedah"),
         [](const QStringList &a) { documents().cetakBuktiLayananRuanganBedah(a.at(0), a.at(1), a.at(2), a.at(3)); }},
        {QStringLiteral("frmCetakPendaftaran.cetakSummaryList"),
         [](const QStringList &a) { documents().cetakSummaryList(a.at(0), a.at(1)); }},
        {QStringLiteral("frmCetakPendaftaran.cetakTriage"),
         [](const QStringList &a) { documents().cetakTriage(a.at(0), a.at(1)); }},
        {QStringLiteral("frmCetakPendaftaran.cetakLembarMasukByNorec_APD"),
         [](const QStringList &a) { documents().cetakLembarMasukByNorec_APD(a.at(0), a.at(1), a.at(2)); }},
        {QStringLiteral("frmCetakPendaftaran.cetakPersetujuan"),
         [](const QStringList &a) { documents().cetakPersetujuan(a.at(0), a.at(1)); }},
        {QStringLiteral("frmCetakPendaftaran.cetakBlangkoBpjs"),
         [](const QStringList &a) { documents().cetakBlangkoBpjs(a.at(0), a.at(1), a.at(2)); }},
        {QStringLiteral("frmCetakPendaftaran.cetakLabelPasien"),
         [](const QStringList &a) { documents().cetakLabelPasien(a.at(0), a.at(1), a.at(2)); }},
        {QStringLiteral("frmCetakPendaftaran.cetakLabelPasien_3"),
         [](const QStringList &a) { documents().cetakLabelPasien_3(a.at(0), a.at(1), a.at(2)); }},
        {QStringLiteral("frmCetakPendaftaran.cetakLabelPasienZebra"),
         [](const QStringList &a) { documents().cetakLabelPasienZebra(a.at(0), a.at(1), a.at(2)); }},
        {QStringLiteral("frmFoto.LoadForm"),
         [](const QStringList &a) { frmFoto().LoadForm(a.at(0), a.at(1), a.at(2)); }},
        {QStringLiteral("frmCRCetakPasienPerjanjian.CetakPerjanjian"),
         [](const QStringList &a) {
             ReportWindow::instance<frmCRCetakPasienPerjanjian>().CetakPerjanjian(a.at(0), a.at(1), a.at(2));
         }},
        {QStringLiteral("frmCRCetakPasienPerjanjian.CetakPerjanjianbypasienID"),
         [](const QStringList &a) {
             ReportWindow::instance<frmCRCetakPasienPerjanjian>().CetakPerjanjianbypasienID(a.at(0), a.at(1), a.at(2));
         }},
        {QStringLiteral("frmLembarIdentitas.Cetak"),
         [](const QStringList &a) {
             ReportWindow::instance<frmLembarIdentitas>().Cetak(a.at(0), a.at(1), a.at(2), a.at(3), a.at(4), a.at(5));
         }},
        {QStringLiteral("frmLembarRanap.Cetak"),
         [](const QStringList &a) {
             ReportWindow::instance<frmLembarRanap>().Cetak(a.at(0), a.at(1), a.at(2), a.at(3), a.at(4), a.at(5));
         }},
        {QStringLiteral("frmBuktiLayananOrder.Cetak"),
         [](const QStringList &a) { ReportWindow::instance<frmBuktiLayananOrder>().Cetak(a.at(0), a.at(1), a.at(2)); }},
    };
    return built;
}

void callMember(const QString &member, const QStringList &arguments)
{
    const auto found = members().constFind(member);
    if (found == members().constEnd())
        throw Failure(QStringLiteral("%1: the document is not available yet").arg(member));
    (*found)(arguments);
}

} // namespace

QByteArray frmPendaftaran::Pendaftaran(const QString &QueryText)
{
    EndpointDispatcher::Options options;
    options.pairsSplitBeforeKey = 4;
    options.unloadWindow = [] { loadedWindow().reset(); };
    static const EndpointDispatcher endpoint(QStringLiteral("Pendaftaran"), PendaftaranKeyTable::rows(&callMember),
                                             options);
    return endpoint.dispatch(QueryText);
}

void frmPendaftaran::cetakKartuPasienLangsung(const QString &idPasien)
{
    Koneksi::strSqlKoneksi = CardQuery;
    Koneksi::OpenRecordset1(Koneksi::strSqlKoneksi, {idPasien});

    PlainTextPrinter &printer = PlainTextPrinter::current();
    printer.chooseByName(ReadSetting(QStringLiteral("Setting.ini"), QStringLiteral("Printer"), QStringLiteral("KartuPasien")));

    const Recordset &card = Koneksi::rsKoneksi1;
    if (card.eof())
        return;
    const QString noCm = card.field(QStringLiteral("nocm")).toString();
    const QString namapasien = card.field(QStringLiteral("namapasien")).toString();
    // A card whose number cannot be drawn is not started, so no half card waits on the
    // printer for the next document.
    bool isNumber = false;
    const double number = noCm.trimmed().toDouble(&isNumber);
    if (!isNumber)
        throw Failure(QStringLiteral("patient card: the medical-record number \"%1\" is not a number").arg(noCm),
                      TypeMismatch);

    printer.setDocumentName(QStringLiteral("KartuPasien"));
    printer.setFontName(QStringLiteral("Tahoma"));
    printer.setFontSize(10);
    for (int line = 0; line < 4; ++line)
        printer.printLine();
    printer.setFontBold(true);
    printer.printLine(QString(26, u' '));
    printer.printLine();
    printer.setFontSize(14);
    printer.printLine(QStringLiteral("  ") + noCm);
    printer.setFontSize(10);
    printer.setFontBold(false);
    printer.printLine(QStringLiteral("   ") + namapasien);

    gambarBarcode128(number);
    printer.paintPicture(Picture1, BarcodeLeft, BarcodeTop, BarcodeWidth, BarcodeHeight);
    printer.endDoc();
}

void frmPendaftaran::gambarBarcode128(double value)
{
    Picture1 = Barcode128Picture::draw(Code128::widths(Code128::textOfNumber(value)));
}
