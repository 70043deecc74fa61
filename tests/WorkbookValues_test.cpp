/*
 * Writes identities and counts into a workbook through WorkbookValues, then has openpyxl read them
 * back. One table drives both ends: the nth case goes to row n of column 2 and is compared with
 * the nth line the reader prints. The reader prints Python's repr, so the text '7' and the number
 * 7 cannot pass for each other.
 */
#include "printing/output/XlsxWorkbook.h"
#include "printing/compose/WorkbookValues.h"
#include "tests/support/Python.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const char *const MakeWorkbook = R"py(
import sys
from openpyxl import Workbook
Workbook().save(sys.argv[1])
)py";

// Each cell's value with its Python type.
const char *const ReadCells = R"py(
import sys
from openpyxl import load_workbook
sheet = load_workbook(sys.argv[1]).active
print("\n".join(repr(sheet.cell(row=row, column=2).value) for row in range(1, int(sys.argv[2]) + 1)))
)py";

} // namespace

TEST(WorkbookValues, IdentitiesAreTrimmedTextsAndCountsTrimmedNumbers)
{
    using Write = void (*)(XlsxWorkbook &, int, const QVariant &);
    // These lambdas capture nothing, which is what lets them convert to the plain function pointer
    // Write in the table.
    const auto identity = [](XlsxWorkbook &workbook, int row, const QVariant &value) {
        WorkbookValues::writeIdentity(workbook, row, 2, value);
    };
    const auto identityOrZero = [](XlsxWorkbook &workbook, int row, const QVariant &value) {
        WorkbookValues::writeIdentity(workbook, row, 2, value, QStringLiteral("0"));
    };
    const auto count = [](XlsxWorkbook &workbook, int row, const QVariant &value) {
        WorkbookValues::writeCount(workbook, row, 2, value);
    };
    // Null values are the edge: a null text reads back as '' or as the fallback '0', a null count
    // as 0. A count that is no number, " tiga ", stays as trimmed text.
    const struct {
        Write write;
        QVariant value;
        const char *read;
    } cases[] = {
        {identity, QStringLiteral("  0016 "), "'0016'"},
        {identity, QStringLiteral("2024"), "'2024'"},
        {identity, QVariant(42), "'42'"},
        {identity, QVariant(QMetaType(QMetaType::QString)), "''"},
        {identityOrZero, QVariant(QMetaType(QMetaType::QString)), "'0'"},
        {identityOrZero, QStringLiteral(" RSUD "), "'RSUD'"},
        {count, QVariant(qlonglong(38)), "38"},
        {count, QStringLiteral(" 7 "), "7"},
        {count, QVariant(2.5), "2.5"},
        {count, QVariant(QMetaType(QMetaType::LongLong)), "0"},
        {count, QStringLiteral(" tiga "), "'tiga'"},
    };
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("values.xlsx"));
    runPython(MakeWorkbook, {path});
    {
        XlsxWorkbook workbook(path);
        int row = 0;
        for (const auto &c : cases)
            c.write(workbook, ++row, c.value);
        workbook.save();
    }
    // repr escapes line breaks inside a value, so each case gives one line; the size check keeps
    // cases[i] below in range.
    const QStringList read = runPython(ReadCells, {path, QString::number(std::size(cases))}).trimmed().split(u'\n');
    ASSERT_EQ(read.size(), qsizetype(std::size(cases)));
    for (qsizetype i = 0; i < read.size(); ++i)
        EXPECT_EQ(read[i].toStdString(), cases[i].read) << "row " << i + 1;
}
