#pragma once

#include <QString>

// The hospital's place name that begins the place-and-date lines of receipts and
// letters: key "Tempat" of section "RumahSakit" in the drive-root Setting.ini, where the
// printers are set up too; "Wenhaven" until one is set.
QString PlaceName();
