// The chart model as tables of click sequences: the flags they leave, whether the tooth
// is touched, and what the tooth shows.
#include "modules/rawat-jalan/OdontogramChart.h"
#include "modules/rawat-jalan/OverlayDrawing.h"
#include "modules/rawat-jalan/ToothGeometry.h"
#include "tests/support/ScriptedOperator.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

using A = ChartAction;
using F = ToothFlag;
using S = ToothSurface;

// A click as the tables write it, sent later by apply. Centre doubles as the choice of method, so
// no click from here reaches ApplyToSquare with S::Centre.
struct Click {
    A action;
    S place = S::Centre;   // Centre: ApplyToCentre; any other: ApplyToSquare on that surface
    Qt::MouseButton button = Qt::LeftButton;
};

Click onCentre(A action, Qt::MouseButton button = Qt::LeftButton)
{
    return {action, S::Centre, button};
}

// Without a surface the click lands on the square but on none of its sides. Texts and overlays
// work that way, as SisaAkar does on tooth 15, while a colour sets nothing, as Karies on tooth 13.
Click onSquare(A action, S surface = S::None, Qt::MouseButton button = Qt::LeftButton)
{
    return {action, surface, button};
}

// The order of the clicks counts: a repeated action can take its own mark off, and a missing tooth
// refuses most of what follows.
void apply(OdontogramChart &chart, int tooth, const QList<Click> &clicks)
{
    for (const Click &click : clicks) {
        if (click.place == S::Centre)
            chart.ApplyToCentre(tooth, click.action, click.button);
        else
            chart.ApplyToSquare(tooth, click.action, click.button, click.place);
    }
}

std::set<F> setFlags(const ToothMarks &marks)
{
    std::set<F> flags;
    // Relies on the flags being numbered from 0 without gaps up to ToothFlagCount. Asking for
    // every flag also catches a mark that the case did not expect.
    for (int flag = 0; flag < ToothFlagCount; ++flag) {
        if (marks.has(F(flag)))
            flags.insert(F(flag));
    }
    return flags;
}

// Given as plain numbers, so that the expected colours do not come from the chart being tested.
const QColor Grey(128, 128, 128), Magenta(255, 0, 255), Green(0, 128, 0), Navy(0, 0, 128), Blue(0, 0, 255);

// What a tooth shows before any click.
ToothView blank()
{
    // The anomaly label's left of 60 and its bold type belong to an untouched tooth; without them
    // no expected view would match.
    ToothView view;
    view.anomaly.left = 60;
    view.anomaly.bold = true;
    return view;
}

QList<OverlayLine> lines(int tooth, std::initializer_list<A> overlays)
{
    // The lines come from OverlayLines itself, sized to this tooth's centre square. The click
    // cases therefore check which overlays show and in what order, and
    // OverlaysAreDrawnInTheCentreSquaresUnits checks the coordinates.
    QList<OverlayLine> drawn;
    for (A overlay : overlays)
        drawn += OverlayLines(overlay, ToothGeometry::centreOf(tooth).size());
    return drawn;
}

struct OdontogramChartCase {
    const char *name;
    int tooth;
    QList<Click> clicks;
    std::set<F> flags;
    // Turns a blank view into the expected one, so a case names only what its clicks leave
    // different.
    std::function<void(ToothView &)> shows;
    int refusals = 0;   // "Gigi sudah hilang!" boxes
};

// Indexes into ToothView::sides, so their order must stay that of the array.
enum Side { Left, Right, Top, Bottom };

} // namespace

