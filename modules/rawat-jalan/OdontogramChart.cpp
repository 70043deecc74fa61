/*
 * Turns clicks into toggled marks and keeps two things in step for each tooth: its marks, which
 * say what is set, and its view, which says what is drawn. Both public apply calls end in one
 * dispatcher, which notes the touch, refuses changes to a missing tooth and hands the action to
 * the text, calculus, colour or overlay step. Overlays lie on the centre square, so a new centre
 * colour or a removed overlay rebuilds them from the flags, and the flags have to change before
 * that rebuild.
 */
#include "modules/rawat-jalan/OdontogramChart.h"

#include "modules/rawat-jalan/OverlayDrawing.h"
#include "modules/rawat-jalan/ToothGeometry.h"
#include "text/Operator.h"

namespace {

constexpr int LabelPointSize = 8;
constexpr int CalculusPointSize = 18;
constexpr int AnomalyLabelLeft = 60;

bool isSide(ToothSurface surface)
{
    return surface == ToothSurface::Left || surface == ToothSurface::Right || surface == ToothSurface::Top
           || surface == ToothSurface::Bottom;
}

// Relies on Left, Right, Top and Bottom standing together in the enum: Left gives 0 and Bottom
// gives 4 - 1 = 3. Centre or None would fall outside the four sides, hence the isSide test before
// a side is toggled.
std::size_t sideIndex(ToothSurface surface)
{
    return std::size_t(int(surface) - int(ToothSurface::Left));
}

} // namespace

OdontogramChart::OdontogramChart()
{
    ResetChart();
}

const QList<int> &OdontogramChart::teeth()
{
    static const QList<int> numbers = [] {
        QList<int> list;
        for (int quadrant = 1; quadrant <= 8; ++quadrant) {
            // Quadrants 1 to 4 have eight places and 5 to 8 have five, so 32 + 20 = 52 numbers;
            // the last one, 85, sets the slot count of 86.
            const int count = quadrant <= 4 ? 8 : 5;
            for (int place = 1; place <= count; ++place)
                list.append(quadrant * 10 + place);
        }
        return list;
    }();
    return numbers;
}

void OdontogramChart::ResetChart()
{
    // The selected action and the hide option are left as they are, so they carry over to the next
    // chart.
    for (int slot = 0; slot < SlotCount; ++slot) {
        marksOf(slot) = ToothMarks();
        ToothView view;
        view.anomaly.left = AnomalyLabelLeft;
        view.anomaly.bold = true;
        viewOf(slot) = view;
    }
}

void OdontogramChart::setHideMissing(bool hide)
{
    hideMissing_ = hide;
    // Clearing the option shows every hidden tooth, also one no longer marked missing:
    // a hidden tooth takes no clicks, so it could not be reached otherwise.
    for (int tooth : teeth()) {
        if (!hide)
            viewOf(tooth).hidden = false;
        else if (marks(tooth).touched && marks(tooth).has(ToothFlag::gigihilang))
            viewOf(tooth).hidden = true;
    }
}

bool OdontogramChart::locked(int tooth, ChartAction action) const
{
    // GigiHilang has to pass on a missing tooth, because applying it again is what takes the mark
    // off.
    if (!marks(tooth).has(ToothFlag::gigihilang) || action == ChartAction::Normal || action == ChartAction::GigiHilang)
        return false;
    Operator::current().message({QStringLiteral("Gigi sudah hilang!"), QString(), Operator::Icon::Information});
    return true;
}

void OdontogramChart::ApplyToCentre(int tooth, ChartAction action, Qt::MouseButton button)
{
    apply(tooth, action, button, ToothSurface::Centre);
}

void OdontogramChart::ApplyToSquare(int tooth, ChartAction action, Qt::MouseButton button, ToothSurface surface)
{
    // Centre becomes None here, so a call through this path cannot recolour the centre square.
    apply(tooth, action, button, surface == ToothSurface::Centre ? ToothSurface::None : surface);
}

