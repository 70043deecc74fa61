#pragma once

#include "data/QueryBuilder.h"

#include <QString>

// The one query of the revenue journals: the service rows of a period (its bounds as the
// request sends them) with their visit, registration, product type and rooms, each with
// the revenue account its "Pendapatan" mapping row gives it. A member is the journal, the
// care it covers and its form; each reads its own columns and constants.
namespace RevenueJournalQuery {

enum class Journal {
    // Every service but the deposit and the administration fees, mapped by product type
    // and the visit's room (or room 999, any room).
    DailyRevenue,
    // The two administration-fee products, mapped by product and the registration's last room.
    AdministrationFee,
};
enum class Care { Outpatient, Inpatient };
enum class Form { Recap, Detail };

struct Member {
    Journal journal;
    Care care;
    Form form;
};

// A department value that is no number fails the outpatient daily members (a type
// mismatch, 13); every request value is bound.
QueryBuilder of(const Member &member, const QString &tglAwal, const QString &tglAkhir, const QString &idDepartemen,
                const QString &idRuangan);

// The fixed account of product type 97 (the pharmacy's procedures) in that member.
QString pharmacyAccount(const Member &member);

} // namespace RevenueJournalQuery
