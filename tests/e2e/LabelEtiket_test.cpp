// The medicine labels of the dispensing counter, sent to the label printer as its own
// command text, over HTTP: the .prn files of a file: folder and a job of the private
// CUPS scheduler's raw queue, read back byte for byte.
#include "tests/support/CupsSandbox.h"
#include "tests/support/DocumentTest.h"
#include "tests/support/Patience.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <algorithm>

namespace {

// Asks the running program for medicine labels over HTTP and compares what comes out with command
// text assembled here. The constants built by label() are the expected bytes, ask() sends the
// request, and takePrinted() reads the printer folder and empties it, so a later request is judged
// by its own files. The HTTP answer is the same whether labels were sent or not, so the tests look
// at the files, the CUPS jobs or the program's output, on which programSaid() waits.
const char *const LabelEtiketAnswer = R"({"Status":"Sedang Dicetak!!","by":"ul@norwik"})";
const QString LabelEtiketPrintKey = QStringLiteral("CetakLabelEtiket");

// The patient line is placed after a ^FD that is already in the template, while usage, product and
// note bring their own ^FD. That lets a caller put ^FH in front of it, as StrongMedicine does.
// Lines end in CR LF, the last one too, because the result is compared byte for byte.
QByteArray label(const QByteArray &patientLine, const QByteArray &usage, const QByteArray &product,
                 const QByteArray &note)
{
    return "^XA\r\n"
           "^FO20,20^IME:ELMB.GRF^FS\r\n"
           "^FO5,80^GB550,1,1^FS\r\n"
           "^CFA,20\r\n"
           "^FO10,90^FDNo Resep :RSP2312150001 Tgl Resep :15-DEC-2023^FS\r\n"
           "^CFA,21\r\n"
           "^FO70,120^FB400,3,0,C,0^FD" + patientLine + "^FS\r\n"
           "^CFA,23\r\n"
           "^FO70,160^FB400,3,0,C,0" + usage + "^FS\r\n"
           "^CFA,20\r\n"
           "^FO10,230^FB250,3,0,C,0" + product + "^FS\r\n"
           "^CFA,21\r\n"
           "^FO290,230^FB250,3,0,C,0" + note + "^FS\r\n"
           "^XZ\r\n";
}

const QByteArray Patient = "SITI AMINAH ?UKASIEWICZ/17-APR-1968";
// The degree sign is the single byte B0, not its two-byte UTF-8 form. The literal is split before
// the C because a hex escape takes in the hex digits that follow, so "\xB0C" would be read as one
// escape too large for a char.
const QByteArray Paracetamol = label(Patient, "^FD3x1/Sesudah makan", "^FDPARACETAMOL 500 MG", "^FDSimpan di bawah 30\xB0" "C");
const QByteArray Amoxicillin = label(Patient, "^FD3x1/", "^FDAMOXICILLIN", "^FD");
// ^FH switches on hex escapes for the field that follows, so _5E prints as a caret; a bare caret
// in the data would start a command. The note has no ^FH, so its underscore stays an ordinary
// character.
const QByteArray StrongMedicine = label(Patient, "^FD1x1/Malam", "^FH^FDOBAT _5E KERAS", "^FDResep_ulang");

class LabelEtiket : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(sharedFixture("etiket.sql"));
        usePrinterFolder(LabelEtiketPrintKey);
        DocumentTest::SetUp();
    }

    // Both values go into the URL as they are, so a caller has to percent-encode what a query
    // cannot carry, such as the quotes and blanks of the last key tried below.
    QByteArray ask(const QByteArray &norec, const QByteArray &copies)
    {
        return request("/printvb/farmasiApotik?cetak-label-etiket=K2&norec=" + norec + "&copies=" + copies);
    }

    // The files the printer folder holds, in the order they were written, emptied for the next request.
    QList<QByteArray> takePrinted()
    {
        QDir folder(printerFolder(LabelEtiketPrintKey));
        QList<QByteArray> files;
        // The filter takes files of any name, so one with an unexpected name fails the check below
        // instead of being overlooked. Sorting by name gives the order of writing only as long as
        // the file names sort that way.
        for (const QFileInfo &file : folder.entryInfoList({"*"}, QDir::Files, QDir::Name)) {
            EXPECT_TRUE(file.fileName().startsWith("LabelEtiket-") && file.fileName().endsWith(".prn"))
                << file.fileName().toStdString();
            QFile content(file.filePath());
            // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not
            // compile in a function that returns a list.
            EXPECT_TRUE(content.open(QIODevice::ReadOnly));
            files << content.readAll();
            content.close();
            QFile::remove(file.filePath());
        }
        return files;
    }

    bool programSaid(const QString &text)
    {
        // Polls while events go on being processed, and gives false if the text has not appeared
        // within the time limit. The text may stand anywhere in the output.
        return QTest::qWaitFor([&] { return program.output().contains(text); }, Patience::UntilHungMs);
    }
};

} // namespace

TEST_F(LabelEtiket, SendsEachCopyOfEachLineAsAJobOfItsOwnInLineOrder)
{
    EXPECT_EQ(ask("sr1", "2").toStdString(), LabelEtiketAnswer);
    const QList<QByteArray> expected = {Paracetamol, Paracetamol, Amoxicillin, Amoxicillin, StrongMedicine, StrongMedicine};
    const QList<QByteArray> printed = takePrinted();
    // Stops the test on a wrong count, because the loop below indexes printed by the positions of
    // expected.
    ASSERT_EQ(printed.size(), expected.size());
    for (qsizetype job = 0; job < expected.size(); ++job) {
        SCOPED_TRACE(job);
        EXPECT_EQ(printed[job], expected[job]);
    }
}

