#pragma once

#include <QString>

// What the receipt proof and the receipts recap read alike: a receipt (sp) with its lines
// (spd), the receiving store (ru) and the lines' product, source, supplier, packing and unit.
namespace GoodsReceiptColumns {

// The line's price after discount and VAT; a discount or VAT never entered counts 0.
QString price();
// The store as "<code> - <name>", "-" without a store.
QString store();
// The FROM clause: every receipt with each of its lines, one row without lines.
QString linesFrom();

} // namespace GoodsReceiptColumns
