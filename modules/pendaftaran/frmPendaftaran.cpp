#include "modules/pendaftaran/frmPendaftaran.h"

#include "data/Koneksi.h"
#include "data/PatientNameWithSex.h"
#include "data/Settings.h"
#include "printing/engine/Barcode128Picture.h"
#include "printing/engine/Code128.h"
#include "printing/output/PlainTextPrinter.h"
#include "text/Failure.h"

namespace {

const QString CardQuery = QStringLiteral("SELECT ") + PatientNameWithSex + QStringLiteral(
    " AS namapasien, ps.nocm"
    " FROM pasien_m ps"
    " INNER JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk"
    " WHERE ps.id = ?");

// Where the barcode sits on the card and how large, in twips: just below the name,
// a little left of the printable area.
constexpr double BarcodeLeft = -80;
constexpr double BarcodeTop = 2100;
constexpr double BarcodeWidth = 6375;
constexpr double BarcodeHeight = 525;
// A card of the ID-1 size that card printers take, and the margin its printer keeps.
const QSizeF CardPaperMm(85.6, 53.98);
constexpr double CardMarginMm = 5;
// The printer draws from its top margin; the barcode keeps this much from the card's bottom edge.
constexpr double BarcodeEdgeClearMm = 1;
constexpr double TwipsPerMm = 1440 / 25.4;
// How far the barcode keeps below the name's last line, descenders included.
constexpr double BarcodeClearTwips = 2 * TwipsPerMm;
// The name line's size, and the smallest it shrinks to for a long name.
constexpr double NamePointSize = 10;
constexpr double SmallestNamePointSize = 6.5;
const QString NameIndent = QStringLiteral("   ");

// The name and sex ("NAME ( L ) ") broken at words into lines that fit `width` twips in
// the printer's current font, each after the name's indent, the sex kept with the last word.
QStringList nameLines(const PlainTextPrinter &printer, const QString &nameWithSex, double width)
{
    const qsizetype sexAt = nameWithSex.lastIndexOf(QStringLiteral(" ( "));
    QStringList words = nameWithSex.left(sexAt < 0 ? nameWithSex.size() : sexAt).split(u' ', Qt::SkipEmptyParts);
    if (sexAt >= 0) {
        const QString sex = nameWithSex.mid(sexAt).trimmed();
        if (words.isEmpty())
            words << sex;
        else
            words.last() += u' ' + sex;
    }
    QStringList lines;
    for (const QString &word : std::as_const(words)) {
        if (!lines.isEmpty() && printer.textWidth(lines.last() + u' ' + word) <= width)
            lines.last() += u' ' + word;
        else
            lines << NameIndent + word;
    }
    return lines;
}

} // namespace

void frmPendaftaran::cetakKartuPasienLangsung(const QString &idPasien)
{
    const Recordset card = Koneksi::rowsOf(CardQuery, {idPasien});

    PlainTextPrinter &printer = PlainTextPrinter::current();
    printer.chooseByName(ReadSetting(QStringLiteral("Setting.ini"), QStringLiteral("Printer"), QStringLiteral("KartuPasien")));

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
    printer.setFontBold(false);
    // A long name takes two lines, shrinking until they and the barcode, 2 mm below them,
    // stay on the card.
    const double nameTop = printer.currentY();
    const double lineWidth = (CardPaperMm.width() - 2 * CardMarginMm) * TwipsPerMm;
    const double cardBottom = (CardPaperMm.height() - CardMarginMm - BarcodeEdgeClearMm) * TwipsPerMm;
    QStringList lines;
    double barcodeTop = BarcodeTop;
    for (double size = NamePointSize; size >= SmallestNamePointSize; size -= 0.5) {
        printer.setFontSize(size);
        lines = nameLines(printer, namapasien, lineWidth);
        barcodeTop = qMax(BarcodeTop, nameTop + lines.size() * printer.textHeight() + BarcodeClearTwips);
        if (lines.size() <= 2 && barcodeTop + BarcodeHeight <= cardBottom)
            break;
    }
    // Where even the smallest name leaves no such room, the bars are made shorter, never taller
    // than the card leaves them, so the barcode stays whole on the card (their width, which a
    // scanner reads, stays).
    const double barcodeHeight = qMin(BarcodeHeight, cardBottom - barcodeTop);
    for (const QString &line : std::as_const(lines))
        printer.printLine(line);

    gambarBarcode128(encoded);
    printer.paintPicture(Picture1, BarcodeLeft, barcodeTop, BarcodeWidth, barcodeHeight);
    printer.endDoc();
}

void frmPendaftaran::gambarBarcode128(const QString &number)
{
    Picture1 = Barcode128Picture::draw(Code128::widths(number));
}