void OdontogramChart::apply(int tooth, ChartAction action, Qt::MouseButton button, ToothSurface place)
{
    // Comes before the lock and the button tests, so a click that changes no mark still makes the
    // tooth count as touched.
    marksOf(tooth).touched = true;
    using Kind = ChartActions::Kind;
    const Kind kind = ChartActions::kind(action);
    const bool onCentre = place == ToothSurface::Centre;
    if (kind == Kind::Text && action != ChartAction::Calculus)
        viewOf(tooth).main.pointSize = LabelPointSize;
    if (locked(tooth, action))
        return;
    // Calculus is tested first because it needs a label chosen by where the click fell. Colours
    // need the left button and a real surface, while text and overlay marks take any button and
    // any spot on the square, None included.
    if (action == ChartAction::Calculus)
        applyCalculus(tooth, onCentre ? viewOf(tooth).main : viewOf(tooth).anomaly, onCentre);
    else if (kind == Kind::Text)
        applyText(tooth, action);
    else if (kind == Kind::Colour && button == Qt::LeftButton && onCentre)
        ToggleCentreColour(tooth, action);
    else if (kind == Kind::Colour && button == Qt::LeftButton && isSide(place))
        ToggleSideSurface(tooth, place, action);
    else if (kind == Kind::Overlay)
        toggleOverlay(tooth, action);
}

void OdontogramChart::applyText(int tooth, ChartAction action)
{
    const ToothFlag flag = *ChartActions::flag(action);
    ToothLabel &label = action == ChartAction::AnomaliBentuk ? viewOf(tooth).anomaly : viewOf(tooth).main;
    if (marks(tooth).has(flag)) {
        label.text.clear();
        marksOf(tooth).set(flag, false);
    } else {
        label.text = ChartActions::sampleText(action);
        label.colour = ChartActions::colour(action);
        marksOf(tooth).set(flag, true);
    }
}

// From the centre the "~" goes to the main label, whose size goes back to 8 when it is
// unmarked; from the square it goes to the anomaly label, whose size stays.
void OdontogramChart::applyCalculus(int tooth, ToothLabel &label, bool resetsSize)
{
    if (marks(tooth).has(ToothFlag::calculus)) {
        label.text.clear();
        if (resetsSize)
            label.pointSize = LabelPointSize;
        marksOf(tooth).set(ToothFlag::calculus, false);
    } else {
        label.text = ChartActions::sampleText(ChartAction::Calculus);
        label.pointSize = CalculusPointSize;
        label.colour = ChartActions::colour(ChartAction::Calculus);
        marksOf(tooth).set(ToothFlag::calculus, true);
    }
}

void OdontogramChart::toggleOverlay(int tooth, ChartAction action)
{
    const ToothFlag flag = *ChartActions::flag(action);
    if (!marks(tooth).has(flag)) {
        // A new overlay goes on top of those already there, whereas a rebuild follows
        // OverlayOrder, so the stacking can change once another overlay is removed.
        draw(tooth, action);
        marksOf(tooth).set(flag, true);
        if (action == ChartAction::GigiHilang && hideMissing_)
            viewOf(tooth).hidden = true;
        return;
    }
    // The flag is cleared first, because RedrawOverlays draws whatever is still flagged.
    marksOf(tooth).set(flag, false);
    RedrawOverlays(tooth);
}

bool OdontogramChart::toggleColourFlags(int tooth, ToothSurface surface, ChartAction action)
{
    ToothMarks &toothMarks = marksOf(tooth);
    const ToothFlag flag = ChartActions::colourFlag(action, surface);
    // Clearing needs no look at the other colours: the loop below left this one as the only colour
    // set on the surface.
    if (toothMarks.has(flag)) {
        toothMarks.set(flag, false);
        return false;
    }
    for (ChartAction colour : ChartActions::ColourActions)
        toothMarks.set(ChartActions::colourFlag(colour, surface), colour == action);
    return true;
}

void OdontogramChart::ToggleSideSurface(int tooth, ToothSurface surface, ChartAction action)
{
    const bool marked = toggleColourFlags(tooth, surface, action);
    viewOf(tooth).sides[sideIndex(surface)] = marked ? ChartActions::colour(action) : ToothView::White;
}

void OdontogramChart::ToggleCentreColour(int tooth, ChartAction action)
{
    const bool marked = toggleColourFlags(tooth, ToothSurface::Centre, action);
    viewOf(tooth).centre = marked ? ChartActions::colour(action) : ToothView::White;
    // A new background erases what was drawn on the centre square.
    RedrawOverlays(tooth);
}

void OdontogramChart::RedrawOverlays(int tooth)
{
    viewOf(tooth).overlays.clear();
    for (ChartAction overlay : ChartActions::OverlayOrder) {
        if (marks(tooth).has(*ChartActions::flag(overlay)))
            draw(tooth, overlay);
    }
}

void OdontogramChart::draw(int tooth, ChartAction overlay)
{
    // The size is 255 by 255 for every tooth and the lines start at the centre square's own
    // corner, so the shifted teeth 61 and 71 need no special case.
    viewOf(tooth).overlays.append(OverlayLines(overlay, ToothGeometry::centreOf(tooth).size()));
}
