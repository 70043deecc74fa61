// Every demo document that prints an amount, printed on the demo with a cancelled twin of each
// of its bills, pharmacy sales, receipts and returns: with the twins flagged cancelled and
// with them deleted, with the flags of those that stand as true and as NULL, and with a twin
// of each dated after every period the demo asks for, it prints the same amounts, row by row;
// and in each of those printings every total is what the rows above it in its column add to.
// The documents are the demo requests of the key tables' rows, so a new document is
// reconciled with no one adding it here.
#include "tests/support/DemoRequests.h"
#include "tests/support/DocumentTest.h"
#include "tests/support/PdfPages.h"
#include "tests/support/PrintedAmounts.h"
#include "tests/support/PrintedColumns.h"

#include <QDir>
#include <QFileInfo>

#include <ostream>

namespace {

// A cancelled twin of every patient's bill and pharmacy sale (their lines of sale too), of
// every receipt (on its bill's twin) and of every return (its lines too), under numbers of
// their own. A document that honours the flags prints none of them.
const char *const CancelledTwins = R"(
CREATE TEMP TABLE twin_sp AS SELECT * FROM strukpelayanan_t
    WHERE noregistrasifk IS NOT NULL OR nostruk LIKE 'OB%' OR norec IN (SELECT nostrukfk FROM strukbuktipenerimaan_t);
CREATE TEMP TABLE twin_spd AS SELECT * FROM strukpelayanandetail_t WHERE nostrukfk IN (SELECT norec FROM twin_sp);
CREATE TEMP TABLE twin_sbm AS SELECT * FROM strukbuktipenerimaan_t;
CREATE TEMP TABLE twin_srt AS SELECT * FROM strukretur_t;
CREATE TEMP TABLE twin_ppr AS SELECT * FROM pelayananpasienretur_t WHERE strukreturfk IN (SELECT norec FROM twin_srt);
UPDATE twin_sp SET norec = norec || '-batal', nostruk = nostruk || 'B', nosbmlastfk = nosbmlastfk || '-batal',
    statusenabled = false;
UPDATE twin_spd SET norec = norec || '-batal', nostrukfk = nostrukfk || '-batal';
UPDATE twin_sbm SET norec = norec || '-batal', nosbm = nosbm || 'B', nostrukfk = nostrukfk || '-batal', statusenabled = false;
UPDATE twin_srt SET norec = norec || '-batal', noretur = noretur || 'B', statusenabled = false;
UPDATE twin_ppr SET norec = norec || '-batal', strukreturfk = strukreturfk || '-batal';
INSERT INTO strukpelayanan_t SELECT * FROM twin_sp;
INSERT INTO strukpelayanandetail_t SELECT * FROM twin_spd;
INSERT INTO strukbuktipenerimaan_t SELECT * FROM twin_sbm;
INSERT INTO strukretur_t SELECT * FROM twin_srt;
INSERT INTO pelayananpasienretur_t SELECT * FROM twin_ppr;
)";

// The cancelled bills, sales, receipts and returns deleted, with what hangs on them.
const char *const CancelledDeleted = R"(
DELETE FROM pelayananpasienretur_t WHERE strukreturfk IN (SELECT norec FROM strukretur_t WHERE statusenabled = false);
DELETE FROM strukretur_t WHERE statusenabled = false;
DELETE FROM strukbuktipenerimaan_t WHERE statusenabled = false
    OR nostrukfk IN (SELECT norec FROM strukpelayanan_t WHERE statusenabled = false);
DELETE FROM strukpelayanandetail_t WHERE nostrukfk IN (SELECT norec FROM strukpelayanan_t WHERE statusenabled = false);
DELETE FROM strukpelayanan_t WHERE statusenabled = false;
)";

