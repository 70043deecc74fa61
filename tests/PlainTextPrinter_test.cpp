/*
 * Prints through PlainTextPrinter and examines what comes out: PDFs in a temporary folder when the
 * chosen name starts with "file:", or jobs of the CUPS sandbox when it names a queue. The usual
 * path is to choose a printer, set fonts, paper or names, print lines at the current position and
 * call endDoc(). Output is made only by that last call, so files and jobs are read after it. Every
 * test makes its own printer, and where files are read back its own folder, so fonts, pending
 * lines and PDFs do not carry over from one to the next.
 */
#include "printing/output/PlainTextPrinter.h"
#include "tests/support/CupsSandbox.h"
#include "tests/support/OwnCupsScheduler.h"
#include "tests/support/PdfPages.h"
#include "tests/support/PrintedWords.h"
#include "text/Failure.h"
#include "text/FailureLine.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Gives a printer name that makes PDFs: for the folder /tmp/x it is "file:/tmp/x".
QString fileName(const QTemporaryDir &folder)
{
    return QStringLiteral("file:") + folder.path();
}

// Sorted by file name, not by time, and limited to PDFs so that other files in the folder do not
// count as documents.
QStringList plainTextPrinterPdfsIn(const QTemporaryDir &folder)
{
    return QDir(folder.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
}

// Keeps the order of the file names, so index 0 is the first document only while the names sort in
// the order of printing.
QStringList pdfTexts(const QTemporaryDir &folder)
{
    QStringList texts;
    for (const QString &name : plainTextPrinterPdfsIn(folder))
        texts << pdfText(folder.filePath(name));
    return texts;
}

TEST(PlainTextPrinter, EndOfDocumentSendsEverythingSincePreviousEndAsOneJob)
{
    QTemporaryDir folder;
    PlainTextPrinter printer;
    ASSERT_TRUE(printer.chooseByName(fileName(folder)));

    // Nothing has been printed yet, so this end must neither fail nor leave an empty PDF that
    // would be counted with the two below.
    printer.endDoc();
    EXPECT_TRUE(plainTextPrinterPdfsIn(folder).isEmpty()) << "a document with nothing printed is no job";

    printer.setFontName(QStringLiteral("Tahoma"));
    printer.setFontSize(14);
    printer.setFontBold(true);
    printer.printLine(QStringLiteral("BARIS PERTAMA"));
    // A call without text still takes up a line, which shows as the blank one between the two
    // texts.
    printer.printLine();
    printer.printLine(QStringLiteral("BARIS KETIGA"));
    printer.endDoc();
    // The printer is not chosen again: the choice holds after endDoc(), and only the lines printed
    // since then belong to the second job.
    printer.printLine(QStringLiteral("DOKUMEN KEDUA"));
    printer.endDoc();

    const QStringList texts = pdfTexts(folder);
    ASSERT_EQ(texts.size(), 2);
    const QStringList lines = texts.at(0).split('\n');
    // The expression has to match a whole line, and the \s* at both ends allows for blanks that
    // the text extraction puts around it. No match gives -1, which the next check stops before it
    // is used as an index.
    const int first = lines.indexOf(QRegularExpression(QStringLiteral("\\s*BARIS PERTAMA\\s*")));
    ASSERT_GE(first, 0) << texts.at(0).toStdString();
    // value() also gives an empty string past the end of the list, so this check proves a blank
    // line only together with the next one, which wants the third text exactly two lines after the
    // first.
    EXPECT_TRUE(lines.value(first + 1).trimmed().isEmpty());
    EXPECT_EQ(lines.value(first + 2).trimmed(), QStringLiteral("BARIS KETIGA"));
    EXPECT_FALSE(texts.at(0).contains(QStringLiteral("KEDUA")));
    EXPECT_TRUE(texts.at(1).contains(QStringLiteral("DOKUMEN KEDUA")));
}

TEST(PlainTextPrinter, LineMovesToLeftEdgeOneFontHeightDown)
{
    PlainTextPrinter printer;
    printer.setFontName(QStringLiteral("Tahoma"));
    printer.setFontSize(10);
    const double small = printer.textHeight();
    printer.setFontSize(20);
    const double large = printer.textHeight();
    // A 10-point line is a little over 10/72 inch, 200 twips.
    EXPECT_GT(small, 200);
    EXPECT_LT(small, 300);
    // The height grows in step with the font size. The tolerance is a tenth of the small height: a
    // small height of 240 accepts 456 to 504.
    EXPECT_NEAR(large, 2 * small, 0.1 * small);

    // Starts away from the origin on both axes, so that the return to the left edge and the move
    // down each show: from (500, 1000) to (0, 1000 + large).
    printer.setCurrentX(500);
    printer.setCurrentY(1000);
    printer.printLine(QStringLiteral("x"));
    EXPECT_EQ(printer.currentX(), 0);
    EXPECT_DOUBLE_EQ(printer.currentY(), 1000 + large);
    // An empty line moves down by the height of the font in force, just as a printed one does.
    printer.printLine();
    EXPECT_DOUBLE_EQ(printer.currentY(), 1000 + 2 * large);
}

TEST(PlainTextPrinter, ChoiceOfUnknownNameLeavesCurrentPrinterAndFontsInForce)
{
    QTemporaryDir folder;
    PlainTextPrinter printer;
    ASSERT_TRUE(printer.chooseByName(fileName(folder)));
    // Set before the choices that fail, so that the last check covers both these and the end of
    // the document.
    printer.setFontSize(14);

    // A null name, a name no printer has, and the file prefix without a folder. Each is refused by
    // the return value, without an exception, and the printer chosen before stays in use.
    for (const QString &name : {QString(), QStringLiteral("Printer Tidak Ada"), QStringLiteral("file:")}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(printer.chooseByName(name));
        EXPECT_EQ(printer.deviceName(), fileName(folder));
    }
    printer.printLine(QStringLiteral("TIKET"));
    printer.endDoc();
    // The PDF lands in the folder chosen at first, which shows that the old printer is really
    // printed on and not just reported by deviceName().
    EXPECT_EQ(plainTextPrinterPdfsIn(folder).size(), 1);
    EXPECT_EQ(printer.fontSize(), 14) << "a font outlives the document";
}

TEST(PlainTextPrinter, TitleAndPaperLastForOneDocument)
{
    QTemporaryDir folder;
    PlainTextPrinter printer;
    ASSERT_TRUE(printer.chooseByName(fileName(folder)));
    printer.setDocumentName(QStringLiteral("KartuPasien"));
    // The size is in millimetres. At 72 points to 25.4 mm, 85.6 becomes 242.6 and 53.98 becomes
    // 153.0, hence the 243 x 153 expected below.
    printer.setFilePaper(QSizeF(85.6, 53.98));
    printer.printLine(QStringLiteral("KARTU"));
    printer.endDoc();
    // Neither a name nor a paper is set for this document, so it must fall back to the defaults
    // checked at the end: the title "Tolvane" and A4.
    printer.printLine(QStringLiteral("TIKET"));
    printer.endDoc();

    const QStringList files = plainTextPrinterPdfsIn(folder);
    ASSERT_EQ(files.size(), 2);
    // The files come in name order, which does not tell which was printed first. If the first one
    // starts with "Kartu" it is the card, otherwise the second is; the next line takes the other
    // index, so the two never name the same file.
    const QString card = folder.filePath(files.at(files.at(0).startsWith(QStringLiteral("Kartu")) ? 0 : 1));
    const QString next = folder.filePath(files.at(files.at(0).startsWith(QStringLiteral("Kartu")) ? 1 : 0));
    EXPECT_EQ(pdfInfo(card, QStringLiteral("Title")), QStringLiteral("KartuPasien"));
    EXPECT_TRUE(pdfInfo(card, QStringLiteral("Page size")).startsWith(QStringLiteral("243 x 153"))) << "85.6 by 54 mm";
    EXPECT_EQ(pdfInfo(next, QStringLiteral("Title")), QStringLiteral("Tolvane"));
    EXPECT_TRUE(pdfInfo(next, QStringLiteral("Page size")).contains(QStringLiteral("(A4)")));
}

// A line wider than the card wraps, whole, in the room down to what is printed below it,
// shrinking to fit there, or moving it down where even 6.5 pt does not fit.
TEST(PlainTextPrinter, ALineWiderThanThePaperWrapsWholeAboveWhatFollows)
{
    const QString name = QStringLiteral("MUHAMMAD ABDURRAHMAN WICAKSONO HADIKUSUMO SAPUTRA PRAWIRANEGARA ( Laki-laki )");
    // A 10-point line takes a little over 200 twips. So 1500 leaves room for several lines, 330
    // holds two only when they shrink (at full size they need over 400), and 200 is less than a
    // single line at the size set.
    const struct {
        const char *name;
        QString line;
        double belowTwips; // where the next line is printed
    } cases[] = {
        {"room for its lines at its size", name, 1500},
        {"shrinks into two lines", name, 330},
        {"moves the next line down", name + QStringLiteral(" ") + name, 200},
        {"a word wider than the card", QStringLiteral("   ") + QString(60, u'W'), 1500},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        PlainTextPrinter printer;
        ASSERT_TRUE(printer.chooseByName(fileName(folder)));
        printer.setFilePaper(QSizeF(85.6, 53.98));
        printer.setFontSize(10);
        printer.printLine(c.line);
        // The long line is already printed when the place of the next one becomes known, so how it
        // is fitted can be settled only afterwards. A printer that drew each line at once could
        // not pass.
        printer.setCurrentY(c.belowTwips);
        printer.printLine(QStringLiteral("BAWAH"));
        printer.endDoc();
        const QStringList files = plainTextPrinterPdfsIn(folder);
        ASSERT_EQ(files.size(), 1);
        const QString pdf = folder.filePath(files.at(0));
        QString printed = pdfText(pdf);
        // An ellipsis would mean that the line was shortened instead of wrapped.
        EXPECT_FALSE(printed.contains(QStringLiteral("…"))) << printed.toStdString();
        // Wrapping turns blanks into line breaks and splits the long word at places the test does
        // not fix. With all white space taken out on both sides, equality still proves that every
        // character is printed once and in order.
        printed.replace(QRegularExpression(QStringLiteral("\\s+")), QString());
        QString whole = c.line + QStringLiteral("BAWAH");
        whole.remove(QRegularExpression(QStringLiteral("\\s+")));
        EXPECT_EQ(printed, whole);
        const PrintedWords words = PrintedWords::of(pdf);
        EXPECT_TRUE(words.outsideThePage().isEmpty()) << words.outsideThePage().join(' ').toStdString();
        EXPECT_TRUE(words.overlapping().isEmpty()) << words.overlapping().join(' ').toStdString();
    }
}

// The paper does not grow: what a slip does not hold goes on to further slips, every line on
// one of them once, in its order, each slip numbered and each further one naming the document.
TEST(PlainTextPrinter, WhatASlipCannotHoldGoesOnToNumberedFurtherSlipsNamingTheDocument)
{
    QTemporaryDir folder;
    PlainTextPrinter printer;
    ASSERT_TRUE(printer.chooseByName(fileName(folder)));
    // 40 mm are about 2268 twips, while fourteen 10-point lines need over 2800, so they cannot all
    // stand on one slip.
    printer.setFilePaper(QSizeF(80, 40));
    printer.setSlipName(QStringLiteral("Nomor Antrian Anda : A-002"));
    printer.setFontSize(10);
    QStringList lines;
    for (int line = 1; line <= 14; ++line)
        lines << QStringLiteral("Baris%1").arg(line);
    for (const QString &line : std::as_const(lines))
        printer.printLine(line);
    printer.endDoc();
    const QStringList files = plainTextPrinterPdfsIn(folder);
    ASSERT_EQ(files.size(), 1);
    const PrintedWords words = PrintedWords::of(folder.filePath(files.at(0)));
    const qsizetype slips = words.pages().size();
    ASSERT_GE(slips, 3);
    EXPECT_TRUE(words.outsideThePage().isEmpty()) << words.outsideThePage().join(' ').toStdString();
    EXPECT_TRUE(words.overlapping().isEmpty()) << words.overlapping().join(' ').toStdString();
    // Only the numbered lines are gathered, leaving out the slip names and page counts. Comparing
    // with the whole list finds a line that is missing, repeated at a page break or out of order.
    QStringList printed;
    for (const PrintedWords::Word &word : words.words())
        if (word.text.startsWith(QStringLiteral("Baris")))
            printed << word.text;
    EXPECT_EQ(printed, lines);
    for (int slip = 0; slip < slips; ++slip) {
        QStringList texts;
        for (const PrintedWords::Word &word : words.words())
            if (word.page == slip)
                texts << word.text;
        SCOPED_TRACE(texts.join(u' ').toStdString());
        // Pages count from 0 here and from 1 on paper: with three slips, page 0 must end in "1/3"
        // and page 2 in "3/3".
        EXPECT_EQ(texts.last(), QStringLiteral("%1/%2").arg(slip + 1).arg(slips));
        // Compares two truths, so it works both ways: every further slip must begin with the name,
        // and the first must not.
        EXPECT_EQ(texts.join(u' ').startsWith(QStringLiteral("Nomor Antrian Anda : A-002")), slip > 0);
    }
}

TEST(PlainTextPrinter, FailedJobDropsItsOutput)
{
    QTemporaryDir folder;
    PlainTextPrinter printer;
    ASSERT_TRUE(printer.chooseByName(fileName(folder)));
    // A plain file stands where the output folder should be. The name is still accepted when
    // chosen, so the failure comes only from endDoc().
    QFile blocker(folder.filePath(QStringLiteral("sub")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ASSERT_TRUE(printer.chooseByName(QStringLiteral("file:") + blocker.fileName()));

    printer.printLine(QStringLiteral("GAGAL"));
    EXPECT_THROW(printer.endDoc(), Failure);
    // The lines of the failed job are gone and the position is back at the top, so the next
    // document starts empty instead of printing them again.
    EXPECT_FALSE(printer.hasPendingOutput());
    EXPECT_EQ(printer.currentY(), 0);
}

TEST(PlainTextPrinter, InstalledQueueTakesTheDocumentAsOneJobUnderItsName)
{
    SKIP_WITHOUT_CUPS_SANDBOX();
    // The process id keeps jobs left by another run out of the count of jobs with this title.
    const QString title = QStringLiteral("tiket-%1").arg(QCoreApplication::applicationPid());
    PlainTextPrinter printer;
    ASSERT_TRUE(printer.chooseByName(CupsSandbox::pdfQueue()));
    printer.setDocumentName(title);
    printer.setFontSize(30);
    printer.printLine(QStringLiteral("       A-007"));
    printer.endDoc();

    const QList<int> jobs = CupsSandbox::jobsTitled(CupsSandbox::pdfQueue(), title);
    ASSERT_EQ(jobs.size(), 1);
    // endDoc() returns once the queue has the job, which may be before it is printed, so the
    // output has to be waited for.
    const QString output = CupsSandbox::waitForOutput(CupsSandbox::pdfQueue(), jobs.at(0));
    ASSERT_FALSE(output.isEmpty()) << "job " << jobs.at(0) << " never came out";
    EXPECT_TRUE(CupsSandbox::pdfText(output).contains(QStringLiteral("A-007")));
}

TEST(PlainTextPrinter, AQueueThatDoesNotTakeTheJobFailsItAndAStoppedOneHoldsIt)
{
    SKIP_WITHOUT_CUPS_SANDBOX();
    // A queue that the printer was on and that is gone by the time the document ends: on a
    // scheduler of the test's own, since the printer lists other tests compare would show it.
    const OwnCupsScheduler scheduler;
    ASSERT_EQ(scheduler.failure(), QString());
    const QString removedQueue = QStringLiteral("TolvaneRemoved");
    scheduler.addQueue(removedQueue);
    QStringList lines;
    // Gathers each reported line with its kind in front, so that a warning can be told from a
    // failure below.
    FailureLine::installSink([&](FailureLine::Kind kind, const QString &line) {
        lines << (kind == FailureLine::Kind::Warning ? "warning " : "failure ") + line;
    });
    // Declared after the list, so it is destroyed first: the sink, which holds a reference to the
    // list, is taken away while the list still exists, also when an assertion leaves the test
    // early.
    const auto noSink = qScopeGuard([] { FailureLine::installSink({}); });

    const struct {
        QString queue;
        bool removed;
        // What the Failure says after the printer's name; empty where the queue takes the job.
        QString fails;
        // Jobs expected under the title afterwards. A stopped queue still takes its one; a removed
        // queue is not asked.
        int jobs;
        // What the warning says after the printer's name; empty where nothing may be reported.
        QString warns;
    } cases[] = {
        {CupsSandbox::pdfQueue(), false, {}, 1, {}},
        {CupsSandbox::stoppedQueue(), false, {}, 1, "is stopped"},
        {CupsSandbox::rejectingQueue(), false, "is not accepting jobs", 0, {}},
        {CupsSandbox::refusingQueue(), false, "refused the job", 0, {}},
        {removedQueue, true, "is not installed", 0, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.queue.toStdString());
        lines.clear();
        const QString title = QStringLiteral("tiket-%1-%2").arg(c.queue).arg(QCoreApplication::applicationPid());
        PlainTextPrinter printer;
        // The queue must still exist here, since a name that is not known is refused. Only then is
        // it removed, so that endDoc() is the one to find it gone.
        ASSERT_TRUE(printer.chooseByName(c.queue));
        if (c.removed)
            scheduler.removeQueue(c.queue);
        printer.setDocumentName(title);
        printer.setPrinterKey(QStringLiteral("CetakAntrian"));
        printer.printLine(QStringLiteral("A-007"));
        // The beginning shared by failures and warnings: key, document title, printer. For the
        // removed queue the whole reads: printer key CetakAntrian: <title>: the printer
        // "TolvaneRemoved" is not installed.
        const QString named = QStringLiteral("printer key CetakAntrian: %1: the printer \"%2\" ").arg(title, c.queue);
        try {
            printer.endDoc();
            EXPECT_TRUE(c.fails.isEmpty()) << "printed";
        } catch (const Failure &failure) {
            // The second condition is needed because an empty text makes the first one true for
            // any message about this printer; without it, a failure on a queue that should take
            // the job could pass.
            EXPECT_TRUE(failure.description().startsWith(named + c.fails) && !c.fails.isEmpty())
                << failure.description().toStdString();
        }
        // Holds on both ways out: the lines are given up whether the job was taken or failed.
        EXPECT_FALSE(printer.hasPendingOutput());
        if (!c.removed)
            EXPECT_EQ(CupsSandbox::jobsTitled(c.queue, title).size(), c.jobs);
        // The queues that fail the job also expect no lines here: endDoc() throws and leaves the
        // reporting to its caller. Only the stopped queue gives a warning.
        if (c.warns.isEmpty()) {
            EXPECT_TRUE(lines.isEmpty()) << lines.join('\n').toStdString();
        } else {
            ASSERT_EQ(lines.size(), 1);
            EXPECT_TRUE(lines.first().startsWith("warning " + named + c.warns)) << lines.first().toStdString();
        }
    }
}

} // namespace
