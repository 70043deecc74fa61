// Form RL 3.13, medicines and prescriptions, filled over HTTP as the web application asks
// for it.
#include "tests/support/ActivityWorkbookTest.h"

#include <QMap>

namespace {

using MedicinesWorkbookForm = ActivityWorkbookTest::Form;

const MedicinesWorkbookForm Medicines{"3.13", "pengadaan-obat-penulisan-pelayanan-resep"};

// Every cell of the form's sheet that a template of it can hold.
QStringList everyCell()
{
    QStringList references;
    for (char column = 'A'; column <= 'P'; ++column)
        for (int row = 1; row <= 40; ++row)
            references << QString(QLatin1Char(column)) + QString::number(row);
    return references;
}

const QStringList FigureCells{"E16", "G16", "I16", "E17", "G17", "I17", "E18", "G18", "I18",
                              "E24", "G24", "I24", "E25", "G25", "I25", "E26", "G26", "I26"};

// Receipts of each kind of medicine in 2024 and two of 2023; prescriptions of each kind in
// the three installations, one of 2023 and one of another installation.
const char *const MedicineRows = R"(
INSERT INTO v_rl_3_13_1 VALUES (1, 1, '2024-01-01', 10, 1), (1, 0, '2024-12-31 23:00', 20, 2),
  (0, 1, '2024-05-01', 40, 4), (0, 0, '2024-05-01', 80, 8), (1, 1, '2023-05-01', 1000, 1000),
  (0, 1, '2023-05-01', 1000, 1000), (NULL, 1, '2024-05-01', 3000, 3000);
INSERT INTO v_rl_3_13_2 VALUES (1, 1, 18, '2024-02-01', 1), (1, 1, 24, '2024-02-01', 2), (1, 1, 16, '2024-02-01', 4),
  (1, 0, 18, '2024-02-01', 10), (1, 0, 16, '2024-02-01', 20), (0, 1, 24, '2024-02-01', 100),
  (0, 0, 16, '2024-02-01', 200), (0, 0, 18, '2024-02-01', 400), (1, 1, 18, '2023-02-01', 5000),
  (1, 1, 99, '2024-02-01', 7000);
)";

class MedicinesWorkbook : public ActivityWorkbookTest {
protected:
    void SetUp() override { setUpWithTemplates({Medicines}); }
};

} // namespace

TEST_F(MedicinesWorkbook, WithoutRowsWritesZeroIntoItsEighteenCellsAndNothingElse)
{
    givenRows(QString::fromLatin1(Profile));
    const QString workbook = fillForm(Medicines, "2024");
    const QMap<QString, QString> filled = cells(workbook, everyCell());
    const QMap<QString, QString> form = cells(templatePath(Medicines), everyCell());
    ASSERT_EQ(filled.size(), everyCell().size());
    for (const QString &reference : everyCell()) {
        SCOPED_TRACE(reference.toStdString());
        if (FigureCells.contains(reference))
            EXPECT_EQ(filled.value(reference), QStringLiteral("0"));
        else if (!QStringList{"D7", "D8", "D9"}.contains(reference))
            EXPECT_EQ(filled.value(reference), form.value(reference));
    }
    expectCells(workbook, Header2024);
}

TEST_F(MedicinesWorkbook, SumsEachKindOfMedicineOfTheYearIntoItsCells)
{
    givenRows(QString::fromLatin1(Profile) + QString::fromLatin1(MedicineRows));
    expectCells(fillForm(Medicines, "2024"), Header2024 + Cells{
        // Received and in stock: generic, non-generic of the formulary, non-generic; the
        // formulary's stock of each (the non-generic formulary stock twice).
        {"E16", "30"}, {"G16", "3"}, {"I16", "1"},
        {"E17", "40"}, {"G17", "4"}, {"I17", "4"},
        {"E18", "120"}, {"G18", "12"}, {"I18", "4"},
        // Prescribed in outpatient (18), emergency (24) and inpatient care (16).
        {"E24", "11"}, {"G24", "2"}, {"I24", "24"},
        {"E25", "1"}, {"G25", "2"}, {"I25", "4"},
        {"E26", "400"}, {"G26", "100"}, {"I26", "200"},
    });
}

TEST_F(MedicinesWorkbook, AFailureShowsOneMessageAndOpensNothing)
{
    givenRows(QString::fromLatin1(Profile));
    expectOneMessageAndNoWorkbook(requestOf(Medicines, "20a4"), QStringLiteral("20a4"));
    QFile::remove(templatePath(Medicines));
    expectOneMessageAndNoWorkbook(requestOf(Medicines, "2024"),
                                  QStringLiteral("Formulir RL 3.13.xlsx: the template is missing"));
}
