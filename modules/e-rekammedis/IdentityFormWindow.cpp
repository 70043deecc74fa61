/*
 * Fills one identity-only report and sends it to the printer or the preview, driven by the
 * IdentityForm given to the window. printForm opens the report, binds the patient query to it,
 * points the unbound fields at the query's columns, writes the composed texts and hands the report
 * over last. The query is also read here directly when the composed texts need values of its first
 * row, since those are joined in C++ and not by the report.
 */
#include "modules/e-rekammedis/IdentityFormWindow.h"

#include "data/AgeText.h"
#include "data/Koneksi.h"
#include "modules/e-rekammedis/IdentityFormTexts.h"
#include "printing/compose/ReportTexts.h"
#include "printing/engine/DateFormat.h"

#include <QDateTime>

namespace {

using Text = IdentityForm::Text;

// A column of the first row of the patient query.
QVariant rowValue(const Recordset &first, const char *column)
{
    return first.field(QString::fromLatin1(column));
}

// The age of the first row's birth date, counted to the database server's date; empty
// without a birth date.
QString ageText(const Recordset &first)
{
    const QString birthDate = IdentityFormTexts::birthDateForAge(rowValue(first, "tgllahir").toString());
    // The check keeps an empty date away from the age count. With a NULL birth date the AgeFirst
    // text is left with " / " alone.
    return birthDate.isEmpty() ? QString() : AgeTextFromDate(birthDate, QString());
}

} // namespace

// Only a reference to the form is kept, so the form must outlive the window; IdentityFormOf passes
// on the reference that Form() returns.
IdentityFormWindow::IdentityFormWindow(const IdentityForm &form) : ReportWindow(form.loadKey), form_(form) {}

void IdentityFormWindow::printForm(const QString &noCm, const QString &view)
{
    ReportDesigner &report = newReport(form_.designer);
    const IdentityQuery query = IdentityQuery::of(form_.shape, noCm);
    // Without readsFirstRow, first stays a default Recordset, so a form that lists AgeFirst,
    // NameAndRecord, BirthDateAndAge or Address must set the flag. Text and values are the same as
    // those bound to the report below; ORDER BY id in shapes A, B and C makes the first row the
    // patient with the lowest id.
    const Recordset first = form_.readsFirstRow ? Koneksi::rowsOf(query.text, query.values) : Recordset();
    bindCommand(report, query.text, query.values);

    const auto objects = report.ReportObjects();
    // The names after "Ado." are column names of the query, so the aliases jk and tgllahir in
    // IdentityQuery cannot be renamed alone.
    objects.Item(QStringLiteral("PasienNoCm")).SetUnboundFieldSource(QStringLiteral("{Ado.nocm}"));
    objects.Item(QStringLiteral("PasienNama")).SetUnboundFieldSource(QStringLiteral("{Ado.namapasien}"));
    objects.Item(QStringLiteral("PasienJenisKelamin")).SetUnboundFieldSource(QStringLiteral("{Ado.jk}"));
    objects.Item(QStringLiteral("PasienTanggalLahir")).SetUnboundFieldSource(QStringLiteral("{Ado.tgllahir}"));
    // Of the shapes A, B and C only A selects namapasienjk, so a form of shape B or C must leave
    // this flag off.
    if (form_.bindsNameWithSex)
        objects.Item(QStringLiteral("namapasienjk")).SetUnboundFieldSource(QStringLiteral("{Ado.namapasienjk}"));

    // One reading of the clock for the date and the time the form prints.
    const QDateTime clock = QDateTime::currentDateTime();
    // Each listed text goes to one named object, so a form's list must fit the objects of its own
    // designer. PrintedAtJam and PrintedAtJamColon share txtTglCetak and differ in the separator
    // alone, so a form needs at most one of them.
    for (const Text text : form_.texts) {
        switch (text) {
        case Text::PrintedAtJam:
            objects.Item(QStringLiteral("txtTglCetak")).SetText(IdentityFormTexts::printedAt(clock, QStringLiteral(" Jam ")));
            break;
        case Text::PrintedAtJamColon:
            objects.Item(QStringLiteral("txtTglCetak")).SetText(IdentityFormTexts::printedAt(clock, QStringLiteral(" Jam : ")));
            break;
        case Text::AgeFirst:
            objects.Item(QStringLiteral("txtUmur")).SetText(IdentityFormTexts::ageFirst(ageText(first), rowValue(first, "tgllahir").toString()));
            break;
        case Text::NameAndRecord:
            objects.Item(QStringLiteral("txtNamaNoRM"))
                .SetText(IdentityFormTexts::nameAndRecordNumber(rowValue(first, "namapasien"),
                                                                rowValue(first, "nocm")));
            break;
        case Text::BirthDateAndAge:
            objects.Item(QStringLiteral("txtTglLahirUmur"))
                .SetText(IdentityFormTexts::birthDateFirst(rowValue(first, "tgllahir").toString(), ageText(first)));
            break;
        case Text::Address:
            objects.Item(QStringLiteral("txtAlamat"))
                .SetText(IdentityFormTexts::address(rowValue(first, "alamatlengkap"),
                                                    rowValue(first, "kecamatan"),
                                                    rowValue(first, "kotakabupaten")));
            break;
        case Text::PrintedDate:
            objects.Item(QStringLiteral("txtTanggalCetak")).SetText(IdentityFormTexts::printedDate(clock));
            break;
        case Text::PrintedTime:
            objects.Item(QStringLiteral("txtJamCetak")).SetText(IdentityFormTexts::printedTime(clock));
            break;
        }
    }
    // Set for each form, whatever its list holds, and from the same clock, so this date agrees
    // with the printed one even around midnight.
    objects.Item(QStringLiteral("TtdTempatTanggal"))
        .SetText(ReportTexts::PlaceAndDate(DateFormat::apply(clock, QStringLiteral("dd MMMM yyyy"))));
    // Comes last because the objects must have their sources and texts before the report goes out.
    printOrPreview(view, form_.printKey);
}
