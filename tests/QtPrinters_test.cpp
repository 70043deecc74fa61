#include <gtest/gtest.h>

#include <QStringList>

// A failed assertion on Qt's strings shows their text, not the bytes of the objects.
TEST(QtPrinters, AFailedAssertionShowsQtStringsAsText)
{
    EXPECT_EQ(testing::PrintToString(QStringLiteral("Rp. 265.000,00")), "\"Rp. 265.000,00\"");
    EXPECT_EQ(testing::PrintToString(QStringList{QStringLiteral("Halaman 1"), QStringLiteral("dari 2")}),
              "{ \"Halaman 1\", \"dari 2\" }");
    EXPECT_EQ(testing::PrintToString(QString()), "\"\"");
}
