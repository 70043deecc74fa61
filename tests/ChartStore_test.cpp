// Storing and replaying charts through the window, on a hospital database and a chart
// database of their own, with the operator's boxes scripted.
#include "data/Settings.h"
#include "modules/rawat-jalan/ChartReplay.h"
#include "modules/rawat-jalan/frmDiagramOdonto.h"
#include "tests/support/ChartVisits.h"
#include "tests/support/ScriptedOperator.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using A = ChartAction;

// GoogleTest builds this fixture anew for each test, so the visits, the stored charts and the list
// of messages start fresh. Passes of a loop inside one test share them, and such tests have to
// reset or expect what earlier passes left.
class ChartStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The members are constructed before SetUp runs, so ChartVisits is in place when the
        // connection is opened. A failed assertion here skips the test body.
        Koneksi::OpenConnection();
        ASSERT_TRUE(Koneksi::isOpen());
    }

    // A window loaded with the visit, as the endpoint loads it.
    std::unique_ptr<frmDiagramOdonto> loaded(const char *visit)
    {
        auto window = std::make_unique<frmDiagramOdonto>();
        // The two ids come back in the stored header: 7 as objectdokterfk and 12 as
        // objectpegawaifk.
        window->LoadDataPasien(QString::fromLatin1(visit), QStringLiteral("7"), QStringLiteral("12"));
        return window;
    }
    // Goes through the note field and the button as an operator would, and returns no result.
    // Success or refusal shows only in the chart tables and in the recorded messages.
    void store(frmDiagramOdonto &window, const QString &note = QStringLiteral("kontrol"))
    {
        window.txtKeterangan->setText(note);
        window.cmdSimpan->click();
    }
    // Gives one value per row, so tests that need several columns join them into one text in SQL.
    QVariantList charts(const char *sql) const { return visits.charts.column(QString::fromLatin1(sql)); }
    QStringList messages() const
    {
        QStringList texts;
        for (const Operator::Message &message : person.messages)
            texts << message.text;
        return texts;
    }

    ChartVisits visits;
    ScriptedOperator person;
};

// Builds the expected marks without a chart. The touched state has to be set by hand here, since a
// tooth with nothing replayed on it has it false.
ToothMarks markedWith(std::initializer_list<ToothFlag> flags)
{
    ToothMarks marks;
    marks.touched = true;
    for (ToothFlag flag : flags)
        marks.set(flag, true);
    return marks;
}

} // namespace

TEST_F(ChartStoreTest, EveryFlagComesBackOnItsToothAtTheNextVisit)
{
    // The charts pile up over the passes, one for each flag, so every later pass also depends on
    // the newest chart being the one replayed.
    for (int flag = 0; flag < ToothFlagCount; ++flag) {
        const ToothMarks marks = markedWith({ToothFlag(flag)});
        SCOPED_TRACE(ToothMarks::name(ToothFlag(flag)).toStdString());
        {
            // The inner scope destroys this window before the next one is loaded, so the marks
            // compared below can only come from the database.
            const auto window = loaded("APD-1");
            // From the second pass on, loading has already replayed the chart of the pass before.
            // The reset keeps that earlier flag from mixing with the one under test.
            window->chart().ResetChart();
            ReplayTooth(window->chart(), 11, marks);
            ReplayTooth(window->chart(), 85, marks);
            ASSERT_EQ(window->chart().marks(11), marks);
            store(*window);
        }
        const auto next = loaded("APD-3");
        EXPECT_EQ(next->chart().marks(11), marks);
        EXPECT_EQ(next->chart().marks(85), marks);
        EXPECT_EQ(next->chart().marks(12), ToothMarks());
        EXPECT_EQ(next->txtKeterangan->text(), "kontrol");
        EXPECT_EQ(next->chart().selectedAction(), A::Normal);
    }
    // The messages of all passes are still in the list, those of the stores among them, so only
    // the box about a tooth already missing is ruled out. The pass for gigihilang is the one that
    // could raise it.
    EXPECT_TRUE(std::none_of(person.messages.begin(), person.messages.end(),
                             [](const auto &m) { return m.text == "Gigi sudah hilang!"; }));
}

