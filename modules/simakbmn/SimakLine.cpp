#include "modules/simakbmn/SimakLine.h"

#include "text/DecimalAmount.h"
#include "text/Failure.h"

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

QString simakNumber(const QVariant &value)
{
    if (value.isNull())
        return {};
    const auto amount = DecimalAmount::fromText(value.toString());
    if (!amount)
        throw Failure(QStringLiteral("\"%1\" is no number").arg(value.toString()));
    return amount->plainText();
}

} // namespace

QString SimakLine(const SimakSettings &settings, const SimakKind &kind, const SimakMovement &movement)
{
    const QString documentNumber = simakText(movement.documentNumber);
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
        simakNumber(movement.quantity),
        simakQuoted(simakText(movement.unit)),
        simakQuoted(kind.namesSupplier ? simakText(movement.supplierName) : settings.hospitalShortCode),
        simakQuoted(kind.namesSupplier ? documentNumber : settings.hospitalShortCode),
        simakQuoted(kind.kindCode),
        simakNumber(movement.price),
        simakNumber(movement.amount),
        simakQuoted(QStringLiteral("1")),
    };
    return fields.join(u',');
}
