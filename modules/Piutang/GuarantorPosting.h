#pragma once

#include "text/DecimalAmount.h"

#include <QList>
#include <QString>

// The verified guarantor shares gathered under one receivable posting number, one row per
// share, read on the shared connection (opened first when it is closed).
struct GuarantorPosting {
    // The shares of one company (the guarantor of the share's registration): what a letter
    // or a receipt addressed to it totals.
    struct Company {
        // Upper-cased, "-" where NULL.
        QString namarekanan = QStringLiteral("-");
        QString noposting = QStringLiteral("-");
        DecimalAmount total;
    };

    // The sum of every share, a share without an amount counting as 0.
    DecimalAmount total;
    // Each company once, by name (then id); a share without a company makes one named "-".
    QList<Company> companies;

    // The companies' surcharges added up: each company's letter and receipt add the
    // surcharge of its own total, so every document of the posting bills the same.
    int surcharges() const;

    static GuarantorPosting read(const QString &noPosting);
};
