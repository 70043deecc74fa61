#pragma once

#include "text/DecimalAmount.h"

#include <QString>

// The bills of one registration whose payer is a company (payer groups 3 and 5): the texts
// of the first of them by bill date, then record key, upper-cased, "-" where NULL.
struct GuarantorBill {
    // The guarantor's parts of all the bills, each 0 where NULL.
    DecimalAmount share;
    // "name/ record number/ registration number"; "-" when any of them is NULL.
    QString pasien;
    QString nocm;
    QString namapasien;
    QString noregistrasi;
    QString namarekanan;
    // "BIAYA PERAWATAN " and the bill's room, "BIAYA PERAWATAN -" without a room name.
    QString purpose;

    // Fails when the registration has no such bill: there is nothing to print.
    static GuarantorBill read(const QString &Noregistrasi);
};