TEST(OdontogramChart, ClickSequencesLeaveTheirMarks)
{
    // The same action a second time takes its mark off: Karies twice on the top side leaves no
    // flag, and the side is expected as ToothView::White. Another colour on the same side replaces
    // the first, flag included.
    const OdontogramChartCase cases[] = {
        {"Normal only touches", 11, {onCentre(A::Normal), onSquare(A::Normal, S::Top)}, {}, [](ToothView &) {}},
        {"Karies twice on one side", 11, {onSquare(A::Karies, S::Top), onSquare(A::Karies, S::Top)}, {},
         [](ToothView &v) { v.sides[Top] = ToothView::White; }},
        {"Karies then Tambalan Logam on one side", 12,
         {onSquare(A::Karies, S::Left), onSquare(A::TambalanLogam, S::Left)}, {F::tambalanlogamkiri},
         [](ToothView &v) { v.sides[Left] = Magenta; }},
        {"each side keeps its own colour", 36,
         {onSquare(A::Karies, S::Top), onSquare(A::MahkotaNonLogam, S::Bottom), onSquare(A::TambalanNonLogam, S::Right),
          onSquare(A::MahkotaLogam, S::Left)},
         {F::kariesatas, F::mahkotanonlogambawah, F::tambalannonlogamkanan, F::mahkotalogamkiri},
         [](ToothView &v) {
             v.sides[Top] = Grey;
             v.sides[Bottom] = QColor(0, 255, 255);
             v.sides[Right] = QColor(255, 128, 0);
             v.sides[Left] = Green;
         }},
        {"a colour on no surface changes nothing", 13, {onSquare(A::Karies, S::None)}, {}, [](ToothView &) {}},
        {"right button with a colour changes nothing", 14,
         {onSquare(A::Karies, S::Top, Qt::RightButton), onCentre(A::MahkotaLogam, Qt::RightButton)}, {},
         [](ToothView &) {}},
        {"right button still toggles a text and an overlay", 15,
         {onCentre(A::AnomaliBentuk, Qt::RightButton), onSquare(A::SisaAkar, S::None, Qt::RightButton)},
         {F::anomalibentuk, F::sisaakar},
         [](ToothView &v) {
             v.anomaly.text = "A";
             v.anomaly.colour = Green;
             v.overlays = lines(15, {A::SisaAkar});
         }},
        {"crown colour then non vital, then the colour again", 21,
         {onCentre(A::MahkotaLogam), onCentre(A::NonVital), onCentre(A::MahkotaLogam)}, {F::nonvital},
         [](ToothView &v) { v.overlays = lines(21, {A::NonVital}); }},
        {"overlays stay over a centre colour, drawn again in order", 22,
         {onCentre(A::GigiTiruanLepas), onSquare(A::SisaAkar), onCentre(A::Karies)},
         {F::gigitiruanlepas, F::sisaakar, F::kariesdepan},
         [](ToothView &v) {
             // Clicked as GigiTiruanLepas, then SisaAkar, but expected the other way round:
             // filling the centre redraws the overlays in a fixed order and not in the order of
             // the clicks.
             v.centre = Grey;
             v.overlays = lines(22, {A::SisaAkar, A::GigiTiruanLepas});
         }},
        {"an overlay drawn last stays last until one is removed", 23,
         {onCentre(A::GigiTiruanLepas), onCentre(A::NonVital)}, {F::gigitiruanlepas, F::nonvital},
         [](ToothView &v) { v.overlays = lines(23, {A::GigiTiruanLepas, A::NonVital}); }},
        {"removing an overlay draws the others again in order", 24,
         {onCentre(A::GigiTiruanLepas), onCentre(A::Jembatan), onCentre(A::NonVital), onCentre(A::Jembatan)},
         {F::gigitiruanlepas, F::nonvital},
         [](ToothView &v) { v.overlays = lines(24, {A::NonVital, A::GigiTiruanLepas}); }},
        {"UE then PE share the main label", 25, {onCentre(A::BelumErupsi), onSquare(A::ErupsiSebagian)},
         {F::belumerupsi, F::erupsisebagian},
         [](ToothView &v) {
             // Both marks write to the main label, so PE takes the place of UE while both flags
             // stay set. The label alone does not tell which marks a tooth has.
             v.main.text = "PE";
             v.main.colour = Blue;
         }},
        {"UE again empties the label and keeps PE", 26,
         {onCentre(A::BelumErupsi), onCentre(A::ErupsiSebagian), onCentre(A::BelumErupsi)}, {F::erupsisebagian},
         [](ToothView &v) { v.main.colour = Blue; }},
        {"Calculus on the square writes over the anomaly mark", 27,
         {onCentre(A::AnomaliBentuk), onSquare(A::Calculus)}, {F::anomalibentuk, F::calculus},
         [](ToothView &v) {
             // From the square, Calculus uses the anomaly label, so its sign replaces the "A"
             // while the anomalibentuk flag stays.
             v.anomaly.text = "~";
             v.anomaly.colour = Navy;
             v.anomaly.pointSize = 18;
         }},
        {"Calculus again on the centre empties the main label, not the anomaly label", 28,
         {onSquare(A::Calculus), onCentre(A::Calculus)}, {},
         [](ToothView &v) {
             v.anomaly.text = "~";
             v.anomaly.colour = Navy;
             v.anomaly.pointSize = 18;
         }},
        {"Calculus on the centre is large in the main label", 31, {onCentre(A::Calculus)}, {F::calculus},
         [](ToothView &v) {
             // The same action from the centre goes to the main label, and the anomaly label stays
             // as in a blank view.
             v.main.text = "~";
             v.main.colour = Navy;
             v.main.pointSize = 18;
         }},
        {"a text mark brings the main label back to 8 points", 32,
         {onCentre(A::Calculus), onSquare(A::AnomaliBentuk)}, {F::calculus, F::anomalibentuk},
         [](ToothView &v) {
             // No point size is set here: the second mark writes to the anomaly label, yet it also
             // takes the main label from 18 back to its usual size.
             v.main.text = "~";
             v.main.colour = Navy;
             v.anomaly.text = "A";
             v.anomaly.colour = Green;
         }},
        {"a missing tooth refuses every action but 0 and 11", 41,
         {onCentre(A::Karies), onSquare(A::GigiHilang), onCentre(A::NonVital), onSquare(A::Karies, S::Top),
          onCentre(A::BelumErupsi), onSquare(A::Calculus), onCentre(A::Jembatan), onCentre(A::Normal)},
         {F::kariesdepan, F::gigihilang},
         [](ToothView &v) {
             // Karies came before the tooth was marked missing, so its grey stays under the cross.
             // NonVital, the second Karies, BelumErupsi, Calculus and Jembatan are refused, which
             // makes the five boxes; Normal passes without one.
             v.centre = Grey;
             v.overlays = lines(41, {A::GigiHilang});
         },
         5},
        {"a second Gigi Hilang removes the cross and draws the others again", 42,
         {onCentre(A::Jembatan), onCentre(A::GigiHilang), onCentre(A::SisaAkar), onSquare(A::GigiHilang)},
         {F::jembatan},
         [](ToothView &v) { v.overlays = lines(42, {A::Jembatan}); },
         1},
        {"teeth 61 and 71 draw on their own centre square", 61, {onCentre(A::GigiHilang)}, {F::gigihilang},
         [](ToothView &v) { v.overlays = lines(61, {A::GigiHilang}); }},
    };
    for (const OdontogramChartCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Takes the message boxes without being handed to the chart, so it has to exist before the
        // first click. A new one for each case starts the count of refusals at zero.
        ScriptedOperator person;
        OdontogramChart chart;
        apply(chart, c.tooth, c.clicks);
        // Holds for clicks that change nothing too, such as a colour on no surface or with the
        // right button.
        EXPECT_TRUE(chart.marks(c.tooth).touched);
        EXPECT_EQ(setFlags(chart.marks(c.tooth)), c.flags);
        ToothView expected = blank();
        c.shows(expected);
        EXPECT_EQ(chart.view(c.tooth), expected);
        EXPECT_EQ(person.messages.size(), c.refusals);
        for (const Operator::Message &message : person.messages) {
            EXPECT_EQ(message.text, "Gigi sudah hilang!");
            EXPECT_EQ(message.title, "");
            EXPECT_EQ(message.icon, Operator::Icon::Information);
        }
        // A click must not reach another tooth's marks, so every other tooth has to be as it was
        // at the start.
        for (int other : OdontogramChart::teeth()) {
            if (other != c.tooth)
                EXPECT_EQ(chart.marks(other), ToothMarks()) << other;
        }
    }
}