TEST_F(ChartStoreTest, AMissingToothKeepsItsBridgeAndDentureAndSurfacesKeepTheirColours)
{
    const ToothMarks missing = markedWith({ToothFlag::gigihilang, ToothFlag::jembatan, ToothFlag::gigitiruanlepas});
    const ToothMarks colours = markedWith({ToothFlag::kariesatas, ToothFlag::tambalanlogamkiri,
                                           ToothFlag::mahkotanonlogamkanan, ToothFlag::tambalannonlogambawah,
                                           ToothFlag::mahkotalogamdepan, ToothFlag::nonvital, ToothFlag::calculus,
                                           ToothFlag::anomalibentuk, ToothFlag::belumerupsi,
                                           ToothFlag::erupsisebagian});
    {
        const auto window = loaded("APD-1");
        ReplayTooth(window->chart(), 36, missing);
        ReplayTooth(window->chart(), 61, colours);
        store(*window);
    }
    const auto next = loaded("APD-1");
    EXPECT_EQ(next->chart().marks(36), missing);
    EXPECT_EQ(next->chart().marks(61), colours);
    // Checked after both windows have replayed the missing tooth with its bridge and denture. The
    // single message is that of the store, so neither replay raised a box.
    EXPECT_EQ(messages(), QStringList{"Penyimpanan data berhasil!"});
}

TEST_F(ChartStoreTest, TheHeaderAndRowsHoldTheirValuesInTheTablesOrder)
{
    const auto window = loaded("APD-1");
    // A fixed date keeps the expected tglperiksa from following the day the test is run.
    window->dtpTglPeriksa->setDate(QDate(2024, 12, 16));
    window->chart().ApplyToSquare(18, A::Karies, Qt::LeftButton, ToothSurface::Top);
    // Disabled by hand first, so that finding it enabled afterwards proves the store did it.
    window->cmdCetakOdonto->setEnabled(false);
    store(*window, QStringLiteral("karies 18"));
    EXPECT_TRUE(window->cmdCetakOdonto->isEnabled());
    // concat_ws skips NULL values together with their separator. The two bars in a row before the
    // note therefore show that noregistrasifk holds an empty text; a NULL would leave a single
    // bar.
    EXPECT_EQ(charts("SELECT concat_ws('|', norec, kdprofile, statusenabled, norec_apd, nocmfk, objectruanganfk,"
                     " noregistrasifk, keterangan, objectpegawaifk, objectdokterfk, tglperiksa) FROM catatanodonto_t"),
              QVariantList{"0000000001|0|t|APD-1|70|4||karies 18|12|7|2024-12-16"});
    // Caries on the top surface of tooth 18 sets kariesatas alone, stored as Y, while an unset
    // flag is stored as T and not as NULL.
    EXPECT_EQ(charts("SELECT concat_ws('|', norec, catatanodontofk, nodiagramodonto, kariesatas, kariesdepan,"
                     " gigihilang) FROM detailcatatanodonto_t"),
              QVariantList{"0000000001|0000000001|18|Y|T|T"});
}

