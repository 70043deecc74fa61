/*
 * Reads the verified shares of one posting and adds them up in a single pass, once per company and
 * once overall. The query is put together from a shared column list and a shared join text, and
 * its one bound value is the posting number. The surcharges are reckoned afterwards from the
 * finished company totals, so they are asked for on a posting that read has returned.
 */
#include "modules/Piutang/GuarantorPosting.h"

#include "data/CountedReceipts.h"
#include "data/Koneksi.h"
#include "modules/Piutang/ReceivableAmounts.h"
#include "printing/compose/ReportTexts.h"

#include <map>

namespace {

// Serves as both the select list and the GROUP BY list of postingQuery, so it can hold plain
// columns only: an alias or an aggregate here would break the grouping.
const QString GuarantorPostingColumns = QStringLiteral(
    "kp.kelompokpasien, spp.norec, stp.tglposting, pd.noregistrasi, pd.tglregistrasi, p.nocm, p.namapasien,"
    " spp.totalppenjamin, spp.totalharusdibayar, spp.totalsudahdibayar, r.namarekanan, spp.totalbiaya,"
    " spp.noverifikasi, php.noposting, stp.kdhistorylogins");

// The verified shares of the posting ("?"), from the share to its bill, service lines, visit,
// registration, patient, posting row and header, guarantor and payer group; a cancelled bill
// is owed by nobody.
QString sharesOfPosting()
{
    // A bill without service lines brings no share, because the lines are inner joined. The
    // company is left joined, so a share whose registration has none stays in the posting and is
    // gathered under "-".
    return QStringLiteral(" FROM strukpelayananpenjamin_t spp"
                          " INNER JOIN strukpelayanan_t sp ON sp.norec = spp.nostrukfk"
                          " INNER JOIN pelayananpasien_t pp ON pp.strukfk = sp.norec"
                          " INNER JOIN antrianpasiendiperiksa_t ap ON ap.norec = pp.noregistrasifk"
                          " INNER JOIN pasiendaftar_t pd ON pd.norec = ap.noregistrasifk"
                          " INNER JOIN pasien_m p ON p.id = pd.nocmfk"
                          " INNER JOIN postinghutangpiutang_t php ON php.nostrukfk = spp.norec"
                          " INNER JOIN strukposting_t stp ON stp.noposting = php.noposting"
                          " LEFT JOIN rekanan_m r ON r.id = pd.objectrekananfk"
                          " LEFT JOIN kelompokpasien_m kp ON kp.id = pd.objectkelompokpasienlastfk"
                          " WHERE spp.noverifikasi IS NOT NULL AND %1 AND php.noposting = ?")
                            .arg(CountedReceipts::standing(QStringLiteral("sp")));
}

// The service lines repeat each share; grouping by every column gives it once.
QString postingQuery()
{
    // The share's own key is among the grouped columns, so two shares of 100,000 on one bill stay
    // two rows and add up to 200,000. The company id is grouped separately because it is selected
    // outside the shared list.
    return QStringLiteral("SELECT ") + GuarantorPostingColumns +
           QStringLiteral(", spp.totalppenjamin::text AS share, pd.objectrekananfk::text AS idrekanan") +
           sharesOfPosting() + QStringLiteral(" GROUP BY ") + GuarantorPostingColumns +
           QStringLiteral(", pd.objectrekananfk ORDER BY pd.tglregistrasi, spp.norec");
}

} // namespace

int GuarantorPosting::surcharges() const
{
    int sum = 0;
    // The tier is chosen per company: totals of 1,200,000 and 300,000 give 6000 + 3000 = 9000,
    // where their sum of 1,500,000 would give only 6000.
    for (const Company &company : companies)
        sum += SurchargeFor(company.total);
    return sum;
}

GuarantorPosting GuarantorPosting::read(const QString &noPosting)
{
    Recordset rows = Koneksi::rowsOf(postingQuery(), {noPosting});
    GuarantorPosting posting;
    // By name, then id: two companies of one name still get a letter each.
    std::map<std::pair<QString, QString>, Company> byCompany;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        const QString name = ReportTexts::FieldOrDash(rows, QStringLiteral("namarekanan")).toUpper();
        // The first row of a company creates its entry, and later rows of the same name and id add
        // to it.
        Company &company = byCompany[{name, rows.field(QStringLiteral("idrekanan")).toString()}];
        const DecimalAmount share = rows.amount(QStringLiteral("share"));
        // Each row writes the same two texts again: the name is part of the key, and the query
        // keeps to one posting number.
        company.namarekanan = name;
        company.noposting = ReportTexts::FieldOrDash(rows, QStringLiteral("noposting")).toUpper();
        company.total += share;
        posting.total += share;
    }
    // The map hands the companies over in key order. Ids are compared as text, so among companies
    // of one name id "10" comes before "9".
    for (const auto &[key, company] : byCompany)
        posting.companies << company;
    return posting;
}