TEST(OdontogramChart, OverlaysAreDrawnInTheCentreSquaresUnits)
{
    // On a square 255 wide, NonVital turns at 85 and 170, its thirds, and SisaAkar's upright
    // stands at 127.5, its middle.
    const QSizeF centre(255, 255);
    const struct {
        A overlay;
        int width;
        QColor colour;
        QList<QLineF> lines;
    } cases[] = {
        {A::NonVital, 3, QColor(255, 0, 0), {{0, 255, 85, 255}, {85, 255, 170, 0}, {170, 0, 255, 0}}},
        {A::SisaAkar, 2, Blue, {{127.5, 0, 127.5, 205}, {0, 205, 255, 205}}},
        {A::GigiHilang, 3, QColor(255, 0, 0), {{0, 0, 255, 255}, {0, 255, 255, 0}}},
        {A::Jembatan, 3, Green, {{0, 75, 255, 75}}},
        {A::GigiTiruanLepas, 3, QColor(255, 255, 0), {{0, 150, 255, 150}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.overlay));
        // Lists compare in order, so the lines of an overlay must also come in the order given,
        // each with the overlay's width and colour.
        QList<OverlayLine> expected;
        for (const QLineF &line : c.lines)
            expected.append({line, c.width, c.colour});
        EXPECT_EQ(OverlayLines(c.overlay, centre), expected);
    }
}

