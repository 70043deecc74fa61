#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

void PrintTo(const QString &text, std::ostream *out)
{
    // GoogleTest's own printer of std::string quotes and escapes what a terminal cannot show.
    *out << testing::PrintToString(text.toStdString());
}
