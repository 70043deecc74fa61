#pragma once

#include "text/DecimalAmount.h"

#include <QString>

// The verified guarantor shares gathered under one receivable posting number, one row per
// share, read on the shared connection (opened first when it is closed).
struct GuarantorPosting {
    // The sum of the shares, a share without an amount counting as 0.
    DecimalAmount total;
    // The posting number and the guarantor of the last share by registration date (then
    // share key), upper-cased, "-" where NULL.
    QString noposting = QStringLiteral("-");
    QString namarekanan = QStringLiteral("-");
    int shares = 0;

    static GuarantorPosting read(const QString &noPosting);
    // The joins and filter of the query, shared with the billing report: from the share
    // ("spp") to its bill ("sp"), service lines ("pp"), visit ("ap"), registration ("pd"),
    // patient ("p"), posting row ("php") and header ("stp"), guarantor ("r") and payer group
    // ("kp"), then leftJoins; "?" is the posting number.
    static QString sharesOfPosting(const QString &leftJoins = QString());
};
