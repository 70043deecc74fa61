#pragma once

#include <QString>
#include <QVariant>

// The hospital's settings that every line of the asset export carries.
struct SimakSettings {
    QString workUnitCode;
    QString hospitalShortCode;
    // The bookkeeping year written into the line and its transaction number.
    QString year;
};

// What a movement is to the asset bookkeeping: goods received from a supplier ("M",
// "M02", the supplier and receipt number named) or goods issued ("K", "K01", the hospital
// named in their place).
struct SimakKind {
    QString marker;
    QString kindCode;
    bool namesSupplier;
};

// One movement as its query gives it: dates already "dd-MM-yyyy HH:mm:ss", numbers as
// the database's exact decimal text; a null value is an empty field.
struct SimakMovement {
    QVariant documentNumber;
    QVariant date;
    QVariant productId;
    QVariant productName;
    QVariant assetCode;
    QVariant quantity;
    QVariant unit;
    QVariant supplierName;
    QVariant price;
    QVariant amount;
};

// The 16 comma-separated fields of one movement, texts between "|", dates and numbers
// bare; the bookkeeping's import takes values as they stand, so nothing is escaped.
QString SimakLine(const SimakSettings &settings, const SimakKind &kind, const SimakMovement &movement);
