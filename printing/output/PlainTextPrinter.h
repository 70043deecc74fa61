#pragma once

#include "printing/output/CupsQueue.h"
#include "printing/output/PrintTarget.h"

#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QSizeF>
#include <QString>

#include <optional>
#include <vector>

class CheckedFile;
class QRectF;
struct ReportPage;

// The printer that plain-text documents (the patient card, the queue tickets) write to
// line by line, as a workstation's one current printer: it starts as the system's
// default printer (asked for when the first document without a choice ends), and a document that chooses another by name changes it for every
// later plain-text document of the process until another choice is made. The font and
// the current position belong to the printer too and stay as the last document left
// them; a printer starts with Arial 10, not bold, at the top-left corner.
//
// A document prints by lines (and pictures) and ends with endDoc(), which hands
// everything printed since the previous end to the printer as one job. Output is kept
// until then, so a document that is not ended joins the next one that is.
//
// Positions and sizes are in twips (1/1440 inch) from the top-left corner of the
// printable area; font sizes in points. A "file:<folder>" printer counts as installed
// and writes each job as one PDF into that folder, on the paper the document names (A4
// until it names one) with a printable area 5 mm inside its edges, as a card or ticket
// printer's driver keeps a margin. A line that runs past the printable area's right edge
// wraps at its words (a word wider than the area at a character) in the room down to the
// next thing printed below it, its font shrinking to 6.5 pt at the least to fit there; what
// it needs beyond that moves everything printed below it down, so no character is lost.
// What the paper then does not hold goes on to further slips of the same paper: each slip
// numbered ("1/2") at its foot, each further one beginning with the document's slip name.
//
//     PlainTextPrinter &printer = PlainTextPrinter::current();
//     printer.chooseByName(ReadSetting("Setting.ini", "Printer", "CetakAntrian"));
//     printer.setFontSize(14);
//     printer.setFontBold(true);
//     printer.printLine("Nomor Antrian Anda : ");
//     printer.endDoc();
class PlainTextPrinter {
public:
    // The process's printer.
    static PlainTextPrinter &current();

    // A printer of its own, starting on the system's default printer (tests use one
    // apart from the process's). The scheduler is not asked here.
    PlainTextPrinter();

    // Makes the first installed printer (in the system's order) whose device name equals
    // deviceName exactly, case included, the current one; a "file:" name is taken as it
    // stands. False, and the printer unchanged, when no printer has that name; when the
    // print scheduler gave no answer, the document then fails at its end for that reason.
    bool chooseByName(const QString &deviceName);
    // "" while none was chosen and no document has needed the system's default yet, or the
    // system has none.
    QString deviceName() const { return deviceName_; }

    // Windows face names (Tahoma, Arial, ...) print in their metric-compatible faces.
    void setFontName(const QString &family) { fontName_ = family; }
    void setFontSize(double points) { fontSize_ = points; }
    void setFontBold(bool bold) { fontBold_ = bold; }
    double fontSize() const { return fontSize_; }
    bool fontBold() const { return fontBold_; }

    double currentX() const { return currentX_; }
    double currentY() const { return currentY_; }
    void setCurrentX(double twips) { currentX_ = twips; }
    void setCurrentY(double twips) { currentY_ = twips; }

    // The height of one line of the current font, and the width a text takes in it.
    double textHeight() const;
    double textWidth(const QString &text) const;

    // Draws text (wrapped only where it is wider than the paper) at the current position
    // in the current font, then moves the position to the left edge one line height
    // further down. An empty text only moves the position.
    void printLine(const QString &text = QString());
    // Paints a picture with its top-left corner at (x, y), scaled to width × height.
    void paintPicture(const QImage &picture, double x, double y, double width, double height);

    // The title of the next job in the spooler (and of its PDF file); "Tolvane" until set.
    void setDocumentName(const QString &name) { documentName_ = name; }
    // The Printer key the document reads its printer from, named in the lines about its
    // job (the job goes to the current printer, whichever document chose it).
    void setPrinterKey(const QString &key) { printerKey_ = key; }
    // The paper of the next job into a "file:" folder, in millimetres: the card's or the
    // ticket roll's, which a real printer takes from its driver. A4 until set.
    void setFilePaper(const QSizeF &millimetres) { filePaper_ = millimetres; }
    // What each further slip of a document its paper does not hold begins with, naming whose
    // it is (the ticket's number); the document's title until set.
    void setSlipName(const QString &name) { slipName_ = name; }
    // Title, key, paper and slip name belong to one document: after each end of document they
    // are back at "Tolvane", none, A4 and none.

    // Whether something was printed since the last end of document.
    bool hasPendingOutput() const { return !items_.empty(); }

    // Sends the pending output as one job and starts the next document at the top-left
    // of a new page. Nothing pending: no job. Throws Failure naming the document, its
    // printer key and the printer when no printer is current, the printer is not
    // installed, rejects jobs or refuses this one, or its file does not take the whole
    // job; the pending output is dropped then as well, so it never joins another
    // document. A stopped queue takes the job (CupsQueue).
    void endDoc();

private:
    static inline const QString DefaultDocumentName = QStringLiteral("Tolvane");
    // The smallest size a line too wide for the paper shrinks to.
    static constexpr double SmallestPointSize = 6.5;
    static inline const QSizeF DefaultFilePaper{210, 297};

    struct Item {
        double x = 0;
        double y = 0;
        QFont font;
        QString text;
        QImage picture;
        double width = 0;
        double height = 0;
    };

    QFont currentFont() const;
    // The pending output on a sheet of that size in millimetres, placed from the top left
    // of the printable area (in millimetres from the sheet's top left), as long as it is.
    ReportPage pageOn(const QSizeF &paper, const QRectF &printable) const;
    // The pending output on as many sheets of that size as it takes.
    QList<ReportPage> slipsOn(const QSizeF &paper, const QRectF &printable) const;
    // Writes the pending output into the file on that paper, inside its margins.
    void writePdf(CheckedFile &file, const PrintTarget &target, const QPageLayout &paper) const;

    QString deviceName_;
    // The scheduler's answer about the queue the current document chose, which its end
    // uses rather than asking again.
    std::optional<CupsQueue> chosenQueue_;
    QString notChosen_;  // the name this document asked for that no printer has
    QString documentName_ = DefaultDocumentName;
    QString printerKey_;
    QSizeF filePaper_ = DefaultFilePaper;
    QString slipName_;
    QString fontName_ = QStringLiteral("Arial");
    double fontSize_ = 10;
    bool fontBold_ = false;
    double currentX_ = 0;
    double currentY_ = 0;
    std::vector<Item> items_;
};
