// The outpatient endpoint through the router and the program's endpoint table, in-process
// on a real database, so the chart window it opens can be looked at.
#include "app/EndpointTable.h"
#include "data/Koneksi.h"
#include "modules/rawat-jalan/frmDiagramOdonto.h"
#include "service/RequestRouter.h"
#include "tests/support/ChartVisits.h"
#include "tests/support/ScriptedOperator.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

const char *const Opened = R"({"Status":"Cetak Billing!!"})";
const char *const RajalError = R"({"Status":"Error"})";

// Sends requests through the real router and endpoint table and then inspects the chart window
// left behind. The cases rely on the visits set up by the fixture: APD-1 belongs to patient
// 00012345, APD-2 to 00012346, and APD-9 does not exist.
class frmRajalTest : public ::testing::Test {
protected:
    void TearDown() override { closeChart(); }
    static void closeChart()
    {
        // Closes the window through its own button, as a person would, and does nothing when no
        // chart is loaded.
        if (frmDiagramOdonto::isLoaded())
            frmDiagramOdonto::instance().cmdTutup->click();
        // No event loop runs during a test, so a window released with deleteLater would stay
        // alive. Sending the deferred deletes here removes it before the next case starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The body the router answers to a GET of the endpoint with this query, as the
    // listener hands it over: every "/" already a "\", the query still encoded.
    std::string answer(const char *params)
    {
        DynamicRequestArgs args;
        args.Method = QStringLiteral("GET");
        args.URI = QStringLiteral("\\formvb\\rawat-jalan");
        args.Params = QString::fromLatin1(params);
        router.DynamicRequest(args);
        // The status is 200 for every request in these tests, including unknown keys and failures,
        // so only the body tells the outcomes apart.
        EXPECT_EQ(args.RespStatus, 200);
        return args.RespBody.toStdString();
    }

    ChartVisits visits;
    ScriptedOperator person;
    RequestRouter router{EndpointTable()};
};

} // namespace

TEST_F(frmRajalTest, OneKeyOpensTheChartOfTheVisitAndAnswersOnceItIsLoaded)
{
    // Body and shown are separate because a request can fail after the window has appeared. With
    // three pairs nothing is shown, but a bad doctor id leaves a visible, empty chart and an empty
    // body. The pair count includes the key's own pair. The id 40000 does not fit in 16 bits and
    // must work, while 2147483648 is one more than a signed 32-bit number holds and must fail.
    const struct {
        const char *name;
        const char *params;
        const char *body;
        bool shown;
        const char *nocm;           // the patient the chart then holds
        bool connectionOpen = false; // a failure leaves the shared connection open
    } cases[] = {
        {"four pairs", "form-odontogram=1&norec_apd=APD-1&dokter=7&IdUser=12", Opened, true, "00012345"},
        {"a bare key", "form-odontogram&a=APD-1&b=7&c=12", Opened, true, "00012345"},
        {"a fifth pair is ignored", "form-odontogram=1&a=APD-2&b=7&c=12&d", Opened, true, "00012346"},
        {"an encoded visit key", "form-odontogram=1&a=APD%2D1&b=7&c=12", Opened, true, "00012345"},
        {"staff ids above 32767", "form-odontogram=1&a=APD-1&b=40000&c=99999", Opened, true, "00012345"},
        {"an empty visit key", "form-odontogram=1&a=&b=7&c=12", Opened, true, ""},
        {"an unknown visit", "form-odontogram=1&a=APD-9&b=7&c=12", Opened, true, ""},
        {"the key in capitals", "Form-Odontogram=1&a=APD-1&b=7&c=12", RajalError, false, ""},
        {"no connection check", "cek-konek=1&a=APD-1&b=7&c=12", RajalError, false, ""},
        {"three pairs", "form-odontogram=1&a=APD-1&b=7", "", false, "", true},
        {"a value pair without =", "form-odontogram=1&a=APD-1&b&c=12", "", true, "", true},
        {"a doctor id that is no number", "form-odontogram=1&a=APD-1&b=dr.%20Ani&c=12", "", true, "", true},
        {"a user id beyond 32 bits", "form-odontogram=1&a=APD-1&b=7&c=2147483648", "", true, "", true},
        {"an empty query", "", "", false, "", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The list grows with each shown window, so without clearing it a case that shows nothing
        // would still see the window of the case before.
        person.shownWindows.clear();
        EXPECT_EQ(answer(c.params), c.body);
        EXPECT_EQ(!person.shownWindows.isEmpty(), c.shown);
        if (c.shown) {
            // Stops the test if the window is gone, since the checks below read its fields.
            ASSERT_TRUE(frmDiagramOdonto::isLoaded());
            EXPECT_EQ(person.shownWindows, QList<QWidget *>{&frmDiagramOdonto::instance()});
            // Checks the loaded visit and the text box separately, so a visit that is loaded but
            // not displayed is noticed too.
            EXPECT_EQ(frmDiagramOdonto::instance().loadedVisit().nocm, c.nocm);
            EXPECT_EQ(frmDiagramOdonto::instance().txtNoCM->text(), c.nocm);
        }
        // Has to be read before the next line closes the connection for the following case.
        EXPECT_EQ(Koneksi::isOpen(), c.connectionOpen);
        Koneksi::closeConnection();
        // Each case needs a new window, or a patient left from an earlier case could pass for the
        // result of this one.
        closeChart();
    }
}

TEST_F(frmRajalTest, ALaterRequestLoadsItsVisitIntoTheSameWindowStartingEmpty)
{
    ASSERT_EQ(answer("form-odontogram=1&a=APD-1&b=7&c=12"), Opened);
    // Keeps the address so that the second request can be shown to reuse this window and not build
    // another.
    frmDiagramOdonto *first = &frmDiagramOdonto::instance();
    // Leaves two kinds of old state behind, a mark on tooth 11 and a note, both of which the next
    // visit must not inherit.
    first->chart().ApplyToCentre(11, ChartAction::GigiHilang, Qt::LeftButton);
    first->txtKeterangan->setText("gigi 11 hilang");

    // The chart is deliberately not closed between the two requests, because reloading an open
    // window is what is tested.
    ASSERT_EQ(answer("form-odontogram=1&a=APD-2&b=7&c=12"), Opened);
    EXPECT_EQ(&frmDiagramOdonto::instance(), first);
    EXPECT_EQ(first->txtNamaPasien->text(), "TN. BUDI");
    EXPECT_FALSE(first->chart().marks(11).touched);
    EXPECT_EQ(first->txtKeterangan->text(), "");
    // The window is shown once for each request, so the same window is recorded twice.
    EXPECT_EQ(person.shownWindows.size(), 2);
}
