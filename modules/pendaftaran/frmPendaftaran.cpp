#include "modules/pendaftaran/frmPendaftaran.h"

#include "data/Koneksi.h"
#include "data/Settings.h"
#include "printing/engine/Barcode128Picture.h"
#include "printing/engine/Code128.h"
#include "printing/output/PlainTextPrinter.h"
#include "text/Failure.h"

namespace {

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
// A card of the ID-1 size that card printers take.
const QSizeF CardPaperMm(85.6, 53.98);

} // namespace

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
    const QString encoded = Code128::textOfRecordNumber(noCm);
    if (encoded.isEmpty())
        throw Failure(QStringLiteral("patient card: the medical-record number \"%1\" is not a number").arg(noCm),
                      Failure::TypeMismatch);

    printer.setDocumentName(QStringLiteral("KartuPasien"));
    printer.setPrinterKey(QStringLiteral("KartuPasien"));
    printer.setFilePaper(CardPaperMm);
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

    gambarBarcode128(encoded);
    printer.paintPicture(Picture1, BarcodeLeft, BarcodeTop, BarcodeWidth, BarcodeHeight);
    printer.endDoc();
}

void frmPendaftaran::gambarBarcode128(const QString &number)
{
    Picture1 = Barcode128Picture::draw(Code128::widths(number));
}
