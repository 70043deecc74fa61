/*
 * Works out the sheet row of each form line; a jump also shifts the lines after it.
 */
#include "modules/rekammedis/StatisticsLineRows.h"

namespace StatisticsLineRows {

QList<int> rowsOf(int lines, int firstRow, const QList<SkippedRows> &skips)
{
    QList<int> rows;
    int row = firstRow;
    for (int line = 0; line < lines; ++line, ++row) {
        // From row 15 with the skip {17, 1}, four lines take rows 15, 16, 18 and 19.
        for (const SkippedRows &skip : skips)
            if (row == skip.row)
                row += skip.step;
        rows.append(row);
    }
    return rows;
}

} // namespace StatisticsLineRows
