// The service register printed on queues of the private CUPS scheduler, requested over
// HTTP like the web application does.
#include "tests/support/CupsSandbox.h"
#include "tests/support/DocumentTest.h"

#include <QRegularExpression>

namespace {

// Prints one service register over HTTP onto CUPS queues and checks three outcomes: a job that
// comes out as a PDF, a print that fails with a log line, and a job held by a stopped queue. The
// fixture only loads rows; each test then starts the program on the queue it picks and sends the
// same request. The HTTP answer is the same text in each case, so the outcome has to be read from
// the queue's jobs, the program's output and its log.
const char *const SpooledRegisterFixture = R"(
INSERT INTO pegawai_m (id, namalengkap) VALUES (5, 'Dewi Lestari'), (11, 'dr. Ratna');
INSERT INTO jeniskelamin_m VALUES (2, 'Perempuan', 'P');
INSERT INTO pasien_m VALUES (2, 'RM-0002', 'SITI', 2);
INSERT INTO departemen_m VALUES (18, 'Rawat Jalan');
INSERT INTO ruangan_m VALUES (31, 'Poli Dalam', 18);
INSERT INTO kelas_m VALUES (6, 'Non Kelas');
INSERT INTO kelompokpasien_m VALUES (1, 'Umum');
INSERT INTO jenisproduk_m VALUES (1, 'Konsultasi');
INSERT INTO detailjenisproduk_m VALUES (1, 'Konsul', 1);
INSERT INTO produk_m VALUES (501, 'Konsultasi Spesialis', 1);
INSERT INTO pasiendaftar_t VALUES ('pd1', 'REG-A', 2, '2024-03-01 08:00', NULL, 31, 11, NULL, 1);
INSERT INTO antrianpasiendiperiksa_t VALUES ('apd1', 'pd1', 31, 6, 11, NULL);
INSERT INTO pelayananpasien_t VALUES ('pp1', 'apd1', 501, '2024-03-01 08:30', 1, 150000, NULL);
)";

const QString SpooledRegisterKey = QStringLiteral("RegisterPelayanan");
const QString Document = QStringLiteral("crBukuRegisterPelayananPasien");
const QByteArray SpooledRegisterPrinted = R"({"Status":"Cetak Buku Register Pelayanan!!"})";

class SpooledRegister : public DocumentTest {
protected:
    // Leaves out DocumentTest::SetUp on purpose: the program must not start until a test has
    // chosen its queue, so each test has to call startWithRegisterOn before printRegister.
    void SetUp() override
    {
        SKIP_WITHOUT_CUPS_SANDBOX();
        givenRows(QString::fromUtf8(SpooledRegisterFixture));
    }

    // Starts the program with the register's printer set to that queue.
    void startWithRegisterOn(const QString &queue)
    {
        setPrinterName(SpooledRegisterKey, queue);
        DocumentTest::SetUp();
    }

    QByteArray printRegister()
    {
        return request("/printvb/laporanPelayanan?cetak-BukuRegisterPelayanan=1&tglAwal=2024-03-01&tglAkhir=2024-03-02"
                       "&r=&d=&k=&dr=&idPegawai=5&view=false");
    }
};

TEST_F(SpooledRegister, PrintsOneJobOnTheQueueTheSettingsNameTitledAfterTheRegister)
{
    startWithRegisterOn(CupsSandbox::pdfQueue());
    // The queue may still list registers of earlier runs under the same title, so the new job is
    // found by difference: with 3 and 4 before and 3, 4 and 7 after, 7 is left.
    const QList<int> before = CupsSandbox::jobsTitled(CupsSandbox::pdfQueue(), Document);
    EXPECT_EQ(printRegister(), SpooledRegisterPrinted);

    QList<int> jobs = CupsSandbox::jobsTitled(CupsSandbox::pdfQueue(), Document);
    for (int job : before)
        jobs.removeOne(job);
    // Ends the test here unless exactly one job is new, since jobs[0] below needs an element.
    ASSERT_EQ(jobs.size(), 1) << program.output().toStdString();
    const QString output = CupsSandbox::waitForOutput(CupsSandbox::pdfQueue(), jobs[0]);
    ASSERT_FALSE(output.isEmpty()) << "job " << jobs[0] << " never came out";
    // Runs of spaces and tabs become one space, so the column gaps of the PDF don't matter below;
    // line breaks stay, so each expected text must stand on one line.
    const QString text = CupsSandbox::pdfText(output).replace(QRegularExpression("[ \\t]+"), " ");
    EXPECT_TRUE(text.contains("BUKU REGISTER PELAYANAN PASIEN")) << text.toStdString();
    EXPECT_TRUE(text.contains("SITI ( P )")) << text.toStdString();
    EXPECT_TRUE(text.contains("TOTAL 1 0,00 150.000,00")) << text.toStdString();
    EXPECT_TRUE(printedTexts(SpooledRegisterKey).isEmpty());
}

