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
// The same parts of amount, a share of the receipt's whole (`sbm.totaldibayar`, or the sum
// of its rows' amounts where it has none), such as the service lines of its bill: a
// receipt paid several ways splits it as it splits its whole, rounded to cents.
QString cashShare(const QString &amount, const QString &whole, const QString &alias = QStringLiteral("sbmc"));
QString otherShare(const QString &amount, const QString &whole, const QString &alias = QStringLiteral("sbmc"));
// A left join of bill `sp`'s counter receipt as `sbm` as it stood at the period's end
// (CountedReceipts::joinCounterReceipt): a receipt dated after the period never takes the
// bill's cashier, method or period. Its one "?" takes the period's end (QueryBuilder::moment).
QString counterReceiptAtPeriodEnd();
// The record key of that receipt, with its one "?" alike.
QString counterReceiptKeyAtPeriodEnd();
// A left join of what the counter's receipts of bill `sp` took up to the period's end, as
// `bills`: their number (`receipts`), the sum of each one's cashPart() and otherPart() of
// its own amount (`cash`, `other`) and whether any of them has a cash part or another
// (`payscash`, `paysother`). A bill paid in two receipts counts both, not only its last; a
// cancelled receipt, a company's payment (CountedReceipts::atCounter) and a receipt dated
// after the period count in none. Its one "?" takes the period's end (QueryBuilder::moment).
// It goes with counterReceiptAtPeriodEnd(), whose receipt is then the last of them.
QString billReceipts();
// A left join of the part of bill `sp` that the counter's receipts of the period took, as
// `period`. Each receipt takes what it paid of what the bill still owed after the receipts
// before it, none beyond the bill's amount due (`sp.totalharusdibayar`) and a refund none
// below nothing, so a bill paid over several periods counts its whole once over them and a
// period reads nothing dated after its end. `share` is that part as a fraction of the amount
// due (NULL without one), `cash` and `other` what the period's receipts took by method. Its
// two "?" take the period's start and end (QueryBuilder::moment).
QString billShareOfPeriod();
// The columns of `period` that periodCash() and periodOther() read in an outer query.
QString periodColumns(const QString &alias = QStringLiteral("period"));
// The part of amount (some of the bill's lines, in an outer query whose alias carries
// periodColumns()) that the period's receipts took in cash and by other methods, rounded
// to cents; a bill without an amount due has its lines whole.
QString periodCash(const QString &amount, const QString &alias);
QString periodOther(const QString &amount, const QString &alias);
// The part of amount (the bill's) paid in cash and by other methods: that of its counter
// receipt `sbm` (cashPart(), otherPart()) when that is the one receipt billReceipts()
// counts, else what those receipts took together (0 without any).
QString billCashPart(const QString &amount);
QString billOtherPart(const QString &amount);
// The same parts of amount, a share of the bill (such as some of its service lines), in an
// outer query whose alias carries methodColumns() and billColumns(): a bill of several
// counted receipts splits it as their methods split what they took, rounded to cents; one
// whose last receipt alone counts as cashShare() and otherShare() do with its whole.
QString billCashShare(const QString &amount, const QString &whole, const QString &alias);
QString billOtherShare(const QString &amount, const QString &whole, const QString &alias);
// Whether the bill's receipts have a cash part, and a part paid otherwise.
QString billPaysCash();
QString billPaysOther();
// The columns of `bills` that billCashShare() and billOtherShare() read in an outer query.
QString billColumns(const QString &alias = QStringLiteral("bills"));

// Whether the receipt has a cash part, and a part paid otherwise.
QString paysCash(const QString &alias = QStringLiteral("sbmc"));
QString paysOther(const QString &alias = QStringLiteral("sbmc"));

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