TEST_F(LabelEtiket, SendsAsManyCopiesAsTheRequestsNumberRoundsTo)
{
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Leading digits count, so
    // "2lembar" gives 2, and text without a number gives 0. Negative counts send nothing, and
    // neither do 40000 and -40000, which lie outside the 16-bit range of -32768 to 32767.
    const struct {
        const char *copies;
        int each;
    } cases[] = {
        {"1", 1}, {"3", 3}, {"2.5", 2}, {"3.5", 4}, {"1.6", 2}, {"+2", 2}, {"0", 0}, {"-1", 0}, {"-2.5", 0},
        {"", 0}, {"dua", 0}, {"2lembar", 2}, {"40000", 0}, {"-40000", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.copies);
        EXPECT_EQ(ask("sr1", c.copies).toStdString(), LabelEtiketAnswer);
        const QList<QByteArray> printed = takePrinted();
        EXPECT_EQ(printed.size(), 3 * c.each);
        // first() and last() must not be called on an empty list, so the contents are compared
        // only when the count is positive and right.
        if (c.each > 0 && printed.size() == 3 * c.each) {
            EXPECT_EQ(printed.first(), Paracetamol);
            EXPECT_EQ(printed.last(), StrongMedicine);
        }
    }
}

// "SR1" differs from the existing key only in case and must find nothing. The answer is the usual
// one even then.
TEST_F(LabelEtiket, APrescriptionWithoutLinesOrARecordThatMatchesNothingSendsNothing)
{
    // The last is sr1' OR 'x'<>'y: a record key is only ever compared as a value.
    for (const QByteArray norec : {"sr2", "tidak-ada", "", "SR1", "sr1%27%20OR%20%27x%27%3C%3E%27y"}) {
        SCOPED_TRACE(norec.toStdString());
        EXPECT_EQ(ask(norec, "2").toStdString(), LabelEtiketAnswer);
        EXPECT_TRUE(takePrinted().isEmpty());
    }
}

TEST_F(LabelEtiket, APrinterNameThatIsNotExactlyAnInstalledOnesSendsNothingAndSaysSo)
{
    // The wrong names tried below include this same folder behind "FILE:" and "File:", so a prefix
    // in another case must not be taken for a folder.
    const QString folder = printerFolder(LabelEtiketPrintKey);
    for (const QString &name : {QString(), "FILE:" + folder, "File:" + folder, QStringLiteral("Zebra Farmasi")}) {
        SCOPED_TRACE(name.toStdString());
        setPrinterName(LabelEtiketPrintKey, name);
        EXPECT_EQ(ask("sr1", "1").toStdString(), LabelEtiketAnswer);
        EXPECT_TRUE(takePrinted().isEmpty());
        const QString said = name.isEmpty()
                                 ? QStringLiteral("printer key CetakLabelEtiket: LabelEtiket: no printer is set")
                                 : QStringLiteral("printer key CetakLabelEtiket: LabelEtiket: the printer \"%1\" is not installed").arg(name);
        // The message ends with the request's own values, the record key and then the copies.
        EXPECT_TRUE(programSaid(said + "; values \"sr1\", \"1\"")) << program.output().toStdString();
    }
}

TEST_F(LabelEtiket, TheRawQueueOfTheSchedulerTakesEachLabelByteForByte)
{
    SKIP_WITHOUT_CUPS_SANDBOX();
    const QString queue = CupsSandbox::rawQueue();
    // Job numbers rise as jobs are submitted, so the sorted remainder is in sending order, which
    // the comparison by position at the end relies on.
    const auto newJobs = [&](const QList<int> &before) {
        QList<int> jobs = CupsSandbox::jobsTitled(queue, "LabelEtiket");
        jobs.removeIf([&](int job) { return before.contains(job); });
        std::sort(jobs.begin(), jobs.end());
        return jobs;
    };
    // Taken before the first request, so that jobs already in the queue are not counted as this
    // test's.
    const QList<int> before = CupsSandbox::jobsTitled(queue, "LabelEtiket");

    // The scheduler itself takes queue names in any case; the labels go only to the name as it is.
    setPrinterName(LabelEtiketPrintKey, queue.toUpper() == queue ? queue.toLower() : queue.toUpper());
    EXPECT_EQ(ask("sr1", "1").toStdString(), LabelEtiketAnswer);
    EXPECT_TRUE(programSaid("is not installed")) << program.output().toStdString();
    // Checked after the program has reported the refusal, so an empty list is not just a request
    // still being handled.
    EXPECT_EQ(newJobs(before), QList<int>());

    setPrinterName(LabelEtiketPrintKey, queue);
    EXPECT_EQ(ask("sr1", "1").toStdString(), LabelEtiketAnswer);
    const QList<int> jobs = newJobs(before);
    ASSERT_EQ(jobs.size(), 3) << program.output().toStdString();
    const QByteArray expected[] = {Paracetamol, Amoxicillin, StrongMedicine};
    for (int job = 0; job < 3; ++job) {
        SCOPED_TRACE(jobs[job]);
        const QString output = CupsSandbox::waitForOutput(queue, jobs[job]);
        ASSERT_FALSE(output.isEmpty()) << "job " << jobs[job] << " never came out";
        QFile file(output);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), expected[job]);
    }
}
