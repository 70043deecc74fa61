#pragma once

#include "data/QueryBuilder.h"

#include <QString>

// How every pharmacy report narrows its selects. The period is the two texts exactly as
// the request sends them, both ends in: the web application sends the first and the
// last moment it means, so a day is not widened here. An optional id adds its condition
// only when it is not ""; a value that is no number fails the query when it runs, as a
// wrong id would on the hospital's own database.
namespace PharmacyQuery {

QueryBuilder &period(QueryBuilder &select, const QString &column, const QString &tglAwal, const QString &tglAkhir);
QueryBuilder &idFilter(QueryBuilder &select, const QString &column, const QString &id);

// The values by which the pharmacy reports narrow what they list.
struct Filters {
    QString tglAwal, tglAkhir, idRuangan, idKelompokPasien, idPegawai;
};

// A select of prescriptions (sr) and their lines (pp) narrowed to the period, the prescriber,
// the room in roomColumn and the patient group in groupColumn; a line on a cancelled bill
// (CountedReceipts::serviceOfStandingBill) is left out: it was sold to nobody.
QueryBuilder &prescriptionFilters(QueryBuilder &select, const Filters &filters,
                                  const QString &roomColumn = QStringLiteral("ru.id"),
                                  const QString &groupColumn = QStringLiteral("kp.id"));
// A select of over-the-counter sales (sp: a sale's number begins with "OB") narrowed to the
// period, the room in roomColumn and the employee responsible; never to a patient group. A
// cancelled sale (CountedReceipts::standing) is left out.
QueryBuilder &saleFilters(QueryBuilder &select, const Filters &filters,
                          const QString &roomColumn = QStringLiteral("sp.objectruanganfk"));

} // namespace PharmacyQuery
