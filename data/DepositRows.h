#pragma once

#include <QString>

// The service rows (pelayananpasien_t) that record a deposit the patient paid: money held,
// not a charge. Every document that prints a deposit takes it from here, so they all print
// one figure for it.
namespace DepositRows {

// The product of the deposit rows.
inline constexpr int Product = 402611;

// Whether service row alias is a deposit row.
QString isDeposit(const QString &alias = QStringLiteral("pp"));

// The money deposit row alias holds: its unit price times its quantity, as the patient paid
// it (two deposits of 250,000 in one row of quantity 2 are 500,000).
QString amount(const QString &alias = QStringLiteral("pp"));

} // namespace DepositRows
