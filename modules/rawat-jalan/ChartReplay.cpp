/*
 * Rebuilds a stored tooth by sending the chart the clicks that would have marked it, so the
 * chart's own rules apply to stored marks as well. The steps run in a fixed order: texts, caries,
 * non-vital, fillings and crowns, then the remaining overlays. At the end the tooth is touched
 * even if it had no flag set.
 */
#include "modules/rawat-jalan/ChartReplay.h"

namespace {

void click(OdontogramChart &chart, int tooth, ChartAction action, ToothSurface place)
{
    // The action is selected before it is applied, as a click by the operator would find it.
    chart.setSelectedAction(action);
    if (place == ToothSurface::Centre)
        chart.ApplyToCentre(tooth, action, Qt::LeftButton);
    else
        chart.ApplyToSquare(tooth, action, Qt::LeftButton, place);
}

} // namespace

void ReplayTooth(OdontogramChart &chart, int tooth, const ToothMarks &marks)
{
    using A = ChartAction;
    // Takes only text and overlay actions; flag() gives nothing for the others, and dereferencing
    // that is undefined.
    const auto replayFlag = [&](A action, ToothSurface place) {
        if (marks.has(*ChartActions::flag(action)))
            click(chart, tooth, action, place);
    };
    const auto replayColour = [&](A action) {
        for (ToothSurface surface : {ToothSurface::Centre, ToothSurface::Left, ToothSurface::Right, ToothSurface::Top,
                                     ToothSurface::Bottom}) {
            // One click for each stored surface: caries on left and top makes two, left first.
            if (marks.has(ChartActions::colourFlag(action, surface)))
                click(chart, tooth, action, surface);
        }
    };
    for (A text : {A::BelumErupsi, A::ErupsiSebagian, A::AnomaliBentuk, A::Calculus})
        replayFlag(text, ToothSurface::None);
    replayColour(A::Karies);
    replayFlag(A::NonVital, ToothSurface::Centre);
    for (A colour : {A::TambalanLogam, A::TambalanNonLogam, A::MahkotaLogam, A::MahkotaNonLogam})
        replayColour(colour);
    for (A overlay : {A::SisaAkar, A::Jembatan, A::GigiTiruanLepas, A::GigiHilang})
        replayFlag(overlay, ToothSurface::Centre);
    // Every replayed tooth is touched, and so stored again by the next store.
    if (!chart.marks(tooth).touched)
        chart.ApplyToCentre(tooth, A::Normal, Qt::LeftButton);
}
