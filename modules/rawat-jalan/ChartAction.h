#pragma once

#include "modules/rawat-jalan/ToothMarks.h"
#include "modules/rawat-jalan/ToothSurface.h"

#include <QColor>
#include <QString>

#include <optional>

// The marking actions of the chart, numbered as the window's option buttons.
enum class ChartAction {
    Normal,
    BelumErupsi,
    ErupsiSebagian,
    AnomaliBentuk,
    Karies,
    NonVital,
    TambalanLogam,
    TambalanNonLogam,
    MahkotaLogam,
    MahkotaNonLogam,
    SisaAkar,
    GigiHilang,
    Jembatan,
    GigiTiruanLepas,
    Calculus,
};

inline constexpr int ChartActionCount = 15;

// What an action leaves on a tooth, and the legend sample the window shows for it: the
// sample's text and colour are the mark's.
namespace ChartActions {

enum class Kind { None, Text, Colour, Overlay };

Kind kind(ChartAction action);
// The option button's caption ("&Normal", "Karies", ...).
QString caption(ChartAction action);
// The text of a text mark ("UE", "PE", "A", "~"); "" for other actions.
QString sampleText(ChartAction action);
// A text mark's text colour, a colour mark's fill, an overlay's line colour.
QColor colour(ChartAction action);
// The one flag of a text or overlay action; none for colour marks and action 0.
std::optional<ToothFlag> flag(ChartAction action);
// The flag a colour action sets on a surface (Karies on the top: kariesatas).
ToothFlag colourFlag(ChartAction action, ToothSurface surface);

inline constexpr ChartAction ColourActions[] = {ChartAction::Karies, ChartAction::TambalanLogam,
                                                ChartAction::TambalanNonLogam, ChartAction::MahkotaLogam,
                                                ChartAction::MahkotaNonLogam};
// The overlays in the order in which they are drawn again.
inline constexpr ChartAction OverlayOrder[] = {ChartAction::NonVital, ChartAction::SisaAkar, ChartAction::GigiHilang,
                                               ChartAction::Jembatan, ChartAction::GigiTiruanLepas};

} // namespace ChartActions
