#pragma once

#include <QString>

// The hospital's place name, which begins the place-and-date lines of letters and
// receipts (ReportTexts::PlaceAndDate): key "Tempat" of section "RumahSakit" in the
// program-folder Setting.ini, an installation setting like the hospital's address lines;
// "" while it is not set.
QString PlaceName();