TEST_F(ChartStoreTest, KeysFollowTheGreatestTenDigitKey)
{
    // In the second case the header keys 0000000001 and 0000000003 lead to 0000000004: the gap at
    // 2 is not filled. ABC and 12 are not ten digits long and do not count, though both sort after
    // the others as text. The details count on their own, from 7 to 8 and 9.
    const struct {
        const char *name;
        const char *before;   // rows already there
        QVariantList headers;  // every header key afterwards
        QVariantList details;
    } cases[] = {
        {"empty tables", "", {"0000000001"}, {"0000000001", "0000000002"}},
        {"after a deleted row",
         "INSERT INTO catatanodonto_t (norec) VALUES ('0000000001'), ('0000000003');"
         "INSERT INTO detailcatatanodonto_t (norec, catatanodontofk) VALUES ('0000000007', '0000000001');"
         "INSERT INTO catatanodonto_t (norec) VALUES ('ABC'), ('12');",
         {"0000000001", "0000000003", "0000000004", "12", "ABC"},
         {"0000000007", "0000000008", "0000000009"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        visits.charts.execute(QStringLiteral("DELETE FROM detailcatatanodonto_t; DELETE FROM catatanodonto_t;"));
        // Tests the first character, so a case with no rows to add runs no statement.
        if (*c.before)
            visits.charts.execute(QString::fromLatin1(c.before));
        const auto window = loaded("APD-2");
        // Setting a tooth to Normal still makes it part of the chart, which is why these two
        // clicks give two detail rows.
        window->chart().ApplyToCentre(11, A::Normal, Qt::LeftButton);
        window->chart().ApplyToCentre(12, A::Normal, Qt::LeftButton);
        store(*window);
        EXPECT_EQ(charts("SELECT norec FROM catatanodonto_t ORDER BY norec"), c.headers);
        EXPECT_EQ(charts("SELECT norec FROM detailcatatanodonto_t ORDER BY norec"), c.details);
    }
}

TEST_F(ChartStoreTest, StoringTwiceStoresTwoChartsAndTheLatestIsReplayed)
{
    {
        const auto window = loaded("APD-1");
        window->chart().ApplyToCentre(11, A::Karies, Qt::LeftButton);
        store(*window, QStringLiteral("pertama"));
        // The same window is used on, so tooth 11 is still marked. The second chart holds teeth 11
        // and 12, which makes three detail rows with the one of the first chart.
        window->chart().ApplyToCentre(12, A::GigiHilang, Qt::LeftButton);
        store(*window, QStringLiteral("kedua"));
    }
    EXPECT_EQ(charts("SELECT norec || ' ' || keterangan FROM catatanodonto_t ORDER BY norec"),
              (QVariantList{"0000000001 pertama", "0000000002 kedua"}));
    EXPECT_EQ(charts("SELECT catatanodontofk || ' ' || nodiagramodonto FROM detailcatatanodonto_t ORDER BY norec"),
              (QVariantList{"0000000001 11", "0000000002 11", "0000000002 12"}));
    const auto next = loaded("APD-3");
    EXPECT_EQ(next->txtKeterangan->text(), "kedua");
    EXPECT_TRUE(next->chart().marks(12).has(ToothFlag::gigihilang));
    // Caries applied to the centre of a tooth is kept as kariesdepan.
    EXPECT_TRUE(next->chart().marks(11).has(ToothFlag::kariesdepan));

    // Another patient's chart is not replayed, and a NULL note reads as empty.
    visits.charts.execute(QStringLiteral("UPDATE catatanodonto_t SET keterangan = NULL"));
    // The temporary window lives until the end of the full expression, so the marks are read while
    // it still exists.
    EXPECT_FALSE(loaded("APD-2")->chart().marks(11).touched);
    EXPECT_EQ(loaded("APD-1")->txtKeterangan->text(), "");
}

TEST_F(ChartStoreTest, ARefusedOrFailingStoreWritesNothing)
{
    const struct {
        const char *name;
        // Runs after the window is loaded and marked but before the store, so the store meets a
        // change the window has not seen. Its effects last into the later cases.
        std::function<void(ChartVisits &)> before;
        QString note;
        // Left empty where the wording comes from the database or the connection; then the text is
        // only required not to be empty, and the title is not compared.
        QString message;
        QString title;
    } cases[] = {
        // The visit is gone from the third case on, the chart settings are wrong in the last.
        {"an empty note", [](ChartVisits &) {}, "", "Keterangan Harus Diisi", ".:Warning"},
        {"a tooth row the database refuses",
         [](ChartVisits &v) {
             // Tooth 11 meets the constraint and tooth 85 does not. The counts of zero below show
             // that neither the header nor the acceptable row stays when one row is refused.
             v.charts.execute(QStringLiteral(
                 "ALTER TABLE detailcatatanodonto_t ADD CONSTRAINT only_upper CHECK (nodiagramodonto < 30)"));
         },
         "kontrol", "", ""},
        {"a visit that is gone",
         [](ChartVisits &v) {
             // The window was loaded while the visit existed, so the store has to look the visit
             // up again to notice that it is gone.
             v.database.execute(QStringLiteral("DELETE FROM antrianpasiendiperiksa_t WHERE norec = 'APD-1'"));
         },
         "kontrol", "Pasien Tak Ada!", "..:."},
        {"wrong chart settings",
         [](ChartVisits &v) {
             WriteAppSetting("Setting.ini", "Odontogram", "Password", "salah-rahasia-99");
             WriteAppSetting("Setting.ini", "Odontogram", "User", "nobody_here");
         },
         "kontrol", "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto window = loaded("APD-1");
        window->chart().ApplyToCentre(11, A::Karies, Qt::LeftButton);
        window->chart().ApplyToCentre(85, A::Karies, Qt::LeftButton);
        c.before(visits);
        // Drops any box shown while loading, so that the count of one below speaks of the store
        // alone.
        person.messages.clear();
        store(*window, c.note);
        EXPECT_EQ(charts("SELECT count(*) FROM catatanodonto_t"), QVariantList{0});
        EXPECT_EQ(charts("SELECT count(*) FROM detailcatatanodonto_t"), QVariantList{0});
        // An assertion rather than an expectation, because the lines below index the first
        // message.
        ASSERT_EQ(person.messages.size(), 1);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(person.messages[0].text, c.message);
            EXPECT_EQ(person.messages[0].title, c.title);
        } else {
            EXPECT_FALSE(person.messages[0].text.isEmpty());
        }
        EXPECT_FALSE(person.messages[0].text.contains("salah-rahasia-99"));
        // The connection name has to be gone from Qt's register after each outcome, early refusals
        // included.
        EXPECT_FALSE(QSqlDatabase::contains(QStringLiteral("odontogram"))) << "the chart connection stays behind";
    }
    // The list was cleared in each pass, so this reads the message of the last case and holds only
    // while the wrong settings stay last. The visit is gone by then too, yet the connection error
    // is what the operator sees.
    EXPECT_TRUE(person.messages[0].text.startsWith("Koneksi ke database error, hubungi administrator !\n"));
}
