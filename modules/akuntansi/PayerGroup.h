#pragma once

#include <QString>

#include <optional>

// How the non-cash journal books a registration's payer group (kelompokpasien_m.id): the
// national insurer (2, 4), companies (3, 5) and contract patients with general patients
// (1, 6) each under a receivable account with its description and the detail's payer
// column; any other group, or none, under the contract patients' account with neither.
namespace PayerGroup {

struct Booking {
    std::optional<QString> description;
    QString account;
    // The detail's column: "umum", "perusahaan" or "bpjs".
    std::optional<QString> column;
};

Booking of(std::optional<int> group);

// The same table as SQL over a group column: the description (NULL outside it), the
// account, and amount where the group belongs to the detail column (0 elsewhere).
QString descriptionOf(const QString &group);
QString accountOf(const QString &group);
QString shareOf(const QString &column, const QString &group, const QString &amount);

} // namespace PayerGroup