// The bills', sales', receipts' and returns' flags that stand, from NULL to true and back.
const char *const StandingFlagsTrue = R"(
UPDATE strukpelayanan_t SET statusenabled = true WHERE statusenabled IS NULL;
UPDATE strukbuktipenerimaan_t SET statusenabled = true WHERE statusenabled IS NULL;
UPDATE strukretur_t SET statusenabled = true WHERE statusenabled IS NULL;
)";
const char *const StandingFlagsNull = R"(
UPDATE strukpelayanan_t SET statusenabled = NULL WHERE statusenabled;
UPDATE strukbuktipenerimaan_t SET statusenabled = NULL WHERE statusenabled;
UPDATE strukretur_t SET statusenabled = NULL WHERE statusenabled;
)";

// A twin of every bill and pharmacy sale (their lines of sale too), of every receipt and its
// methods (on its bill's twin), refund, prescription sold and return, under numbers of their
// own and dated three days later: after today, where every period of the demo ends. A
// document that reads nothing after its period's end prints none of them.
const char *const LaterTwins = R"(
CREATE TEMP TABLE later_sp AS SELECT * FROM strukpelayanan_t
    WHERE noregistrasifk IS NOT NULL OR nostruk LIKE 'OB%' OR norec IN (SELECT nostrukfk FROM strukbuktipenerimaan_t)
    OR norec IN (SELECT nostrukfk FROM strukbuktipengeluaran_t);
CREATE TEMP TABLE later_spd AS SELECT * FROM strukpelayanandetail_t WHERE nostrukfk IN (SELECT norec FROM later_sp);
CREATE TEMP TABLE later_sbm AS SELECT * FROM strukbuktipenerimaan_t;
CREATE TEMP TABLE later_sbmc AS SELECT * FROM strukbuktipenerimaancarabayar_t;
CREATE TEMP TABLE later_sbk AS SELECT * FROM strukbuktipengeluaran_t;
CREATE TEMP TABLE later_sr AS SELECT * FROM strukresep_t;
CREATE TEMP TABLE later_pp AS SELECT * FROM pelayananpasien_t WHERE strukresepfk IN (SELECT norec FROM later_sr);
CREATE TEMP TABLE later_ppk AS SELECT * FROM pelayananpasienobatkronis_t;
CREATE TEMP TABLE later_srt AS SELECT * FROM strukretur_t;
CREATE TEMP TABLE later_ppr AS SELECT * FROM pelayananpasienretur_t WHERE strukreturfk IN (SELECT norec FROM later_srt);
UPDATE later_sp SET norec = norec || '-nanti', nostruk = nostruk || 'N', nosbmlastfk = nosbmlastfk || '-nanti',
    tglstruk = tglstruk + interval '3 days', tglfaktur = tglfaktur + interval '3 days';
UPDATE later_spd SET norec = norec || '-nanti', nostrukfk = nostrukfk || '-nanti';
UPDATE later_sbm SET norec = norec || '-nanti', nosbm = nosbm || 'N', nostrukfk = nostrukfk || '-nanti',
    tglsbm = tglsbm + interval '3 days';
UPDATE later_sbmc SET norec = norec || '-nanti', nosbmfk = nosbmfk || '-nanti';
UPDATE later_sbk SET norec = norec || '-nanti', nosbk = nosbk || 'N', nostrukfk = nostrukfk || '-nanti',
    tglsbk = tglsbk + interval '3 days';
UPDATE later_sr SET norec = norec || '-nanti', noresep = noresep || 'N', tglresep = tglresep + interval '3 days';
UPDATE later_pp SET norec = norec || '-nanti', strukresepfk = strukresepfk || '-nanti',
    tglpelayanan = tglpelayanan + interval '3 days';
UPDATE later_ppk SET norec = norec || '-nanti', strukresepfk = strukresepfk || '-nanti',
    tglpelayanan = tglpelayanan + interval '3 days';
UPDATE later_srt SET norec = norec || '-nanti', noretur = noretur || 'N', strukresepfk = strukresepfk || '-nanti',
    tglretur = tglretur + interval '3 days';
UPDATE later_ppr SET norec = norec || '-nanti', strukreturfk = strukreturfk || '-nanti',
    tglpelayanan = tglpelayanan + interval '3 days';
