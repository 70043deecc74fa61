/*
 * Turns an employee id into the name and number printed under a signature, with a dashed
 * placeholder when there is nobody to show.
 */
#include "modules/logistik/SignatoryLookup.h"

#include "data/Koneksi.h"
#include "printing/compose/ReportTexts.h"

namespace {

// The left join keeps an employee without a structural position, whose name and number are still
// wanted.
const QString EmployeeAndPosition = QStringLiteral(
    "SELECT pg.namalengkap, pg.nippns, jb.namajabatan"
    " FROM pegawai_m pg"
    " LEFT JOIN jabatan_m jb ON jb.id = pg.objectjabatanstrukturalfk"
    " WHERE pg.id = ?");

} // namespace

Signatory SignatoryLookup::find(const QString &employeeId)
{
    const QString nip = QStringLiteral("NIP. ");
    const Signatory nobody{QStringLiteral("-"), nip + QStringLiteral("-")};
    // Answered here, an empty id never reaches the database as a key.
    if (employeeId.isEmpty())
        return nobody;
    const Recordset employee = Koneksi::rowsOf(EmployeeAndPosition, {employeeId});
    if (employee.eof())
        return nobody;
    return {ReportTexts::FieldOrDash(employee, QStringLiteral("namalengkap")),
            nip + employee.field(QStringLiteral("nippns")).toString()};
}
