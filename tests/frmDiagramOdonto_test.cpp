// The dental chart window offscreen: clicks at computed points reach the chart, what it
// paints is the chart's data, and a visit loads from a real database.
#include "modules/rawat-jalan/frmDiagramOdonto.h"
#include "modules/rawat-jalan/OdontogramChartWidget.h"
#include "modules/rawat-jalan/ToothGeometry.h"
#include "tests/support/ChartVisits.h"
#include "tests/support/ScriptedOperator.h"
#include "text/Failure.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using A = ChartAction;
using S = ToothSurface;

// Drives the window as a user would, by option buttons and mouse clicks, and reads the outcome
// from the chart behind it. The windows are never shown, so painting has to be forced.
class frmDiagramOdontoTest : public ::testing::Test {
protected:
    // A fatal assertion inside a helper ends only the helper, so a wrong action is reported here
    // while the calling test goes on.
    void chooseAction(frmDiagramOdonto &window, A action)
    {
        // The ids in the button group are the values of ChartAction, which lets an action be cast
        // straight to its button.
        window.optAksi->button(int(action))->click();
        ASSERT_EQ(window.chart().selectedAction(), action);
    }
    // A release of the button on the point of a tooth square given in the square's units.
    void click(frmDiagramOdonto &window, int tooth, QPointF units, Qt::MouseButton button = Qt::LeftButton)
    {
        // Mouse events carry whole pixels, so the exact point is rounded here;
        // ThePointsOfTheClicksLieWhereTheTestMeansThem checks that the rounding does not move it
        // to another surface.
        QTest::mouseClick(window.picDiagramOdondo, button, {},
                          OdontogramChartWidget::pointOf(tooth, units).toPoint());
    }
    // Builds the expected painting from the chart alone, in the order of teeth(). The lists are
    // compared element by element, so the widget has to paint in that same order.
    QList<OdontogramChartWidget::PaintedTooth> shownTeeth(const frmDiagramOdonto &window) const
    {
        QList<OdontogramChartWidget::PaintedTooth> teeth;
        for (int tooth : OdontogramChart::teeth()) {
            if (!window.chart().view(tooth).hidden)
                teeth.append({tooth, window.chart().view(tooth)});
        }
        return teeth;
    }
    QList<OdontogramChartWidget::PaintedTooth> painted(frmDiagramOdonto &window) const
    {
        // grab() renders the widget at once, even offscreen, so painted() afterwards describes the
        // chart as it is now and not an earlier painting.
        window.picDiagramOdondo->grab();
        return window.picDiagramOdondo->painted();
    }

    ScriptedOperator person;
};

} // namespace