TEST(OdontogramChart, HidingMissingTeethFollowsTheOptionAndTheMark)
{
    ScriptedOperator person;
    OdontogramChart chart;
    chart.ApplyToCentre(18, A::GigiHilang, Qt::LeftButton);
    // A marked tooth that is not missing, to show that the option hides by GigiHilang and not by
    // just any mark.
    chart.ApplyToCentre(17, A::NonVital, Qt::LeftButton);
    chart.setHideMissing(true);
    EXPECT_TRUE(chart.view(18).hidden);
    EXPECT_FALSE(chart.view(17).hidden);

    chart.ApplyToCentre(16, A::GigiHilang, Qt::LeftButton);
    EXPECT_TRUE(chart.view(16).hidden) << "marked missing while the option is ticked";
    chart.ApplyToCentre(16, A::GigiHilang, Qt::LeftButton);
    EXPECT_TRUE(chart.view(16).hidden) << "unmarking does not show it again";

    // Unticking shows tooth 16 again as well, which had stayed hidden after its mark was removed.
    chart.setHideMissing(false);
    EXPECT_FALSE(chart.view(18).hidden);
    EXPECT_EQ(chart.view(18).overlays, lines(18, {A::GigiHilang})) << "shown again with its cross";
    EXPECT_FALSE(chart.view(16).hidden);
}

TEST(OdontogramChart, ResetEmptiesEverySlot)
{
    ScriptedOperator person;
    OdontogramChart chart;
    chart.ApplyToCentre(85, A::Karies, Qt::LeftButton);
    chart.ApplyToSquare(11, A::AnomaliBentuk, Qt::LeftButton, S::None);
    chart.setSelectedAction(A::Jembatan);
    chart.ResetChart();
    // Goes through every slot and not only the teeth, so numbers that are no tooth, such as 0,
    // must be empty too.
    for (int slot = 0; slot < OdontogramChart::SlotCount; ++slot) {
        EXPECT_EQ(chart.marks(slot), ToothMarks()) << slot;
        EXPECT_EQ(chart.view(slot), blank()) << slot;
    }
}

TEST(OdontogramChart, TheChartHoldsTheFiftyTwoTeeth)
{
    // Four quarters of eight permanent teeth, 11 to 48, and four of five milk teeth, 51 to 85,
    // make 32 + 20 = 52.
    const QList<int> &teeth = OdontogramChart::teeth();
    EXPECT_EQ(teeth.size(), 52);
    EXPECT_EQ(teeth.first(), 11);
    EXPECT_EQ(teeth.last(), 85);
    // The numbers just outside the quarters: 19 follows 18, the last of a permanent quarter, and
    // 56 follows 55, the last of a milk quarter.
    for (int notATooth : {0, 10, 19, 20, 29, 30, 39, 40, 49, 50, 56, 60, 66, 70, 76, 80})
        EXPECT_FALSE(teeth.contains(notATooth)) << notATooth;
    EXPECT_TRUE(std::is_sorted(teeth.begin(), teeth.end()));
}
