#pragma once

#include <QString>

// Which bills (strukpelayanan_t) and payment receipts (strukbuktipenerimaan_t) are money,
// and which receipt is a bill's own at the counter: the one definition every money
// document shares, so an unusual bill or receipt changes all of them alike.
namespace CountedReceipts {

// The transaction group of a company's payment of its receivable.
inline constexpr int CompanyPaymentGroup = 76;

// Whether bill or receipt alias stands: a cancelled one (`statusenabled` false or 0)
// counts nowhere. Without a status, or with true, it stands.
QString standing(const QString &alias = QStringLiteral("sbm"));

// Whether receipt alias is money: it stands and was not taken on a cancelled bill.
QString standingReceipt(const QString &alias = QStringLiteral("sbm"));

// Whether receipt alias was taken at the counter, standing or not: it is no company's payment
// of its receivable, which is receivables money.
QString ofCounter(const QString &alias = QStringLiteral("sbm"));

// Whether receipt alias is the counter's takings: a standingReceipt() of the counter.
QString atCounter(const QString &alias = QStringLiteral("sbm"));

// Whether receipt alias is a company's payment of its receivable that is money: it stands
// and was not taken on a cancelled bill.
QString companyPayment(const QString &alias = QStringLiteral("sbm"));

// Whether guarantor share alias (strukpelayananpenjamin_t) is on no cancelled bill: a
// cancelled bill is owed by nobody.
QString shareOfStandingBill(const QString &alias = QStringLiteral("spp"));

// The record key of bill alias's counter receipt: its last receipt (`nosbmlastfk`) where
// that one is atCounter(), else the latest of its receipts that are; NULL without any and
// for a cancelled bill. A
// company's transfer or a cancelled receipt never takes the bill from the counter receipt,
// its cashier or its date. With asOf (an SQL moment, such as a bound period end), only the
// receipts dated up to it count: the counter receipt as it stood then, so a receipt taken
// later never moves a closed period's bill, cashier or method.
QString counterReceiptOf(const QString &bill = QStringLiteral("sp"), const QString &asOf = QString());

// A left join of bill's counterReceiptOf() as receipt.
QString joinCounterReceipt(const QString &bill = QStringLiteral("sp"), const QString &receipt = QStringLiteral("sbm"),
                           const QString &asOf = QString());

// Whether service row alias (pelayananpasien_t) is on no cancelled bill: a cancelled bill
// earned nothing. A service not billed yet counts.
QString serviceOfStandingBill(const QString &alias = QStringLiteral("pp"));

} // namespace CountedReceipts
