/*
 * Prints one identity label for a registration number. The number is checked first, then the
 * patient row is loaded into the report, and only a report with a row reaches the printer.
 */
#include "modules/labels/frmCetakLabelIdentitasPasien.h"

#include "modules/labels/LabelSql.h"
#include "text/Failure.h"

void frmCetakLabelIdentitasPasien::CetakLabel(const QString &norec, const QString &, const QString &)
{
    LabelSql::requireRecordNumber(norec, QStringLiteral("registration"));
    // LIMIT 1 keeps it to a single label even if several registrations share the number; the one
    // with the lowest norec is then taken.
    const LabelQuery query{
        QStringLiteral("SELECT ps.nocm, ps.namapasien, ps.tgllahir, ") + LabelSql::address() +
            QStringLiteral(" AS alamat, ps.notelepon, pd.tglregistrasi"
                           " FROM pasiendaftar_t pd INNER JOIN pasien_m ps ON ps.id = pd.nocmfk") +
            LabelSql::firstAddress() + QStringLiteral(" WHERE pd.noregistrasi = ? ORDER BY pd.norec LIMIT 1"),
        {norec}};
    ReportDesigner &report =
        labelReport(QStringLiteral("Cr_cetakLabelIdentitasPaisien"), query,
                    {QStringLiteral("tglregistrasi"), QStringLiteral("namapasien"), QStringLiteral("tgllahir"),
                     QStringLiteral("nocm"), QStringLiteral("notelepon"), QStringLiteral("alamat")});
    // The report is already loaded here, so it is unloaded before the throw; the normal path
    // unloads it in printAndUnload.
    if (report.Database().rows().rowCount() == 0) {
        unload();
        throw Failure(QStringLiteral("no registration numbered \"%1\"").arg(norec), Failure::InvalidArgument);
    }
    printAndUnload(QStringLiteral("LabelIdentitasPasien"));
}
