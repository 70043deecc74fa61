/*
 * Turns a receipt identifier into one of seven queries, runs it and fills a single report layout
 * from the rows. kindOf picks the Kind by length and prefix; a Kind carries its SQL, the values
 * for the placeholders in order, and flags that steer the wording. The queries share one set of
 * column names, so CetakUlangJenisKuitansi reads them alike and a new kind must deliver them all.
 * Standing payments come ahead of cancelled ones, and the method relies on that to tell from the
 * first row whether to mark the receipt cancelled.
 */
#include "modules/kasir/frmCRCetakKuitansiPasienV2.h"

#include "data/CountedReceipts.h"
#include "data/Koneksi.h"
#include "printing/compose/ReportTexts.h"
#include "text/Failure.h"

#include <QStringList>

#include <optional>

namespace {

// Decides the wording of the purpose line: Service puts Biaya Layanan before the room, Deposit
// prints the room column itself and rewords it as a refund when the sum is negative.
enum class Group { Service, Deposit };

struct Kind {
    Group group;
    QString sql;
    QVariantList values;
    // Set for a deposit given back; it swaps the payer, the signer and the signer's caption.
    bool depositRefund = false;
    // Set for a total receipt, whose STD holds the amount and has to be emptied before the payer
    // is chosen.
    bool total = false;
};

// A receipt looked up by its number may have been cancelled (or taken on a cancelled bill):
// it is reprinted marked so, never as money received.
QString paymentColumns()
{
    // NOT stands directly before the inserted text, so standingReceipt must yield a single
    // operand, such as a bracketed condition; otherwise NOT would cover just its first part.
    return QStringLiteral(" to_char(sbp.tglsbm, 'DD-MM-YYYY') AS tanggal, sbp.nosbm AS nobayar, NOT %1 AS dibatalkan")
        .arg(CountedReceipts::standingReceipt(QStringLiteral("sbp")));
}

// Refers to sbp, so it has to follow the join that brings sbp in. The inner joins leave out a
// payment whose user or staff row is missing.
const QString Cashier = QStringLiteral(
    " INNER JOIN loginuser_s lu ON lu.id = sbp.objectpegawaipenerimafk"
    " INNER JOIN pegawai_m pg ON pg.id = lu.objectpegawaifk");

QString registrationPayments(const QString &corona)
{
    // corona is the alias whose iscorona flag is shown: sbp for the payment, sp for the bill. The
    // arg call binds to the second literal alone, before the pieces are joined, so it does not
    // touch the text from paymentColumns.
    return QStringLiteral(
               "SELECT pd.noregistrasi, sbp.totaldibayar::text AS totaldibayar, ps.namapasien, ps.nocm,"
               " ru.namaruangan, pg.namalengkap,")
           + paymentColumns() + QStringLiteral(", %1.iscorona::int AS iscorona"
                                             " FROM pasiendaftar_t pd"
                                             " INNER JOIN strukpelayanan_t sp ON sp.noregistrasifk = pd.norec"
                                             " INNER JOIN strukbuktipenerimaan_t sbp ON sbp.nostrukfk = sp.norec"
                                             " INNER JOIN pasien_m ps ON ps.id = pd.nocmfk"
                                             " INNER JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk")
                                  .arg(corona)
           + Cashier;
}

// The payments that stand first, so the receipt shows the first of them.
const QString ByPayment = QStringLiteral(" ORDER BY dibatalkan, sbp.tglsbm, sbp.norec");

// A registration's receipt is what the patient paid: a company's transfer on the bill is the
// company's money.
QString patientsPayment()
{
    return CountedReceipts::ofCounter(QStringLiteral("sbp"));
}

Kind registration(const QString &number)
{
    return {Group::Service,
            registrationPayments(QStringLiteral("sbp")) + " WHERE pd.noregistrasi = ? AND " + patientsPayment() + ByPayment,
            {number}};
}

// Registration numbers have ten digits, or up to twelve since the hospital's numbering grew:
// a receipt of a registration names one of those lengths.
constexpr qsizetype ShortestRegistration = 10;
constexpr qsizetype LongestRegistration = 12;

// Both ends count: 10, 11 and 12 pass, 9 and 13 do not.
bool isRegistrationLength(qsizetype length)
{
    return length >= ShortestRegistration && length <= LongestRegistration;
}

// The identifier is a registration number followed by the key of one of its bills; which of
// the registration lengths it begins with is told by the bill that belongs to it.
Kind registrationAndBill(const QString &id)
{
    QStringList pairs;
    QVariantList values;
    // Tries the lengths 10, 11 and 12, which gives three pairs and six values. For an identifier
    // starting 240100012345 the candidates are 2401000123, 24010001234 and 240100012345, each
    // paired with a bill key cut from the same identifier; a pair matches only where that bill
    // belongs to that registration.
    for (qsizetype length = ShortestRegistration; length <= LongestRegistration; ++length) {
        pairs << QStringLiteral("(?, ?)");
        values << id.left(length) << QString(id).remove(id.left(length));
    }
    return {Group::Service,
            registrationPayments(QStringLiteral("sp")) + " WHERE (pd.noregistrasi, sp.norec) IN ("
                + pairs.join(QStringLiteral(", ")) + ") AND " + patientsPayment() + ByPayment,
            values};
}

Kind nonServicePayment(const QString &number)
{
    // The amount is the bill's totalharusdibayar, not the receipt's totaldibayar, and fixed texts
    // fill the room and nocm columns so that the shared reading code finds them.
    return {Group::Service,
            QStringLiteral("SELECT sp.nostruk AS noregistrasi, sp.totalharusdibayar::text AS totaldibayar,"
                           " sp.namapasien_klien AS namapasien, 'Tindakan Non Layanan' AS namaruangan, '-' AS nocm,"
                           " pg.namalengkap,")
                + paymentColumns()
                + QStringLiteral(", sbp.iscorona::int AS iscorona FROM strukpelayanan_t sp"
                                 " INNER JOIN strukbuktipenerimaan_t sbp ON sbp.nostrukfk = sp.norec")
                + Cashier + " WHERE sbp.nosbm = ?" + ByPayment,
            {number}};
}

// A deposit and its refund name the payer's description as the room.
Kind deposit(const QString &number, bool refund)
{
    // A deposit is printed under the number of its bill, a refund under its own receipt number;
    // both are looked up by nosbm.
    const QString receiptNumber = refund ? QStringLiteral("sbp.nosbm") : QStringLiteral("sp.nostruk");
    // Uses left joins where Cashier has inner ones, so the payment is still found when its user,
    // staff or patient row is missing. The NULL name then raises a Failure that names the column,
    // not the one saying that no payment exists.
    Kind kind{Group::Deposit,
              QStringLiteral("SELECT %1 AS noregistrasi, sbp.totaldibayar::text AS totaldibayar, ps.namapasien,"
                             " ps.nocm, sbp.keteranganlainnya AS namaruangan, pg.namalengkap,")
                      .arg(receiptNumber)
                  + paymentColumns()
                  + QStringLiteral(", sbp.iscorona::int AS iscorona FROM strukpelayanan_t sp"
                                   " INNER JOIN strukbuktipenerimaan_t sbp ON sbp.nostrukfk = sp.norec"
                                   " LEFT JOIN loginuser_s lu ON lu.id = sbp.objectpegawaipenerimafk"
                                   " LEFT JOIN pasien_m ps ON ps.id = sp.nocmfk"
                                   " LEFT JOIN pegawai_m pg ON pg.id = lu.objectpegawaifk"
                                   " WHERE sbp.nosbm = ?")
                  + ByPayment,
              {number}};
    kind.depositRefund = refund;
    return kind;
}

Kind instalment(const QString &number)
{
    // Starts from the receipt and reaches the patient and registration through its bill, so an
    // instalment number prints that payment and not the registration's total.
    return {Group::Service,
            QStringLiteral("SELECT pd.noregistrasi, sbp.totaldibayar::text AS totaldibayar, ps.namapasien, ps.nocm,"
                           " ru.namaruangan, pg.namalengkap,")
                + paymentColumns()
                + QStringLiteral(", sbp.iscorona::int AS iscorona FROM strukbuktipenerimaan_t sbp"
                                 " INNER JOIN strukpelayanan_t sp ON sp.norec = sbp.nostrukfk"
                                 " INNER JOIN pasien_m ps ON ps.id = sp.nocmfk"
                                 " INNER JOIN pasiendaftar_t pd ON pd.norec = sp.noregistrasifk"
                                 " INNER JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk")
                + Cashier + " WHERE sbp.nosbm = ?" + ByPayment,
            {number}};
}

// The amount is the cashier's; the signer is the printing user's staff member.
Kind totalReceipt(const QString &number, const QString &amount, const QString &login)
{
    // Checked before the query is built, since the CAST to numeric would otherwise fail in the
    // database without this message.
    if (!DecimalAmount::fromText(amount))
        throw Failure(QStringLiteral("the total receipt's amount is no number: %1").arg(amount));
    const Recordset user = Koneksi::rowsOf(QStringLiteral("SELECT pg.namalengkap FROM loginuser_s lu"
                                                          " INNER JOIN pegawai_m pg ON pg.id = lu.objectpegawaifk"
                                                          " WHERE lu.namauser = ? ORDER BY lu.id"),
                                           {login});
    // An unknown login prints a dash as signer and does not stop the receipt.
    const QVariant signer = user.eof() ? QVariant(QStringLiteral("-")) : user.field(QStringLiteral("namalengkap"));
    // The placeholders are filled in order of appearance: amount, signer, registration number.
    // dibatalkan is a constant false, so a total receipt is never marked cancelled. A registration
    // without a last payment gets an empty nobayar, because text would refuse a NULL.
    Kind kind{Group::Deposit,
              QStringLiteral("SELECT pd.noregistrasi, CAST(? AS numeric)::text AS totaldibayar, ps.namapasien,"
                             " ps.nocm, ru.namaruangan, CAST(? AS text) AS namalengkap, '' AS tanggal,"
                             " CASE WHEN pd.nosbmlastfk IS NULL THEN '' ELSE sbp.nosbm END AS nobayar,"
                             " sbp.iscorona::int AS iscorona, false AS dibatalkan FROM pasiendaftar_t pd"
                             " LEFT JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk"
                             " LEFT JOIN pasien_m ps ON ps.id = pd.nocmfk"
                             " LEFT JOIN strukbuktipenerimaan_t sbp ON sbp.norec = pd.nosbmlastfk"
                             " WHERE pd.noregistrasi = ? ORDER BY pd.norec"),
              {amount.trimmed(), signer, number}};
    kind.total = true;
    return kind;
}

// The kind an identifier names: by its length first, then by its prefix.
std::optional<Kind> kindOf(const QString &id, const QString &STD, const QString &login)
{
    const auto without = [&id](const QString &prefix) { return QString(id).remove(prefix); };
    // Length goes before prefix: 10 to 12 characters are a registration and 14 a non-service
    // payment, whatever they begin with.
    if (isRegistrationLength(id.size()))
        return registration(id);
    if (id.size() == 14)
        return nonServicePayment(id);
    // Catches 13 characters and anything shorter than 10, which name no kind.
    if (id.size() < 14)
        return std::nullopt;
    // From here on the identifier has at least 15 characters, so DEPOSIT is recognised when eight
    // or more follow it. Testing the start keeps KEMBALIDEPOSIT, which also contains the word, out
    // of this case.
    if (id.startsWith(QLatin1String("DEPOSIT")))
        return deposit(without(QStringLiteral("DEPOSIT")), false);
    if (id.startsWith(QLatin1String("KEMBALIDEPOSIT")))
        return deposit(without(QStringLiteral("KEMBALIDEPOSIT")), true);
    // Here STD carries the amount and not a payer's name.
    if (id.startsWith(QLatin1String("KWITANSITOTAL")))
        return totalReceipt(without(QStringLiteral("KWITANSITOTAL")), STD, login);
    if (id.startsWith(QLatin1String("CICILANTAGIHAN")))
        return instalment(without(QStringLiteral("CICILANTAGIHAN")));
    // Whatever has no known prefix is taken as registration plus bill key; if it fits no bill, the
    // query comes back empty and the caller raises Failure.
    return registrationAndBill(id);
}

} // namespace

