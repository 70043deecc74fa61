/*
 * Composes a letter about a deposit from two amounts given as text and one registration. The
 * amounts are parsed first, so a bad one stops the letter before the database is asked. The
 * registration then supplies the patient's details and both dates, and the same query is bound to
 * the report as its command before the texts are set and the letter goes out.
 */
#include "modules/kasir/frmCRSuratTagihanDeposit.h"

#include "data/Koneksi.h"
#include "printing/compose/ReportTexts.h"
#include "text/DateText.h"
#include "text/DateWords.h"
#include "text/Failure.h"

namespace {

// The database supplies today's date, so the letter follows the server's calendar and not the
// workstation's.
const QString SuratTagihanDepositRegistration = QStringLiteral(
    "SELECT current_date AS dates, to_char(pd.tglregistrasi, 'YYYY/MM/DD') AS tglregistrasi, ps.nocm,"
    " ps.namapasien, ru.namaruangan"
    " FROM pasiendaftar_t pd"
    " INNER JOIN pasien_m ps ON ps.id = pd.nocmfk"
    " INNER JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk"
    " WHERE pd.noregistrasi = ?"
    " ORDER BY pd.norec");

// Spaces around the number are ignored, while a text that still does not parse raises a Failure
// naming the field and quoting the text as it came.
DecimalAmount suratTagihanDepositNumber(const QString &name, const QString &text)
{
    const auto value = DecimalAmount::fromText(text.trimmed());
    if (!value)
        throw Failure(QStringLiteral("the %1 is no number: %2").arg(name, text));
    return *value;
}

// "Selasa 05 Juli 2022"; the registration date puts a comma after the weekday.
QString suratTagihanDepositDateInWords(const QDate &date, const QString &afterWeekday)
{
    return DayName(date) + afterWeekday + DateInWords(date);
}

} // namespace

frmCRSuratTagihanDeposit::frmCRSuratTagihanDeposit() : KwitansiWindow(QStringLiteral("LaporanPasienPulang")) {}

void frmCRSuratTagihanDeposit::Cetak(const QString &Noregistrasi, const QString &total, const QString &deposit,
                                     const QString &view)
{
    ReportDesigner &report = newReport(QStringLiteral("cr_SuratTagihanDeposit"));

    const DecimalAmount totalAmount = suratTagihanDepositNumber(QStringLiteral("total"), total);
    DecimalAmount shortfall = totalAmount;
    shortfall += suratTagihanDepositNumber(QStringLiteral("deposit"), deposit).negated();
    // A deposit above the total leaves nothing to ask for. With total 1500000 and deposit 1000000
    // the shortfall is 500000; the other way round it would be -500000 and becomes zero.
    if (shortfall.isNegative())
        shortfall = DecimalAmount();

    const Recordset rows = Koneksi::rowsOf(SuratTagihanDepositRegistration, {Noregistrasi});
    // These values stand when the registration is not found: the letter is still printed, with
    // dashes for the patient and empty dates.
    QString today, registered;
    QString name = QStringLiteral("-"), nocm = QStringLiteral("-"), room = QStringLiteral("-");
    if (!rows.eof()) {
        today = suratTagihanDepositDateInWords(DateOfText(text(rows, QStringLiteral("dates"))), QStringLiteral(" "));
        registered = suratTagihanDepositDateInWords(DateOfText(text(rows, QStringLiteral("tglregistrasi"))), QStringLiteral(", "));
        name = ReportTexts::FieldOrDash(rows, QStringLiteral("namapasien")).toUpper();
        nocm = ReportTexts::FieldOrDash(rows, QStringLiteral("nocm")).toUpper();
        room = ReportTexts::FieldOrDash(rows, QStringLiteral("namaruangan")).toUpper();
    }
    bindCommand(report, SuratTagihanDepositRegistration, {Noregistrasi});

    setTexts(report, {
        {QStringLiteral("txtTempatTanggal"), ReportTexts::PlaceAndDate(today)},
        {QStringLiteral("txtTglRegistrasi"), registered},
        {QStringLiteral("txtNoCM"), nocm},
        {QStringLiteral("txtNamaPasien"), name},
        {QStringLiteral("txtNamaPasien2"), name},
        {QStringLiteral("txtRuangan"), room},
        {QStringLiteral("txtTotal"), ReportTexts::AmountFigures(totalAmount)},
        {QStringLiteral("txtDeposit"), ReportTexts::AmountFigures(suratTagihanDepositNumber(QStringLiteral("deposit"), deposit))},
        {QStringLiteral("txtKekurangan"), ReportTexts::AmountFigures(shortfall)},
        {QStringLiteral("txtTerbilang"), ReportTexts::RupiahInWords(shortfall)},
    });
    printOrPreview(view, QStringLiteral("LaporanPasienPulang"));
}
