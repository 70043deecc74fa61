#pragma once

#include "modules/rawat-jalan/ChartAction.h"
#include "modules/rawat-jalan/ToothMarks.h"
#include "modules/rawat-jalan/ToothSurface.h"
#include "modules/rawat-jalan/ToothView.h"

#include <QList>
#include <Qt>

#include <array>

// The dental chart of one visit, without widgets: the marks of every slot 0 to 85 (slots
// whose number is no tooth are never touched), the selected action, and what each tooth
// shows. The window turns the operator's clicks into ApplyToCentre and ApplyToSquare; a
// stored chart is replayed through the same two calls.
class OdontogramChart {
public:
    static constexpr int SlotCount = 86;

    OdontogramChart();

    // The 52 tooth numbers (permanent 11 to 48, deciduous 51 to 85), ascending.
    static const QList<int> &teeth();

    // Every slot untouched and unmarked, every tooth showing nothing.
    void ResetChart();

    // A click on the centre square or one of its labels.
    void ApplyToCentre(int tooth, ChartAction action, Qt::MouseButton button);
    // A click on the square outside the centre square, on the surface the hit test found.
    void ApplyToSquare(int tooth, ChartAction action, Qt::MouseButton button, ToothSurface surface);

    ChartAction selectedAction() const { return selected_; }
    void setSelectedAction(ChartAction action) { selected_ = action; }

    // "Sembunyikan Gigi Hilang": ticking it hides every touched missing tooth, and while it
    // is ticked a tooth marked missing is hidden at once; clearing it shows every hidden tooth.
    void setHideMissing(bool hide);

    const ToothMarks &marks(int slot) const { return marks_.at(std::size_t(slot)); }
    const ToothView &view(int slot) const { return views_.at(std::size_t(slot)); }

private:
    // One click: on the centre square (place Centre) or on a side surface or none of the square.
    void apply(int tooth, ChartAction action, Qt::MouseButton button, ToothSurface place);
    // The missing-tooth lock: true (after telling the operator) when the action may not
    // change the tooth.
    bool locked(int tooth, ChartAction action) const;
    void applyText(int tooth, ChartAction action);
    void applyCalculus(int tooth, ToothLabel &label, bool resetsSize);
    void toggleOverlay(int tooth, ChartAction action);

    void ToggleSideSurface(int tooth, ToothSurface surface, ChartAction action);
    void ToggleCentreColour(int tooth, ChartAction action);
    // Sets the colour flag of the surface, clearing the other colours there; false when it
    // was set and is cleared now.
    bool toggleColourFlags(int tooth, ToothSurface surface, ChartAction action);
    void RedrawOverlays(int tooth);
    void draw(int tooth, ChartAction overlay);

    ToothMarks &marksOf(int tooth) { return marks_.at(std::size_t(tooth)); }
    ToothView &viewOf(int tooth) { return views_.at(std::size_t(tooth)); }

    std::array<ToothMarks, SlotCount> marks_;
    std::array<ToothView, SlotCount> views_;
    ChartAction selected_ = ChartAction::Normal;
    bool hideMissing_ = false;
};
