#pragma once

#include <QString>

// The lines of the revenue lists: the service rows `pp` of the visits `apd` of
// registrations `pd`, each with the visit's room `ru` and doctor `pg`, the patient `ps`,
// the patient group `kps`, and the marks of the payment method (`cc`, `id`), the payer
// (`pj`), the bill (`verif`) and its receipt (`sbm`). Each row is joined with one bill of
// its registration (billOfRow) and that bill's last receipt, whose methods are read once,
// so a registration of two bills lists each row once.
namespace ServiceRowLines {

// Left joins of the one bill `sp` of registration `pd` that service row `pp` counts under,
// and of that bill's last receipt `sbm`: the row's own bill (`pp.strukfk`) when it is one
// of the registration's bills, otherwise the registration's latest bill. Many rows name
// no bill of their own while their registration is billed; they still count as billed.
// Both as they stood at the period's end: a bill dated after it is none of the period's.
// Its two "?" take the period's end (QueryBuilder::moment).
QString billOfRow();

// The selection up to WHERE with the amount columns given; the joins are added after the
// others (such as the price components `ppd`, which make a line of each component row).
QString select(const QString &amounts, const QString &moreJoins = QString());
// The report groups by doctor as the rows come; then registration, service time and row.
QString byDoctor(const QString &rowKey);

// " FROM" every registration `pd` left joined with its visits `apd`, their service rows
// `pp`, doctors `pg` and rooms `ru`, the products `pr` with their types and groups (`djp`,
// `jp`, `kp`), the patient `ps` and the patient group `kps`.
QString everyRegistration();

} // namespace ServiceRowLines