// Each case clicks a tooth of its own, because marks stay on the chart: on a shared tooth the
// flags of earlier cases would add to the count. The corner point (460, 20) settles a near tie
// between top and right in favour of right.
TEST_F(frmDiagramOdontoTest, ClicksOnASquareReachTheSurfaceUnderThePointer)
{
    frmDiagramOdonto window;
    chooseAction(window, A::Karies);
    const struct {
        const char *name;
        int tooth;
        QPointF units;
        Qt::MouseButton button;
        ToothFlag flag;   // set afterwards; kariesdepan with a right button: nothing set
        bool set;
    } cases[] = {
        {"top", 11, {240, 40}, Qt::LeftButton, ToothFlag::kariesatas, true},
        {"left", 12, {40, 240}, Qt::LeftButton, ToothFlag::karieskiri, true},
        {"right", 13, {440, 240}, Qt::LeftButton, ToothFlag::karieskanan, true},
        {"bottom", 14, {240, 440}, Qt::LeftButton, ToothFlag::kariesbawah, true},
        {"top right corner is right", 15, {460, 20}, Qt::LeftButton, ToothFlag::karieskanan, true},
        {"centre", 61, {250, 230}, Qt::LeftButton, ToothFlag::kariesdepan, true},
        {"centre with the right button", 71, {250, 230}, Qt::RightButton, ToothFlag::kariesdepan, false},
        {"on the number of a deciduous tooth's label row", 85, {240, 440}, Qt::LeftButton, ToothFlag::kariesbawah,
         true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        click(window, c.tooth, c.units, c.button);
        // A right click in the centre sets no flag but still marks the tooth as touched, so
        // touched does not mean that a flag is set.
        EXPECT_TRUE(window.chart().marks(c.tooth).touched);
        EXPECT_EQ(window.chart().marks(c.tooth).has(c.flag), c.set);
        int flagsSet = 0;
        // Counting over the whole flag range shows that the click set the expected flag and no
        // other: 1 for a left click, 0 for the right click.
        for (int flag = 0; flag < ToothFlagCount; ++flag)
            flagsSet += window.chart().marks(c.tooth).has(ToothFlag(flag));
        EXPECT_EQ(flagsSet, c.set ? 1 : 0);
    }
    EXPECT_FALSE(window.chart().marks(21).touched) << "no click reached another tooth";
}

// Guards the other click tests: if the rounding to pixels carried a point over a border, they
// would fail, or pass, for the wrong reason. The corner point (460, 20) is the most sensitive one.
TEST_F(frmDiagramOdontoTest, ThePointsOfTheClicksLieWhereTheTestMeansThem)
{
    // The pixel a click lands on, read back in the square's units, is on the same surface.
    const struct {
        int tooth;
        QPointF units;
        S surface;
    } cases[] = {{11, {240, 40}, S::Top}, {12, {40, 240}, S::Left}, {13, {440, 240}, S::Right},
                 {14, {240, 440}, S::Bottom}, {15, {460, 20}, S::Right}};
    for (const auto &c : cases) {
        const QPointF landed = OdontogramChartWidget::unitsOf(c.tooth, OdontogramChartWidget::pointOf(c.tooth, c.units).toPoint());
        EXPECT_EQ(ToothGeometry::surfaceAt(c.tooth, landed), c.surface) << c.tooth;
    }
}

TEST_F(frmDiagramOdontoTest, ItPaintsWhatTheChartHoldsAndHidesMissingTeeth)
{
    frmDiagramOdonto window;
    chooseAction(window, A::MahkotaLogam);
    click(window, 16, {240, 230});
    chooseAction(window, A::NonVital);
    click(window, 16, {240, 230});
    chooseAction(window, A::BelumErupsi);
    click(window, 46, {240, 40});
    // GigiHilang stays the selected action for the rest of this test, which the later clicks on 18
    // and 17 rely on.
    chooseAction(window, A::GigiHilang);
    click(window, 18, {240, 230});

    EXPECT_EQ(painted(window), shownTeeth(window));
    // Tooth 18 is already marked missing but still painted, since missing teeth are left out only
    // while the checkbox is ticked.
    EXPECT_EQ(painted(window).size(), 52);

    window.chkShowHideGigiHilang->click();
    ASSERT_TRUE(window.chkShowHideGigiHilang->isChecked());
    const auto hidden = painted(window);
    EXPECT_EQ(hidden, shownTeeth(window));
    // One less than 52, for tooth 18; the next check makes sure it is that tooth which went and
    // not another.
    EXPECT_EQ(hidden.size(), 51);
    EXPECT_TRUE(std::none_of(hidden.begin(), hidden.end(), [](const auto &t) { return t.tooth == 18; }));

    // A hidden tooth takes no clicks; marking another missing hides it at once.
    const ToothMarks before = window.chart().marks(18);
    click(window, 18, {240, 230});
    EXPECT_EQ(window.chart().marks(18), before);
    EXPECT_TRUE(person.messages.isEmpty());
    click(window, 17, {240, 40});
    // Two missing teeth are now left out, 52 - 2 = 50, without the checkbox being clicked again.
    EXPECT_EQ(painted(window).size(), 50);

    window.chkShowHideGigiHilang->click();
    const auto shown = painted(window);
    EXPECT_EQ(shown, shownTeeth(window));
    // Hiding affects only the view: unticking the box brings both 17 and 18 back.
    EXPECT_EQ(shown.size(), 52);
}

TEST_F(frmDiagramOdontoTest, LoadsAnEmptyChartWithTheLegend)
{
    frmDiagramOdonto window;
    EXPECT_EQ(window.windowTitle(), " Odontogram");
    EXPECT_EQ(window.dtpTglPeriksa->date(), QDate::currentDate());
    EXPECT_TRUE(window.optAksi->button(0)->isChecked());
    // Both divisions come out even, 646 here and 560 below, so integer division drops nothing.
    EXPECT_EQ(window.height(), 9690 / 15);
    EXPECT_EQ(window.findChild<QWidget *>("bottomFrame")->y(), 8400 / 15);
    // The count together with the loop pins the ids: with ChartActionCount buttons and one found
    // for each id from 0 upwards, there is no gap and no extra button.
    ASSERT_EQ(window.optAksi->buttons().size(), ChartActionCount);
    for (int action = 0; action < ChartActionCount; ++action) {
        QAbstractButton *option = window.optAksi->button(action);
        ASSERT_NE(option, nullptr) << action;
        EXPECT_EQ(option->text(), ChartActions::caption(A(action)));
        EXPECT_EQ(option->objectName(), QStringLiteral("optAksi%1").arg(action));
    }
    const struct {
        const char *label;
        const char *text;
        QColor colour;
    } samples[] = {{"lblBelumErupsi", "UE", QColor(0, 0, 128)},
                   {"lblErupsiSebagian", "PE", QColor(0, 0, 255)},
                   {"lblAnomaliBentuk", "A", QColor(0, 128, 0)},
                   {"lblCalculus", "~", QColor(0, 0, 128)}};
    // The legend labels are looked up by object name, so renaming one in the window makes the null
    // check fail here before its text is read.
    for (const auto &sample : samples) {
        const auto *label = window.findChild<QLabel *>(sample.label);
        ASSERT_NE(label, nullptr) << sample.label;
        EXPECT_EQ(label->text(), sample.text);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), sample.colour) << sample.label;
    }
    for (int tooth : OdontogramChart::teeth())
        EXPECT_FALSE(window.chart().marks(tooth).touched);
}