void frmCRCetakKuitansiPasienV2::CetakUlangJenisKuitansi(const QString &strNoregistrasi, qint16,
                                                         const QString &strIdPegawai, QString &STD,
                                                         const QString &view)
{
    ReportDesigner &report = newReport(QStringLiteral("crKuitansiPasien"));
    // An identifier of no known kind ends quietly without a print, unlike a known kind that finds
    // no rows, which raises Failure below.
    const std::optional<Kind> kind = kindOf(strNoregistrasi, STD, strIdPegawai);
    if (!kind)
        return;
    Recordset rows = Koneksi::rowsOf(kind->sql, kind->values);
    // Has to come after kindOf has read the amount and before the payer is chosen: an STD of
    // 150000 would otherwise be printed as the payer's name.
    if (kind->total)
        STD.clear();

    if (rows.eof())
        throw Failure(QStringLiteral("%1 names no payment to print a receipt of").arg(strNoregistrasi));
    // A receipt adds the payments that stand: a cancelled one took nothing. Where none stands
    // (a bill cancelled with its receipts), it is reprinted with them, marked so.
    const bool cancelled = rows.field(QStringLiteral("dibatalkan")).toBool();
    // false sorts before true, so a cancelled first row means that all rows are cancelled.
    // Payments of 100000 and 50000 beside a cancelled 30000 add up to 150000; with all three
    // cancelled the sum is 180000 and the receipt is marked.
    DecimalAmount sum;
    for (; !rows.eof(); rows.moveNext())
        if (cancelled || !rows.field(QStringLiteral("dibatalkan")).toBool())
            sum += amount(rows, QStringLiteral("totaldibayar"));
    // The loop ran to the end, and the texts below come from the first row.
    rows.moveFirst();

    const QString namapasien = text(rows, QStringLiteral("namapasien"));
    const QString nocm = text(rows, QStringLiteral("nocm"));
    const QString noregistrasi = text(rows, QStringLiteral("noregistrasi"));
    const QString room = text(rows, QStringLiteral("namaruangan")).toUpper();
    // A NULL iscorona converts to 0 and so prints the dash; it does not fail the receipt as a NULL
    // text does.
    const QString outbreak = rows.field(QStringLiteral("iscorona")).toInt() == 1 ? QStringLiteral("KLB")
                                                                                 : QStringLiteral("-");
    QString payer = STD.isEmpty() ? namapasien.toUpper() : STD.toUpper();
    QString signer = text(rows, QStringLiteral("namalengkap"));
    // A refund is money the patient receives: the patient signs it, as its receiver, not as the cashier.
    QString signerCaption = QStringLiteral("Kasir,");
    // Replaces the payer even when STD named one.
    if (kind->depositRefund) {
        payer = QStringLiteral("WENHAVEN");
        signer = namapasien;
        signerCaption = QStringLiteral("Yang Menerima,");
    }

    QString purpose;
    if (kind->group == Group::Service) {
        purpose = (QStringLiteral("Biaya Layanan ") + text(rows, QStringLiteral("namaruangan"))).toUpper();
    } else if (sum.isNegative()) {
        // replace is case-sensitive and works here because room is already in capitals: a
        // description of Pembayaran Deposit with a sum of -500000 prints as PENGEMBALIAN DEPOSIT
        // with 500000. The wording now says which way the money went, so the sign is dropped from
        // figures and words.
        purpose = QString(room).replace(QStringLiteral("PEMBAYARAN"), QStringLiteral("PENGEMBALIAN"));
        sum = sum.negated();
    } else {
        purpose = room;
    }

    // txtRuangan keeps the room as read even where the purpose was reworded, and txtDibatalkan
    // gets an empty text on a receipt that stands.
    setTexts(report, {
        {QStringLiteral("txtNoKwitansi"), noregistrasi},
        {QStringLiteral("txtNoBayar"), text(rows, QStringLiteral("nobayar"))},
        {QStringLiteral("txtTerimaDari"), payer},
        {QStringLiteral("txtNamaPasien"), namapasien.toUpper()},
        {QStringLiteral("txtUntukPembayaran"), purpose},
        {QStringLiteral("txtJumlah"), ReportTexts::Rupiah(sum)},
        {QStringLiteral("txtTerbilang"), ReportTexts::RupiahInWords(sum)},
        {QStringLiteral("txtRuangan"), room},
        {QStringLiteral("txtNoCM"), nocm},
        {QStringLiteral("txtNoCM2"), nocm},
        {QStringLiteral("txtTanggal"), ReportTexts::PlaceAndDate(text(rows, QStringLiteral("tanggal")))},
        {QStringLiteral("lblKasir"), signerCaption},
        {QStringLiteral("txtKasir"), signer},
        {QStringLiteral("txtKeterangan"), (QStringLiteral("NAMA/MR/No.REG/KET  : ") + namapasien + "/ " + nocm + "/ "
                                           + noregistrasi + "/ " + outbreak)
                                              .toUpper()},
        {QStringLiteral("txtPrintedBy"), strIdPegawai},
        {QStringLiteral("txtDibatalkan"), cancelled ? QStringLiteral("DIBATALKAN") : QString()},
    });
    printOrPreview(view, QStringLiteral("Kwitansi"));
}
