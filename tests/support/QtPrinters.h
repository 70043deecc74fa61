#pragma once

// How GoogleTest prints Qt's strings in a failed assertion: as the quoted text, so a failing
// EXPECT_EQ on two QStringLists reads { "Halaman 1", "Rp. 1.000,00" } instead of the bytes of
// each object. GoogleTest finds these by argument-dependent lookup (QString lives in the
// global namespace); tests/CMakeLists.txt includes this header into every test source.
#include <QString>

#include <ostream>

void PrintTo(const QString &text, std::ostream *out);
