/*
 * Prints the pharmacy service receipt for one dispensing record. The two entry methods differ only
 * in how they turn the key into a DispensingRecord; both go on to printLines, which binds the
 * record's query to the report, fills the header from the first row, marks a cancelled record and
 * points the line fields at their columns. Within the header step, sales and prescriptions part by
 * their receipt number.
 */
#include "modules/farmasi/frmCetakBuktiLayananFarmasi.h"

#include "data/Koneksi.h"
#include "modules/farmasi/DispensingRecord.h"
#include "printing/compose/BuildTag.h"
#include "printing/compose/ReportTexts.h"
#include "printing/engine/RegionalFormat.h"

#include <QDateTime>

namespace {

using BuktiLayananFarmasiKind = DispensingRecord::Kind;

// A birth date as the workstation writes a date, with its time of day when it has one.
QString workstationDate(const QVariant &value)
{
    const QDateTime moment = value.toDateTime();
    QString text = RegionalFormat::shortDate(moment.date());
    // Midnight counts as no time of day: 00:00:00 leaves the date alone, while 07:30 adds 07:30:00
    // after a blank.
    if (moment.time() != QTime(0, 0))
        text += u' ' + RegionalFormat::locale().toString(moment.time(), QStringLiteral("HH:mm:ss"));
    return text;
}

} // namespace

void frmCetakBuktiLayananFarmasi::cetakStrukResep(const QString &strNores, const QString &view,
                                                  const QString &strUser, const QString &counterId)
{
    printLines(DispensingRecord::byKey(strNores), view, strUser, counterId);
}

void frmCetakBuktiLayananFarmasi::cetakStrukResepOK(const QString &strNores, const QString &view,
                                                    const QString &strUser, const QString &counterId)
{
    printLines(DispensingRecord::chronic(strNores), view, strUser, counterId);
}

void frmCetakBuktiLayananFarmasi::printLines(const DispensingRecord &record, const QString &view,
                                             const QString &strUser, const QString &counterId)
{
    // The callback captures the record and the texts by reference, so it must run before this call
    // returns.
    printReceipt(QStringLiteral("cr_RincianBiayaResep_4"), view, [&](ReportDesigner &report) {
        const Recordset row = Koneksi::rowsOf(record.sql, record.values);
        bindQuery(report, record.sql, record.values);
        // Without a row the header texts stay as the definition has them; the cancelled mark and
        // the counter are still set.
        if (!row.eof())
            setHeaderTexts(report, row, strUser);
        markCancelled(report, record.cancelledSql(), record.values);
        const auto objects = report.ReportObjects();
        objects.Item(QStringLiteral("txtCounter")).SetText(counterId);

        const bool chronic = record.kind == BuktiLayananFarmasiKind::Chronic;
        // The column noresepok exists only in the chronic query, so the other kinds have to be
        // bound to noresep.
        objects.Item(QStringLiteral("noresep"))
            .SetUnboundFieldSource(chronic ? QStringLiteral("{Ado.noresepok}") : QStringLiteral("{Ado.noresep}"));
        bindFields(report, {QStringLiteral("qtyhrg"), QStringLiteral("totalbiaya")}, QStringLiteral("Ado"));
        objects.Item(QStringLiteral("qtydetailresep"))
            .SetUnboundFieldSource(chronic ? QStringLiteral("{Ado.jumlah}") : QStringLiteral("{ado.qtydetailresep}"));
        BuildTag::onFormat(report, QStringLiteral("Section9"), QStringLiteral("txtBuildTag"));
    });
}

void frmCetakBuktiLayananFarmasi::setHeaderTexts(ReportDesigner &report, const Recordset &row, const QString &strUser)
{
    using ReportTexts::FieldOrDash;
    // A sale's birth-date column holds its invoice date, which its birth date and age show.
    const QString age = ageText(row);
    const QVariant born = row.field(QStringLiteral("tgllahir"));
    const QString servedAt = dateText(row, QStringLiteral("tgl"), QStringLiteral("dd/MM/yyyy HH:mm:ss"));

    const Recordset room =
        Koneksi::rowsOf(DispensingRecord::roomAndBedQuery(), {row.field(QStringLiteral("noregistrasi"))});
    setPatientTexts(report, row, {QStringLiteral("namapasienjk"), QStringLiteral("namalengkap")}, age, strUser);

    const auto objects = report.ReportObjects();
    // The branch goes by the number's prefix, not by the record's kind. A number with the prefix
    // returns early, so txtKamar and txtAlergi are not touched for it, and its date has a fixed
    // form instead of the workstation's.
    if (isSaleNumber(row.field(QStringLiteral("noresep")))) {
        objects.Item(QStringLiteral("txtTglLahir"))
            .SetText(dateText(row, QStringLiteral("tgllahir"), QStringLiteral("dd/MM/yyyy")));
        setTexts(report, {{QStringLiteral("txtTelepon"), FieldOrDash(row, QStringLiteral("noteleponfaks"))},
                          {QStringLiteral("txtAlamat"), FieldOrDash(row, QStringLiteral("alamat"))},
                          {QStringLiteral("txtTglPelayanan"), servedAt}});
        return;
    }
    objects.Item(QStringLiteral("txtTglLahir"))
        .SetText(born.isNull() ? QStringLiteral("-") : workstationDate(born));
    setTexts(report, {{QStringLiteral("txtTelepon"), FieldOrDash(row, QStringLiteral("noteleponfaks"))},
                      {QStringLiteral("txtAlamat"), FieldOrDash(row, QStringLiteral("alamat"))}});
    // No row means that no visit had a room, and txtKamar then keeps the definition's text. A
    // visit with a room but a NULL bed number does give a row, and prints "-".
    if (!room.eof())
        objects.Item(QStringLiteral("txtKamar")).SetText(FieldOrDash(room, QStringLiteral("kamar")));
    setTexts(report, {{QStringLiteral("txtTglPelayanan"), servedAt},
                      {QStringLiteral("txtAlergi"), FieldOrDash(row, QStringLiteral("alergi"))}});
}
