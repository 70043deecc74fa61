/*
 * Reads what a company payer owes for one registration with a single query that yields at most one
 * row. The window sum runs over all the bills before LIMIT 1 keeps the earliest, so the share also
 * covers the bills whose texts are dropped. read refuses an empty result first, then fills the
 * struct from that row, turning NULL texts into dashes.
 */
#include "modules/Piutang/GuarantorBill.h"

#include "data/CountedReceipts.h"
#include "data/Koneksi.h"
#include "printing/compose/ReportTexts.h"
#include "text/Failure.h"

namespace {

// A row per bill of the registration (its service lines fold into it), the guarantor's
// shares of them all added up beside the first bill's texts.
const QString GuarantorBillQuery = QStringLiteral(
    "SELECT b.*, SUM(b.share) OVER ()::text AS totalppenjamin FROM (SELECT DISTINCT sp.norec, sp.tglstruk,"
    " ps.namapasien || '/ ' || ps.nocm || '/ ' || pd.noregistrasi AS pasien,"
    " ps.nocm, ps.namapasien, pd.noregistrasi, ru.namaruangan,"
    " COALESCE(sp.totalprekanan, 0) AS share, COALESCE(rk.namarekanan, '-') AS namarekanan"
    " FROM strukpelayanan_t sp"
    " LEFT JOIN pelayananpasien_t pp ON pp.strukfk = sp.norec"
    " LEFT JOIN antrianpasiendiperiksa_t apd ON apd.norec = pp.noregistrasifk"
    " LEFT JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk"
    " LEFT JOIN rekanan_m rk ON rk.id = pd.objectrekananfk"
    " INNER JOIN kelompokpasien_m kps ON kps.id = pd.objectkelompokpasienlastfk"
    " INNER JOIN pasien_m ps ON ps.id = pd.nocmfk"
    " INNER JOIN ruangan_m ru ON ru.id = sp.objectruanganfk"
    " WHERE kps.id IN (3, 5) AND %1 AND pd.noregistrasi = ?) b"
    " ORDER BY b.tglstruk, b.norec"
    " LIMIT 1").arg(CountedReceipts::standing(QStringLiteral("sp")));

} // namespace

GuarantorBill GuarantorBill::read(const QString &Noregistrasi)
{
    const Recordset rows = Koneksi::rowsOf(GuarantorBillQuery, {Noregistrasi});
    // An unknown registration and one of another payer group look alike here: the query's
    // conditions leave no row. The check has to come before the fields are read, since all of them
    // rely on a current row.
    if (rows.eof())
        throw Failure(QStringLiteral("registration %1 has no bill of a company payer").arg(Noregistrasi));
    GuarantorBill bill;
    // Two bills of 400,000 and 150,000 give 550,000 here, while every text below comes from the
    // earlier bill.
    bill.share = rows.amount(QStringLiteral("totalppenjamin"));
    bill.pasien = ReportTexts::FieldOrDash(rows, QStringLiteral("pasien")).toUpper();
    bill.nocm = ReportTexts::FieldOrDash(rows, QStringLiteral("nocm")).toUpper();
    bill.namapasien = ReportTexts::FieldOrDash(rows, QStringLiteral("namapasien")).toUpper();
    bill.noregistrasi = ReportTexts::FieldOrDash(rows, QStringLiteral("noregistrasi")).toUpper();
    bill.namarekanan = ReportTexts::FieldOrDash(rows, QStringLiteral("namarekanan")).toUpper();
    // The room is that of the first bill alone, so a registration billed from several rooms names
    // just one.
    const QVariant room = rows.field(QStringLiteral("namaruangan"));
    bill.purpose = (QStringLiteral("Biaya Perawatan ") + (room.isNull() ? QStringLiteral("-") : room.toString()))
                       .toUpper();
    return bill;
}
