/*
 * Turns a key and an id into at most one employee row, and that row into the three texts of a
 * signature block. The key chooses the query, the id is bound to its placeholder, and signerOf
 * reads the same three columns whichever query ran. Showing is a separate step that works on the
 * texts alone, so a block can be read once and its title replaced before it is shown.
 */
#include "printing/compose/SignerBlock.h"

#include "data/Koneksi.h"
#include "printing/engine/ReportDesigner.h"

namespace {

const QString Holders = QStringLiteral(
    "SELECT pg.namalengkap, pg.nippns, jb.namajabatan FROM pegawai_m pg"
    " INNER JOIN jabatan_m jb ON jb.id = pg.objectjabatanstrukturalfk WHERE %1 = ? ORDER BY pg.id LIMIT 1");

// The NULL title column gives this result the same columns as Holders, so signerOf needs no case
// for it; the NULL becomes an empty title.
const QString Employee = QStringLiteral(
    "SELECT pg.namalengkap, pg.nippns, NULL::text AS namajabatan FROM pegawai_m pg WHERE pg.id = ?");

QString queryOf(SignerBlock::Key key)
{
    switch (key) {
    case SignerBlock::Key::StructuralPosition:
        return Holders.arg(QStringLiteral("pg.objectjabatanstrukturalfk"));
    case SignerBlock::Key::AppliedPosition:
        return Holders.arg(QStringLiteral("pg.objectjabatanlamarfk"));
    case SignerBlock::Key::Employee:
        break;
    }
    return Employee;
}

SignerBlock signerOf(const Recordset &rows)
{
    if (rows.eof())
        return {QStringLiteral("-"), QStringLiteral("NIP. -"), QString()};
    const QVariant name = rows.field(QStringLiteral("namalengkap"));
    // A NULL nippns leaves "NIP. " with nothing after it, unlike the "NIP. -" of a signer not
    // found.
    return {name.isNull() ? QStringLiteral("-") : name.toString(),
            QStringLiteral("NIP. ") + rows.field(QStringLiteral("nippns")).toString(),
            rows.field(QStringLiteral("namajabatan")).toString()};
}

} // namespace

SignerBlock SignerBlock::read(Key key, int id)
{
    return signerOf(Koneksi::rowsOf(queryOf(key), {id}));
}

void SignerBlock::showOn(ReportDesigner &report, const QString &prefix) const
{
    const auto objects = report.ReportObjects();
    objects.Item(prefix + QStringLiteral("Nama")).SetText(name);
    objects.Item(prefix + QStringLiteral("Nip")).SetText(number);
}

void SignerBlock::showWithTitleOn(ReportDesigner &report, const QString &prefix) const
{
    showOn(report, prefix);
    report.ReportObjects().Item(prefix + QStringLiteral("Jabatan")).SetText(title);
}