// Joins the register fixture to a text parameter, so that one TEST_P body runs for each queue that
// takes no job.
class QueueThatCannotPrint : public SpooledRegister, public testing::WithParamInterface<const char *> {};

// The queue a parameter names: an environment variable of scripts/with-cups, or a name no
// queue has.
QString queueNamed(const char *parameter)
{
    // A parameter that is not set in the environment is itself the queue name, which is how
    // TolvaneNoSuchQueue gets through unchanged.
    return qEnvironmentVariableIsSet(parameter) ? qEnvironmentVariable(parameter) : QString::fromLatin1(parameter);
}

TEST_P(QueueThatCannotPrint, FailsThePrintWithALineNamingTheKeyAndTheDocumentInTheLogToo)
{
    const QString queue = queueNamed(GetParam());
    startWithRegisterOn(queue);
    EXPECT_EQ(printRegister(), SpooledRegisterPrinted);
    // The expected text stops after the queue name because what follows may differ with the cause.
    // One arg call fills all three places at once, so a % in a queue name would not be taken for a
    // placeholder.
    const QString line = QStringLiteral("printer key %1: %2: the printer \"%3\"").arg(SpooledRegisterKey, Document, queue);
    const QString logged = program.waitForLogLineWith(line);
    EXPECT_TRUE(logged.contains(QStringLiteral(", -1, , 5, 0, FAILED, :1237/printvb/laporanPelayanan ")))
        << logged.toStdString() << "\n" << program.log().toStdString();
    const QString output = program.output();
    EXPECT_TRUE(output.contains(line)) << output.toStdString();
    EXPECT_TRUE(CupsSandbox::jobsTitled(queue, Document).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cups, QueueThatCannotPrint,
                         testing::Values("TOLVANE_CUPS_REJECTING_QUEUE", "TOLVANE_CUPS_REFUSING_QUEUE",
                                         "TolvaneNoSuchQueue"));

// CUPS stops a queue by itself when its printer jams, and holds what it is sent until
// someone starts it again: the register waits there, and the log says so.
TEST_F(SpooledRegister, WaitsOnAStoppedQueueWithAWarningInTheLog)
{
    const QString queue = CupsSandbox::stoppedQueue();
    startWithRegisterOn(queue);
    // A stopped queue keeps the jobs it was sent, so only the growth by one is checked, not the
    // total.
    const qsizetype before = CupsSandbox::jobsTitled(queue, Document).size();
    EXPECT_EQ(printRegister(), SpooledRegisterPrinted);
    EXPECT_EQ(CupsSandbox::jobsTitled(queue, Document).size(), before + 1);
    const QString line = QStringLiteral("printer key %1: %2: the printer \"%3\" is stopped").arg(SpooledRegisterKey, Document, queue);
    const QString logged = program.waitForLogLineWith(line);
    EXPECT_TRUE(logged.contains(QStringLiteral(", -1, , 5, 1, WARNING, :1237/printvb/laporanPelayanan ")))
        << logged.toStdString() << "\n" << program.log().toStdString();
    EXPECT_TRUE(program.output().contains(QStringLiteral("warning: ") + line)) << program.output().toStdString();
}

} // namespace
