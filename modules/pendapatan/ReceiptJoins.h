#pragma once

#include <QString>

// Joins the cashier's revenue reports share.
namespace ReceiptJoins {

// Left joins of the payment method of receipt `sbm` as `sbmc` (its objectcarabayarfk)
// and `cb` (carabayar_m). A receipt of several method rows has one method, the greatest
// id among them: cash (1) only when every row is cash. So a receipt paid two ways never
// repeats its bill's lines or amounts.
QString paymentMethod();

// The columns `tunai` and `nontunai` of the method that paymentMethod() joins: the amount
// under cash or non-cash, 0 in the other and in both without a method. cast follows each
// ("::text" for columns a report prints, so they keep every digit).
QString cashOrNot(const QString &amount, const QString &cast);

// Left joins of the login that received receipt `sbm` as `lu` and its staff as `pg2`.
QString receivingCashier();

} // namespace ReceiptJoins
