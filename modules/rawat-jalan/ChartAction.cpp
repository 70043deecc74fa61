/*
 * Tells what each chart action leaves on a tooth. A table indexed by the action's number gives its
 * caption, kind, text and colour, while two switches translate actions into the flags that are
 * stored. The kind decides which of the two applies: flag() answers for texts and overlays,
 * colourFlag() for colour marks, which need a surface too.
 */
#include "modules/rawat-jalan/ChartAction.h"

#include "text/Failure.h"

namespace ChartActions {

namespace {

// One action's row; the text is empty unless the kind is Text.
struct Legend {
    const char *caption;
    Kind kind;
    const char *text;
    QColor colour;
};

const QColor Navy(0, 0, 128);
const QColor Blue(0, 0, 255);
const QColor Green(0, 128, 0);
const QColor Red(255, 0, 0);

const Legend &legend(ChartAction action)
{
    // The rows stand in the order of ChartAction, since the action's number is the index: Jembatan
    // is 12 and finds the thirteenth row. An action added to the enum needs its row at the same
    // place and a higher ChartActionCount.
    static const Legend legends[ChartActionCount] = {
        {"&Normal", Kind::None, "", QColor()},
        {"Belum Erupsi", Kind::Text, "UE", Navy},
        {"Erupsi Sebagian", Kind::Text, "PE", Blue},
        {"Anomali Bentuk", Kind::Text, "A", Green},
        {"Karies", Kind::Colour, "", QColor(128, 128, 128)},
        {"Non Vital", Kind::Overlay, "", Red},
        {"Tambalan Logam", Kind::Colour, "", QColor(255, 0, 255)},
        {"Tambalan Non Logam", Kind::Colour, "", QColor(255, 128, 0)},
        {"Mahkota Logam", Kind::Colour, "", Green},
        {"Mahkota Non Logam", Kind::Colour, "", QColor(0, 255, 255)},
        {"Sisa Akar", Kind::Overlay, "", Blue},
        {"Gigi Hilang", Kind::Overlay, "", Red},
        // The bridge is drawn in the metal crown's colour.
        {"Jembatan", Kind::Overlay, "", Green},
        {"Gigi Tiruan Lepas", Kind::Overlay, "", QColor(255, 255, 0)},
        {"Calculus", Kind::Text, "~", Navy},
    };
    const int number = int(action);
    // An enum value cast from an integer can hold a number without a row; 15 is the first one
    // refused above the table.
    if (number < 0 || number >= ChartActionCount)
        throw Failure(QStringLiteral("no chart action %1").arg(number));
    return legends[number];
}

} // namespace

Kind kind(ChartAction action)
{
    return legend(action).kind;
}

QString caption(ChartAction action)
{
    return QString::fromLatin1(legend(action).caption);
}

QString sampleText(ChartAction action)
{
    return QString::fromLatin1(legend(action).text);
}

QColor colour(ChartAction action)
{
    return legend(action).colour;
}

// Normal and the colour marks fall to the default and give no flag. ReplayTooth dereferences the
// result without a test, so the text and overlay actions it replays must keep their cases.
std::optional<ToothFlag> flag(ChartAction action)
{
    switch (action) {
    case ChartAction::BelumErupsi: return ToothFlag::belumerupsi;
    case ChartAction::ErupsiSebagian: return ToothFlag::erupsisebagian;
    case ChartAction::AnomaliBentuk: return ToothFlag::anomalibentuk;
    case ChartAction::Calculus: return ToothFlag::calculus;
    case ChartAction::NonVital: return ToothFlag::nonvital;
    case ChartAction::SisaAkar: return ToothFlag::sisaakar;
    case ChartAction::GigiHilang: return ToothFlag::gigihilang;
    case ChartAction::Jembatan: return ToothFlag::jembatan;
    case ChartAction::GigiTiruanLepas: return ToothFlag::gigitiruanlepas;
    default: return std::nullopt;
    }
}

ToothFlag colourFlag(ChartAction action, ToothSurface surface)
{
    // Starts from the colour's centre flag and adds the surface's number. Top is the fourth of the
    // five, so Karies on the top is kariesdepan + 3, which is kariesatas. Reordering either enum
    // would set flags of another surface or colour.
    ToothFlag centre;
    switch (action) {
    case ChartAction::Karies: centre = ToothFlag::kariesdepan; break;
    case ChartAction::TambalanLogam: centre = ToothFlag::tambalanlogamdepan; break;
    case ChartAction::TambalanNonLogam: centre = ToothFlag::tambalannonlogamdepan; break;
    case ChartAction::MahkotaLogam: centre = ToothFlag::mahkotalogamdepan; break;
    case ChartAction::MahkotaNonLogam: centre = ToothFlag::mahkotanonlogamdepan; break;
    default: throw Failure(QStringLiteral("chart action %1 is no colour mark").arg(int(action)));
    }
    // Checked before the addition, because None stands for no surface and would lead to a flag
    // outside the colour's five.
    if (surface == ToothSurface::None)
        throw Failure(QStringLiteral("a colour mark needs a surface"));
    // Each colour's five flags follow one another: centre, left, right, top, bottom.
    return ToothFlag(int(centre) + int(surface));
}

} // namespace ChartActions
