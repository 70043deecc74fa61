/*
 * Writes database values into workbook cells as trimmed text or as numbers, with a fixed result
 * for NULL.
 */
#include "printing/compose/WorkbookValues.h"

#include "data/Recordset.h"
#include "printing/output/XlsxWorkbook.h"

namespace WorkbookValues {

void writeIdentity(XlsxWorkbook &workbook, int row, int column, const QVariant &value, const QString &whenNull)
{
    workbook.setText(row, column, value.isNull() ? whenNull : value.toString().trimmed());
}

void writeCount(XlsxWorkbook &workbook, int row, int column, const QVariant &value)
{
    if (value.isNull()) {
        workbook.setNumber(row, column, 0);
        return;
    }
    const QString text = value.toString().trimmed();
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    if (isNumber)
        workbook.setNumber(row, column, number);
    else
        workbook.setText(row, column, text);
}

QVariant firstRowField(Recordset recordset, const QString &field)
{
    // An empty recordset is answered before moveFirst, so the cursor is moved just when there is a
    // row.
    if (recordset.recordCount() == 0)
        return {};
    recordset.moveFirst();
    return recordset.field(field);
}

} // namespace WorkbookValues