TEST_F(frmDiagramOdontoTest, TutupUnloadsTheSharedWindowAtOnce)
{
    frmDiagramOdonto &window = frmDiagramOdonto::instance();
    ASSERT_TRUE(frmDiagramOdonto::isLoaded());
    // The mark is put straight on the chart, without a click, to leave something that a reused
    // window would still show.
    window.chart().ApplyToCentre(11, A::Karies, Qt::LeftButton);
    window.cmdTutup->click();
    // This holds before the deferred deletion has run: closing gives up the shared instance at
    // once, and the memory follows when the events are sent.
    EXPECT_FALSE(frmDiagramOdonto::isLoaded());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(frmDiagramOdonto::instance().chart().marks(11).touched) << "a new window starts empty";
    // The check above called instance() and so created another shared window; it is closed too, so
    // that the next test does not inherit it.
    frmDiagramOdonto::instance().cmdTutup->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

namespace {

// Adds a database with prepared visits to the window tests. The visits member is constructed
// before SetUp runs, so its database is there when the connection opens.
class LoadDataPasienTest : public frmDiagramOdontoTest {
protected:
    void SetUp() override
    {
        Koneksi::OpenConnection();
        ASSERT_TRUE(Koneksi::isOpen());
        // The day is asked of the database and not of the local clock, because the two can differ;
        // the expected age in days is built from it as serverDay - 1.
        serverDay = visits.database.column(QStringLiteral("SELECT CURRENT_DATE")).value(0).toDate().day();
    }
    // The order of the boxes must match the order of the shown lists in the cases: registration,
    // patient, class, payer, date, the age in years, months and days, then the note.
    static QStringList fields(const frmDiagramOdonto &window)
    {
        QStringList texts;
        for (const QLineEdit *box : {window.txtNoPendaftaran, window.txtNoCM, window.txtNamaPasien, window.txtSex,
                                     window.txtKls, window.txtJenisPasien, window.txtTglDaftar, window.txtThn,
                                     window.txtBln, window.txtHr, window.txtKeterangan})
            texts << box->text();
        return texts;
    }

    ChartVisits visits;
    int serverDay = 0;
};

} // namespace

TEST_F(LoadDataPasienTest, FillsTheVisitsFieldsAndHoldsItsPatient)
{
    const QString registered = QStringLiteral("16/12/2024");
    // Eleven empty strings, one for each box that fields() reads, stand for a window with nothing
    // loaded.
    const QStringList none(11);
    const struct {
        const char *name;
        const char *visit, *doctor, *user;
        QStringList shown;
        // What the window keeps beside the visible boxes. An empty {} in a case is a default
        // LoadedVisit, meaning that no visit is held.
        frmDiagramOdonto::LoadedVisit held;
    } cases[] = {
        {"a visit with every field", "APD-1", "7", "12",
         {"2412160001", "00012345", "NY. SRI WAHYUNINGSIH PURBOWATI KUSUMADEWI", "Perempuan", "Kelas II",
          "BPJS Non PBI", registered, "30", "3", QString::number(serverDay - 1), ""},
         {"APD-1", 7, 12, "00012345", 70}},
        {"no date of birth, payer group or class", "APD-2", "7", "12",
         {"2412160002", "00012346", "TN. BUDI", "Laki-laki", "", "", registered, "", "", "", ""},
         {"APD-2", 7, 12, "00012346", 71}},
        {"staff ids beyond 16 bits, a decimal id to the nearest", "APD-1", "40000", "2.6",
         {"2412160001", "00012345", "NY. SRI WAHYUNINGSIH PURBOWATI KUSUMADEWI", "Perempuan", "Kelas II",
          "BPJS Non PBI", registered, "30", "3", QString::number(serverDay - 1), ""},
         {"APD-1", 40000, 3, "00012345", 70}},
        {"an unknown visit", "APD-X", "7", "12", none, {}},
        {"an empty visit key", "", "7", "12", none, {}},
        {"an empty doctor", "APD-1", "", "12", none, {}},
        {"an empty user", "APD-1", "7", "", none, {}},
    };
    // One window serves all the cases, so anything a load fails to reset would show up in the next
    // one.
    frmDiagramOdonto window;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // What a previous patient left must not stay: a mark, a note, an action.
        window.LoadDataPasien("APD-2", "1", "1");
        window.chart().ApplyToCentre(11, A::GigiHilang, Qt::LeftButton);
        window.txtKeterangan->setText("karies profunda");
        window.optAksi->button(int(A::Karies))->click();

        window.LoadDataPasien(c.visit, c.doctor, c.user);
        EXPECT_EQ(fields(window), c.shown);
        // A name longer than its box shows its beginning.
        EXPECT_EQ(window.txtNamaPasien->cursorPosition(), 0);
        EXPECT_EQ(window.loadedVisit(), c.held);
        EXPECT_FALSE(window.chart().marks(11).touched);
        EXPECT_EQ(window.chart().selectedAction(), A::Normal);
        // Button 0 belongs to A::Normal, so the visible option and the chart's selected action
        // have to return together.
        EXPECT_TRUE(window.optAksi->button(0)->isChecked());
    }
}

TEST_F(LoadDataPasienTest, AnIdThatIsNoWholeNumberOfTheIdColumnsFailsTheLoad)
{
    frmDiagramOdonto window;
    // One id is bad in each pair and the other good, so both parameters are tested separately. The
    // last two numbers lie one step outside the 32-bit range, which runs from -2147483648 to
    // 2147483647.
    for (const auto &[doctor, user] : {std::pair{"dr", "12"}, std::pair{"7", "abc"}, std::pair{"2147483648", "12"},
                                       std::pair{"7", "-2147483649"}}) {
        SCOPED_TRACE(std::string(doctor) + " " + user);
        // A good load comes first; without it the empty boxes after the failure would prove
        // nothing.
        window.LoadDataPasien("APD-1", "7", "12");
        ASSERT_EQ(window.txtNoCM->text(), "00012345");
        EXPECT_THROW(window.LoadDataPasien("APD-1", doctor, user), Failure);
        EXPECT_EQ(window.txtNoCM->text(), "") << "the window is emptied before the ids are read";
        // The failed load leaves no visit held either, so the previous patient cannot be mistaken
        // for the current one.
        EXPECT_EQ(window.loadedVisit(), frmDiagramOdonto::LoadedVisit());
    }
}
