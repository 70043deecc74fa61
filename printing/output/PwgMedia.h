#pragma once

#include <QByteArray>
#include <QSizeF>

// The name IPP and CUPS give a paper size (PWG 5101.1 media names): the standard name
// where the size is one ("iso_a4_210x297mm", "na_foolscap_8.5x13in"), else a custom name
// that spells the size out ("custom_60x100mm_60x100mm"), which every driver that takes
// custom sizes reads, and none mistakes for a standard size it happens to be near.
class PwgMedia {
public:
    // upright: the sheet in millimetres, its width the shorter side.
    static QByteArray nameOf(const QSizeF &upright);
};
