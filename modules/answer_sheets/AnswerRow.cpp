/*
 * Copies the current row of the answer query into an AnswerRow, looking fields up by the column
 * names that query selects.
 */
#include "modules/answer_sheets/AnswerRow.h"

#include "data/Recordset.h"

AnswerRow AnswerRow::current(const Recordset &rows)
{
    AnswerRow row;
    row.emrdfk = rows.field(QStringLiteral("emrdfk")).toLongLong();
    row.type = rows.field(QStringLiteral("type")).toString();
    // Value and order number stay variants so that null remains distinct from empty text or zero.
    row.value = rows.field(QStringLiteral("value"));
    row.nourut = rows.field(QStringLiteral("nourut"));
    row.caption = rows.field(QStringLiteral("caption")).toString();
    row.reportdisplay = rows.field(QStringLiteral("reportdisplay")).toString();
    return row;
}
