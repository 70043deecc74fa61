#pragma once

#include <QString>

// Which payment receipts (strukbuktipenerimaan_t) are money, and whose: the one
// definition every document that counts receipts shares, so an unusual receipt changes
// all of them alike.
namespace CountedReceipts {

// The transaction group of a company's payment of its receivable.
inline constexpr int CompanyPaymentGroup = 76;

// Whether receipt alias stands: a cancelled receipt (`statusenabled` false or 0), and so
// its payment-method rows, counts nowhere. A receipt without a status stands.
QString standing(const QString &alias = QStringLiteral("sbm"));

// Whether receipt alias is the counter's takings: it stands and is no company's payment,
// which is receivables money.
QString atCounter(const QString &alias = QStringLiteral("sbm"));

// Whether receipt alias is a company's payment of its receivable that stands.
QString companyPayment(const QString &alias = QStringLiteral("sbm"));

// Whether service row alias (pelayananpasien_t) is on no cancelled bill: a cancelled bill
// (`statusenabled` false or 0) earned nothing. A service not billed yet counts.
QString serviceOfStandingBill(const QString &alias = QStringLiteral("pp"));

} // namespace CountedReceipts
