// The program as a workstation runs it, showing its previews, beside a print scheduler that
// stopped: a receipt's preview waits for the scheduler once, within its 30 s, and says what
// it waited for; a receipt on a "file:" printer waits for nothing; nothing comes late.
#include "tests/support/DocumentTest.h"
#include "tests/support/OwnCupsScheduler.h"
#include "tests/support/Patience.h"

#include <QElapsedTimer>
#include <QTest>

#include <memory>

namespace {

const QByteArray Receipt = "/printvb/kasir?cetak-kwitansi=1&no=2403010001&view=";
constexpr qint64 SchedulerBoundMs = 30'000;

class StoppedSchedulerPreview : public DocumentTest {
protected:
    void SetUp() override
    {
        scheduler_ = std::make_unique<OwnCupsScheduler>();
        if (!scheduler_->failure().isEmpty())
            GTEST_SKIP() << scheduler_->failure().toStdString();
        program.setEnvironment(QStringLiteral("CUPS_SERVER"), qEnvironmentVariable("CUPS_SERVER"));
        givenRows(sharedFixture(QStringLiteral("receipt.sql")));
        usePrinterFolder(QStringLiteral("Kwitansi"));
        program.showWindows();
        DocumentTest::SetUp();
    }

    std::unique_ptr<OwnCupsScheduler> scheduler_;
};

} // namespace

TEST_F(StoppedSchedulerPreview, APreviewWaitsOnceWithinTheBoundSayingForWhatAndAFilePrinterNotAtAll)
{
    ASSERT_TRUE(scheduler_->pause());
    QElapsedTimer waited;
    waited.start();
    EXPECT_EQ(request(Receipt + "true").toStdString(), R"({"Status":"Cetak Kwitansi"})");
    // One wait of the bound: a second question would have waited as long again.
    EXPECT_LT(waited.elapsed(), 2 * SchedulerBoundMs);
    const QStringList lines = program.logLines();
    EXPECT_EQ(lines.filter(QStringLiteral("gave no answer within 30 s to the question for the list of printers")).size(), 1)
        << lines.join(u'\n').toStdString();
    EXPECT_EQ(lines.filter(QStringLiteral("the preview shows the document's own paper")).size(), 1)
        << lines.join(u'\n').toStdString();

    waited.start();
    EXPECT_EQ(request(Receipt + "false").toStdString(), R"({"Status":"Cetak Kwitansi"})");
    EXPECT_LT(waited.elapsed(), SchedulerBoundMs);
    EXPECT_EQ(printedTexts(QStringLiteral("Kwitansi")).size(), 1);

    // The scheduler goes on: once the question it was left with is answered (and dropped),
    // a preview asks again and shows with nothing to say, and the receipt printed once.
    ASSERT_TRUE(scheduler_->resume());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const int before = program.logLines().size();
            request(Receipt + "true");
            return program.logLines().size() == before + 1;
        },
        Patience::UntilHungMs))
        << program.logLines().join(u'\n').toStdString();
    EXPECT_EQ(printedTexts(QStringLiteral("Kwitansi")).size(), 1);
}
