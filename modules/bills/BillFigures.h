#pragma once

#include "text/DecimalAmount.h"

#include <QString>
#include <QVariant>

// What every bill of a registration shows beside its lines, read from the hospital
// information system's own tables: the insurer's eligibility letter of the first
// insurance use, the deposit paid and the discounts by price component. Amounts are
// exact, summed by the database and read as its decimal text.
struct BillFigures {
    // The price component whose discounts the bills show apart from the others.
    static constexpr int ServiceComponent = 35;

    static BillFigures read(const QString &strNoregistrasi);

    // Whether the patient group of the first insurance use (2 or 4) prints its letter.
    bool showsLetter() const;

    bool hasInsuranceUse = false;
    QVariant patientGroup;
    // "-" for a letter without a number.
    QString letterNumber;
    // What the deposit rows hold, each its price times its quantity (DepositRows).
    DecimalAmount deposit;
    DecimalAmount serviceDiscount;
    // Rows without a component count in neither discount.
    DecimalAmount otherDiscounts;
};