INSERT INTO strukpelayanan_t SELECT * FROM later_sp;
INSERT INTO strukpelayanandetail_t SELECT * FROM later_spd;
INSERT INTO strukbuktipenerimaan_t SELECT * FROM later_sbm;
INSERT INTO strukbuktipenerimaancarabayar_t SELECT * FROM later_sbmc;
INSERT INTO strukbuktipengeluaran_t SELECT * FROM later_sbk;
INSERT INTO strukresep_t SELECT * FROM later_sr;
INSERT INTO pelayananpasien_t SELECT * FROM later_pp;
INSERT INTO pelayananpasienobatkronis_t SELECT * FROM later_ppk;
INSERT INTO strukretur_t SELECT * FROM later_srt;
INSERT INTO pelayananpasienretur_t SELECT * FROM later_ppr;
)";

// Documents that read the flags otherwise, by name ("endpoint-key") and the variant they leave
// ("cancelled", "null", "later"), with the reason. A document defined as the state of today (a
// card or balance of the paid amounts stored on the shares) reads no row the variants change.
const struct {
    const char *document, *variant, *reason;
} ReadingRowsOtherwise[] = {
    {"farmasi-cetak-RekapReturObat", "null", "the returns recap keeps only the returns flagged true, as it is defined"},
    {"akuntansi-cetak-jurnal-penjamin", "later",
     "the guarantor journal's period is of registrations: it takes every bill of the period's registrations, made"
     " when it may, as it is defined, so a bill made after the period stands in no later journal either"},
    {"kasir-cetak-kwitansi", "later", "a registration's receipt asks for no period: every bill of the registration"},
    {"kasir-cetak-kwitansiv2", "later", "a registration's receipt asks for no period: every bill of the registration"},
    {"kasir-cetak-lap-pasien-dalam-perawatan", "later",
     "the patients in care are those in care now, with what they owe today, as the list is defined"},
    {"pendaftaran-cetak-buktilayanan", "later",
     "a registration's proof of services asks for no period: every service of the registration"},
    {"pendaftaran-cetak-buktilayanan-ruangan", "later",
     "a registration's proof of services asks for no period: every service of the registration"},
};

bool readsRowsOtherwise(const QString &document, const char *variant)
{
    for (const auto &exception : ReadingRowsOtherwise)
        if (document == QLatin1String(exception.document) && qstrcmp(variant, exception.variant) == 0)
            return true;
    return false;
}

// Totals that are no sum of the rows printed above them in their column, by document and the
// start of the total's row with its amounts left out, with the reason.
const struct {
    const char *document, *total, *reason;
} NotSumsOfTheRowsAbove[] = {
    {"kasir-cetak-berita-acara-kasbank", "Jumlah",
     "a cash balance: the opening balance with the takings added and the payments out taken off"},
    {"piutang-cetak-KartuPiutangPerusahaanDetail", "Jumlah",
     "the card sums its posting lines; the company's transfer lines under them print the stored bill, paid"
     " amount and balance of the share they pay again, as the card is defined"},
    {"logistik-cetak-rekap-penerimaan", "Total penerimaan",
     "a goods receipt's total is its stored amount due, as the recap is defined, which need not be what its"
     " lines' prices come to (the demo's RS/2412/000456: 1.337.475,00 over lines of 1.309.062,50)"},
};

bool isNoSumOfTheRowsAbove(const QString &document, const QString &fault)
{
    for (const auto &exception : NotSumsOfTheRowsAbove)
        if (document == QLatin1String(exception.document) &&
            fault.startsWith(QStringLiteral("total \"%1").arg(QString::fromUtf8(exception.total))))
            return true;
    return false;
}

struct MoneyDocument {
    QString endpoint, query;
    QString name() const { return endpoint.toLower() + QLatin1Char('-') + query.section(QLatin1Char('='), 0, 0); }
};

void PrintTo(const MoneyDocument &document, std::ostream *out)
{
    *out << document.endpoint.toStdString() << ' ' << document.query.toStdString();
}

QList<MoneyDocument> demoDocuments()
{
    QList<MoneyDocument> documents;
    for (const DemoRequests::Request &request : DemoRequests::written())
        documents.append({request.endpoint, DemoRequests::forToday(request.query)});
    return documents;
}

