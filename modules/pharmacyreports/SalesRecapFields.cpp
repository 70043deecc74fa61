/*
 * Points each named field of a report at the query column chosen for it, in one pass over a table
 * of field and column pairs.
 */
#include "modules/pharmacyreports/SalesRecapFields.h"

#include "printing/engine/ReportDesigner.h"

#include <QList>
#include <QPair>

void SalesRecapFields::bind(ReportDesigner &report) const
{
    // The four totals at the end take the same members as the fields they sum, so setting quantity
    // to another column moves totalQuantity with it.
    const QList<QPair<const char *, QString>> sources = {
        {"date", date},
        {"documentNumber", documentNumber},
        {"visitRoom", visitRoom},
        {"patientGroup", patientGroup},
        {"registrationNumber", registrationNumber},
        {"patientName", patientName},
        {"sex", sex},
        {"employee", employee},
        {"quantity", quantity},
        {"subtotal", subtotal},
        {"discountTotal", discountTotal},
        {"fee", fee},
        {"tax", tax},
        {"secondQuantity", secondQuantity},
        {"secondAmount", secondAmount},
        {"secondDiscount", secondDiscount},
        {"secondFee", secondFee},
        {"secondTax", secondTax},
        {"paidStatus", paidStatus},
        {"cashier", cashier},
        {"lineGroup", lineGroup},
        {"pharmacyRoom", pharmacyRoom},
        {"recordKey", recordKey},
        {"totalQuantity", quantity},
        {"totalSubtotal", subtotal},
        {"totalDiscount", discountTotal},
        {"totalFee", fee},
    };
    const auto objects = report.ReportObjects();
    // The column jumlah becomes the source {ado.jumlah}; an empty column is skipped, since {ado.}
    // would name no column.
    for (const auto &[name, column] : sources)
        if (!column.isEmpty())
            objects.Item(QLatin1String(name)).SetUnboundFieldSource(QStringLiteral("{ado.%1}").arg(column));
}
