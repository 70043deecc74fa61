#include "modules/simakbmn/SimakLine.h"

#include "text/DecimalAmount.h"

#include <QStringList>

namespace {

QString text(const QVariant &value)
{
    return value.isNull() ? QString() : value.toString();
}

QString quoted(const QString &value)
{
    return u'|' + value + u'|';
}

QString number(const char *field, const QVariant &value)
{
    return value.isNull() ? QString() : DecimalAmount::fromField(QLatin1String(field), value).plainText();
}

} // namespace

QString SimakLine(const SimakSettings &settings, const SimakKind &kind, const SimakMovement &movement)
{
    const QString documentNumber = text(movement.documentNumber);
    const QString transactionNumber = settings.workUnitCode + settings.year + documentNumber.right(5) + kind.marker;
    const QString date = text(movement.date);
    const QStringList fields = {
        quoted(settings.workUnitCode),
        quoted(text(movement.productName)),
        quoted(settings.year),
        quoted(transactionNumber),
        date,
        date,
        quoted(text(movement.assetCode).left(10)),
        quoted(text(movement.productId)),
        number("quantity", movement.quantity),
        quoted(text(movement.unit)),
        quoted(kind.namesSupplier ? text(movement.supplierName) : settings.hospitalShortCode),
        quoted(kind.namesSupplier ? documentNumber : settings.hospitalShortCode),
        quoted(kind.kindCode),
        number("price", movement.price),
        number("amount", movement.amount),
        quoted(QStringLiteral("1")),
    };
    return fields.join(u',');
}
