/*
 * Works out an age text for each row of the report and puts back a new set of rows with one more
 * column at the end. Rows with the same birth date share one text from a cache.
 */
#include "printing/compose/AgeColumn.h"

#include "data/AgeText.h"
#include "printing/engine/ReportDesigner.h"
#include "text/Failure.h"

#include <QDate>
#include <QHash>

void addAgeColumn(ReportDesigner &report, const QString &birthColumn, const QString &ageColumn)
{
    const ReportRows &rows = report.Database().rows();
    const int birth = rows.columnIndex(birthColumn);
    if (birth < 0)
        throw Failure(QStringLiteral("no column %1 to count ages from").arg(birthColumn));

    QHash<QDate, QString> ages;
    QList<QVariantList> withAges;
    for (int row = 0; row < rows.rowCount(); ++row) {
        QVariantList values = rows.row(row);
        const QDate born = rows.value(row, birth).toDate();
        if (born.isValid() && !ages.contains(born))
            ages.insert(born, AgeTextFromDate(born.toString(Qt::ISODate), QString()));
        // Rows without a valid date get an empty text too, so that each row gains a value for the
        // new column.
        values << (born.isValid() ? ages.value(born) : QString());
        withAges << values;
    }
    report.Database().setRows(ReportRows(rows.columns() + QStringList{ageColumn}, withAges));
}
