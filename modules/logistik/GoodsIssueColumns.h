#pragma once

#include <QString>

// What the goods issue proof and the issues recap read alike: an issue (sk) with its lines
// (kp), its order (so), the lines' product (pr) in the product's own unit (ss), the kind of
// request (jp), the origin room (ru, dp) and destination room (ru2, dp2) with their
// departments, and the sending (pg) and receiving (pg2) employees.
namespace GoodsIssueColumns {

// The FROM clause: every issue with each of its lines.
QString linesFrom();
// The columns both documents compute after their own: ruangankirim, ruangantujuan,
// total and the sender's and receiver's texts (pnjPengirim, pegawaipengirim, nippengirim,
// pnjPenerima, pegawaipenerima, nippenerima). The texts are joined with ||, so a part
// never entered (a room without code) leaves the whole text NULL.
QString roomsAndSigners();

} // namespace GoodsIssueColumns
