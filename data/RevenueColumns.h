#pragma once

#include <QString>

// The revenue columns the revenue reports share, over service rows `pp`
// (pelayananpasien_t) with their product `pr` (produk_m) and its product group `kp`
// (kelompokproduk_m): the registration ticket (`karcis`, product 395), the card
// (`embos`, product 10013116), consultations (`konsul`, group 26), procedures
// (`tindakan`, groups 1, 2, 3, 4, 8, 9, 10, 11, 13 and 14) and the discount (`diskon`:
// the discount per unit, none where NULL, times the quantity, over every row). An amount
// is selling price times quantity; a row of none of the four kinds adds only its
// discount. Every column is decimal text, so that sums print to the last digit.
namespace RevenueColumns {

// Sums over the grouped rows, each kind's quantity before its amount: jmlkarcis,
// karcis, jmlembos, embos, jmlkonsul, konsul, jmltindakan, tindakan, diskon.
QString quantitiesAndAmounts();
// The sums of the amounts alone: karcis, embos, konsul, tindakan, diskon.
QString amounts();
// The same columns of each service row on its own, no sum taken: a row of another kind
// shows 0.
QString rowAmounts();

// The same amounts of the price components `ppd` (pelayananpasiendetail_t) of the
// service rows: a component's selling price, quantity and discount per unit, its
// service row's product telling the kind. Summed over the grouped rows, or of each
// component row on its own.
QString componentAmounts();
QString componentRowAmounts();

} // namespace RevenueColumns