std::string caseName(const ::testing::TestParamInfo<MoneyDocument> &info)
{
    QString name = info.param.name();
    for (QChar &c : name)
        if (!c.isLetterOrNumber())
            c = QLatin1Char('_');
    return (name + QLatin1Char('_') + QString::number(info.index)).toStdString();
}

// What one request printed: the lines of every PDF, each PDF's in its name's order, and each
// PDF's rows with where their amounts stand.
struct Printing {
    QStringList lines;
    QList<QList<PrintedColumns::Row>> files;
};

class MoneyReconciliation : public DocumentTest, public ::testing::WithParamInterface<MoneyDocument> {
protected:
    void SetUp() override
    {
        givenRows(sourceText(QStringLiteral("db/demo.sql")));
        givenRows(QString::fromUtf8(CancelledTwins));
        givenRows(QString::fromUtf8(StandingFlagsTrue));
        for (const QString &line : sourceText(QStringLiteral("scripts/demo-printer-keys")).split(QLatin1Char('\n'))) {
            const QString key = line.trimmed();
            if (key.isEmpty() || folders_.contains(printerFolder(key)))
                continue;
            usePrinterFolder(key);
            folders_ << printerFolder(key);
        }
        DocumentTest::SetUp();
        folders_ << QDir(program.driveRoot()).filePath(QStringLiteral("preview"));
    }

    // Everything the document printed or previewed; its totals checked, as the variant names.
    Printing printed(const char *variant)
    {
        request("/printvb/" + GetParam().endpoint.toUtf8() + '?' + GetParam().query.toUtf8());
        Printing printing;
        for (const QString &folder : folders_) {
            for (const QFileInfo &pdf : QDir(folder).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name)) {
                printing.lines << oneLinesOf(pdfText(pdf.filePath()));
                printing.files << PrintedColumns::rowsOf(pdf.filePath());
            }
            removePdfs(folder);
        }
        for (const QList<PrintedColumns::Row> &rows : std::as_const(printing.files))
            for (const QString &fault : PrintedColumns::totalsNotAdding(rows))
                if (!isNoSumOfTheRowsAbove(GetParam().name(), fault))
                    ADD_FAILURE() << GetParam().name().toStdString() << " " << variant << ": " << fault.toStdString();
        return printing;
    }

    void expectSameAmounts(const Printing &one, const char *oneName, const Printing &other, const char *otherName)
    {
        for (const QString &row : PrintedAmounts::differingRows(one.lines, other.lines))
            ADD_FAILURE() << GetParam().name().toStdString() << " " << oneName << " against " << otherName << ": "
                          << row.toStdString();
    }

private:
    QStringList folders_;
};

} // namespace

TEST_P(MoneyReconciliation, PrintsTheSameAmountsWhateverTheCancelledLaterRowsAndFlagsAreAndEveryTotalAddsUp)
{
    const Printing flagged = printed("with the cancelled rows flagged");
    if (PrintedAmounts::figuresOf(flagged.lines).isEmpty())
        GTEST_SKIP() << "prints no amount";
    givenRows(QString::fromUtf8(CancelledDeleted));
    const Printing deleted = printed("with the cancelled rows deleted");
    if (!readsRowsOtherwise(GetParam().name(), "cancelled"))
        expectSameAmounts(flagged, "with the cancelled rows flagged", deleted, "with them deleted");
    givenRows(QString::fromUtf8(StandingFlagsNull));
    const Printing nullFlags = printed("with the flags NULL");
    if (!readsRowsOtherwise(GetParam().name(), "null"))
        expectSameAmounts(deleted, "with the flags true", nullFlags, "with them NULL");
    givenRows(QString::fromUtf8(LaterTwins));
    const Printing later = printed("with the rows dated after the period");
    if (!readsRowsOtherwise(GetParam().name(), "later"))
        expectSameAmounts(nullFlags, "without the rows dated after the period", later, "with them");
}

INSTANTIATE_TEST_SUITE_P(Demo, MoneyReconciliation, ::testing::ValuesIn(demoDocuments()), caseName);
