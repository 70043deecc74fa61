#pragma once

#include <QString>

// Joins the cashier's revenue reports share.
namespace ReceiptJoins {

// Left joins of the payment method of receipt `sbm` as `sbmc` (its objectcarabayarfk)
// and `cb` (carabayar_m). A receipt of several method rows has one method, the greatest
// id among them: cash (1) only when every row is cash. So a receipt paid two ways never
// repeats its bill's lines or amounts.
QString paymentMethod();

} // namespace ReceiptJoins
