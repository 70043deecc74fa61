/*
 * Finds one staff name through the action log and the login behind it, with a dash line when
 * nothing is found.
 */
#include "modules/labels/PharmacistLine.h"

#include "data/Koneksi.h"

namespace {

// The lowest log id counts as the first entry; the inner joins pass over entries whose login has
// no staff member.
const QString Pharmacist = QStringLiteral(
    "SELECT pg.namalengkap FROM logginguser_t lg"
    " INNER JOIN loginuser_s lu ON lu.id = lg.objectloginuserfk"
    " INNER JOIN pegawai_m pg ON pg.id = lu.objectpegawaifk"
    " WHERE lg.noreff = ? ORDER BY lg.id LIMIT 1");

} // namespace

QString PharmacistLine::of(const QString &norec)
{
    if (norec.isEmpty())
        return QStringLiteral("Apoteker : -");
    const Recordset rows = Koneksi::rowsOf(Pharmacist, {norec});
    return rows.eof() ? QStringLiteral("Apoteker : -")
                      : QStringLiteral("Apoteker : ") + rows.field(QStringLiteral("namalengkap")).toString();
}
