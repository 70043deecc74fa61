/*
 * Fills the earlier receipt layout for one dispensing record. The key is resolved into a statement
 * with its values; that pair is read here for the heading texts and also bound to the report for
 * its lines, all inside the callback given to printReceipt.
 */
#include "modules/farmasi/frmCetakFarmasiApotik.h"

#include "data/Koneksi.h"
#include "modules/farmasi/DispensingRecord.h"
#include "printing/compose/BuildTag.h"
#include "printing/compose/ReportTexts.h"
#include "text/Failure.h"

void frmCetakFarmasiApotik::cetakStrukResep(const QString &strNores, const QString &view, const QString &strUser)
{
    printReceipt(QStringLiteral("cr_RincianBiayaResep_2"), view, [&](ReportDesigner &report) {
        const DispensingRecord record = DispensingRecord::byKey(strNores);
        const Recordset row = Koneksi::rowsOf(record.sql, record.values);
        bindQuery(report, record.sql, record.values);
        // Thrown before any text is set on the report.
        if (row.eof())
            throw Failure(QStringLiteral("no dispensing record %1").arg(strNores), Recordset::NoCurrentRecord);

        const bool sale = record.kind == DispensingRecord::Kind::Sale;
        // A sale prints "-" for the age, which is worked out from the row only for a prescription.
        setPatientTexts(report, row, {QStringLiteral("namapasienjk"), QStringLiteral("namalengkap")},
                        sale ? QStringLiteral("-") : ageText(row), strUser);
        // Decided by the number in the row, not by the kind of key, so the telephone and
        // destination are filled exactly when they are shown.
        const bool shown = isSaleNumber(row.field(QStringLiteral("noresep")));
        showSaleContact(report, shown);
        if (shown) {
            using ReportTexts::FieldOrDash;
            setTexts(report, {{QStringLiteral("txtTelepon"), FieldOrDash(row, QStringLiteral("noteleponfaks"))},
                              {QStringLiteral("txtTujuan"), FieldOrDash(row, QStringLiteral("namatempattujuan"))}});
        }

        bindFields(report, {QStringLiteral("qtyhrg"), QStringLiteral("totalbiaya")}, QStringLiteral("Ado"));
        BuildTag::onFormat(report, QStringLiteral("Section9"), QStringLiteral("txtBuildTag"));
    });
}
