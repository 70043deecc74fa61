#pragma once

#include "tests/support/DocumentTest.h"

// The logistics documents over HTTP, on their rows: every one prints on the printer of
// "Logistik_A4", a file: folder here, and the endpoint answers each document key with its
// status and by "tbo@norwik".
class LogistikDocumentTest : public DocumentTest {
protected:
    static constexpr const char *Tbo = R"({"Status":"Sedang Dicetak!!","by":"tbo@norwik"})";
    static inline const QString PrintKey = QStringLiteral("Logistik_A4");

    explicit LogistikDocumentTest(const char *fixture) : fixture_(fixture) {}

    void SetUp() override
    {
        givenRows(QString::fromUtf8(fixture_));
        usePrinterFolder(PrintKey);
        DocumentTest::SetUp();
    }

    // The lines of the one document a logistics request printed; none when it printed nothing.
    QStringList printedLines(const QByteArray &query)
    {
        const qsizetype before = printedTexts(PrintKey).size();
        EXPECT_EQ(request("/printvb/logistik?" + query).toStdString(), Tbo);
        const QStringList after = printedTexts(PrintKey);
        if (after.size() == before)
            return {};
        EXPECT_EQ(after.size(), before + 1);
        return linesOf(after.last());
    }

private:
    const char *fixture_;
};
