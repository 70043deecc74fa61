/*
 * Turns one goods movement into one comma-separated export line. The kind decides the marker, the
 * kind code and whether two of the fields name the supplier and receipt number or repeat the
 * hospital's short code. Null values become empty fields.
 */
#include "modules/simakbmn/SimakLine.h"

#include "text/DecimalAmount.h"

#include <QStringList>

namespace {

QString simakText(const QVariant &value)
{
    return value.isNull() ? QString() : value.toString();
}

QString simakQuoted(const QString &value)
{
    return u'|' + value + u'|';
}

QString simakNumber(const char *field, const QVariant &value)
{
    // A null number leaves nothing between its commas, whereas a null text still leaves its two
    // bars.
    return value.isNull() ? QString() : DecimalAmount::fromField(QLatin1String(field), value).plainText();
}

} // namespace

QString SimakLine(const SimakSettings &settings, const SimakKind &kind, const SimakMovement &movement)
{
    const QString documentNumber = simakText(movement.documentNumber);
    // Work unit "X1", year "2018", document "RS000123" and marker "M" give "X1201800123M"; a
    // document number shorter than five characters goes in whole.
    const QString transactionNumber = settings.workUnitCode + settings.year + documentNumber.right(5) + kind.marker;
    const QString date = simakText(movement.date);
    const QStringList fields = {
        simakQuoted(settings.workUnitCode),
        simakQuoted(simakText(movement.productName)),
        simakQuoted(settings.year),
        simakQuoted(transactionNumber),
        date,
        date,
        simakQuoted(simakText(movement.assetCode).left(10)),
        simakQuoted(simakText(movement.productId)),
        simakNumber("quantity", movement.quantity),
        simakQuoted(simakText(movement.unit)),
        simakQuoted(kind.namesSupplier ? simakText(movement.supplierName) : settings.hospitalShortCode),
        simakQuoted(kind.namesSupplier ? documentNumber : settings.hospitalShortCode),
        simakQuoted(kind.kindCode),
        simakNumber("price", movement.price),
        simakNumber("amount", movement.amount),
        simakQuoted(QStringLiteral("1")),
    };
    return fields.join(u',');
}
