#pragma once

#include <QString>

#include <optional>

// The fee of a fee-for-service row: A = (the component's hargajual less its discount, none
// where NULL) × the service's jumlah. total is A on the rows of the chosen component and
// 0 on the others, totalTarif A on every row, so their sums are the component's fee and
// the services' whole tariff.
namespace FeeAmount {

struct Choice {
    int component;
    QString title;
};

// By the role number the request's value reads as (" 1" and "01" are 1): 1 component 35
// "Jasa Medis", 2 component 21 "Jasa Dr Anestesi", 3 component 22 "Jasa Asisten
// Spesialis"; none for any other value.
std::optional<Choice> choiceOf(const QString &idJasa);

// The columns total and remun (0) over the service row pp and its component row ppd,
// total as decimal text. price: the column of ppd the fee is computed from, hargajual
// unless a report takes the unit price hargasatuan.
QString fee(int component, const QString &price = QStringLiteral("ppd.hargajual"));
// The column totalTarif, as decimal text.
QString tariff(const QString &price = QStringLiteral("ppd.hargajual"));
// A as decimal text, in the column named so.
QString amount(const QString &column, const QString &price = QStringLiteral("ppd.hargajual"));

} // namespace FeeAmount
