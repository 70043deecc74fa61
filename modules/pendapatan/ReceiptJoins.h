#pragma once

#include <QString>

// Joins the cashier's revenue reports share.
namespace ReceiptJoins {

// Left joins of the payment methods of receipt `sbm` as `sbmc`, one row per receipt, and
// `cb` (carabayar_m) of its greatest method id (`sbmc.objectcarabayarfk`): cash (1) only
// when every row is cash, which the "not cash" marks follow. So a receipt paid two ways
// never repeats its bill's lines or amounts.
QString paymentMethod();

// The columns of `sbmc` that cashPart() and otherPart() read, for a query that carries
// them up to an outer one that sums the amount first.
QString methodColumns(const QString &alias = QStringLiteral("sbmc"));

// The part of amount (the receipt's, or its bill's) paid in cash and by other methods.
// A receipt of one method row, or whose rows carry no amount, has all of it under that
// method (the greatest id of the rows); a receipt paid several ways has each row's own
// `totaldibayar` under its method, and what those leave of amount under the method of the
// rows without one. A row without a method, and a receipt without any, count in neither.
QString cashPart(const QString &amount, const QString &alias = QStringLiteral("sbmc"));
QString otherPart(const QString &amount, const QString &alias = QStringLiteral("sbmc"));
// A left join of bill `sp`'s counter receipt as `sbm` as it stood at the period's end
// (CountedReceipts::joinCounterReceipt): a receipt dated after the period never takes the
// bill's cashier, method or period. Its one "?" takes the period's end (QueryBuilder::moment).
QString counterReceiptAtPeriodEnd();
// The record key of that receipt, with its one "?" alike.
QString counterReceiptKeyAtPeriodEnd();
// A left join of the part of bill `sp` that the counter's receipts of the period took, as
// `period`. Each receipt takes what it paid of what the bill still owed after the receipts
// before it, none beyond the bill's amount due (`sp.totalharusdibayar`) and a refund none
// below nothing, so a bill paid over several periods counts its whole once over them and a
// period reads nothing dated after its end. `share` is that part as a fraction of the amount
// due (NULL without one), `receipts` the number of the period's receipts, `periodcash` and
// `periodother` what they took by method. Its two "?" take the period's start and end
// (QueryBuilder::moment).
QString billShareOfPeriod();
// Whether the counter's receipts of the period took a part of the bill (billShareOfPeriod()).
QString paidInPeriod();
// A join of `ofperiod.dated`: whether moment (such as the bill's date) lies in the period.
// Its two "?" take the period's start and end (QueryBuilder::moment).
QString datedInPeriod(const QString &moment);
// Whether bill `sp` of registration `pd` is one of the period's on a document that counts the
// counter's money of general patients (patient group 1) alone: dated in it (datedInPeriod()),
// or a general patient's bill that the period's receipts took a part of (paidInPeriod()).
QString generalBillOfPeriod();
// The columns of `period` that periodCash() and periodOther() read in an outer query.
QString periodColumns(const QString &alias = QStringLiteral("period"));
// The part of amount (some of the bill's lines, or its amount due, in a query whose alias
// carries periodColumns()) that the period's receipts took in cash and by other methods,
// rounded to cents; a bill without an amount due has its lines whole.
QString periodCash(const QString &amount, const QString &alias);
QString periodOther(const QString &amount, const QString &alias);

// The columns `tunai` and `nontunai`: cashPart() and otherPart() of amount. cast follows
// each ("::text" for columns a report prints, so they keep every digit).
QString cashOrNot(const QString &amount, const QString &cast, const QString &alias = QStringLiteral("sbmc"));

// Left joins of the login that received receipt `sbm` as `lu` and its staff as `pg2`.
QString receivingCashier();

// Bill `sp`'s amount due on the first of its receipts' rows in printOrder (the receipt lists'
// ORDER BY, without the words), its other rows NULL, so a column of receipts adds up to what
// the listed bills must pay.
QString amountDueOnItsFirstRow(const QString &printOrder);

} // namespace ReceiptJoins
