#pragma once

#include <QString>
#include <QVariant>

class Recordset;
class XlsxWorkbook;

// How the statistics forms write what the database holds: identity values as text, counts
// as numbers, both without leading and trailing blanks.
namespace WorkbookValues {

// The value as text; a NULL is whenNull.
void writeIdentity(XlsxWorkbook &workbook, int row, int column, const QVariant &value, const QString &whenNull = {});
// The value as a number, a NULL as 0; a value that does not read as a number is written as
// the text it is, as the spreadsheet program takes typed input.
void writeCount(XlsxWorkbook &workbook, int row, int column, const QVariant &value);
// A field of the first row of an open recordset; NULL when it has no row.
QVariant firstRowField(Recordset recordset, const QString &field);

} // namespace WorkbookValues
