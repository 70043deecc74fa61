#include "modules/logistik/SignatoryLookup.h"

#include "data/Recordset.h"
#include "printing/compose/ReportTexts.h"

namespace {

const QString EmployeeAndPosition = QStringLiteral(
    "SELECT pg.namalengkap, pg.nippns, jb.namajabatan"
    " FROM pegawai_m pg"
    " LEFT JOIN jabatan_m jb ON jb.id = pg.objectjabatanstrukturalfk"
    " WHERE pg.id = ?");

} // namespace

Signatory SignatoryLookup::find(const QString &employeeId, Routine open, const Recordset &slot)
{
    const QString nip = QStringLiteral("NIP. ");
    const Signatory nobody{QStringLiteral("-"), nip + QStringLiteral("-")};
    if (employeeId.isEmpty())
        return nobody;
    open(EmployeeAndPosition, {employeeId});
    if (slot.eof())
        return nobody;
    return {ReportTexts::FieldOrDash(slot, QStringLiteral("namalengkap")),
            nip + slot.field(QStringLiteral("nippns")).toString()};
}
