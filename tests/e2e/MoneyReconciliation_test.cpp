// Every demo document that prints an amount prints the same amounts, row by row, in every
// variant of the demo (ReconciledDemo: cancelled twins flagged or deleted, standing flags true
// or NULL, twins dated after the period), and in each printing every total is what the rows
// above it in its column add to. The documents are the demo requests of the key tables' rows,
// so a new document is reconciled with no one adding it here.
#include "tests/support/PrintedAmounts.h"
#include "tests/support/PrintedColumns.h"
#include "tests/support/ReconciledDemo.h"

#include <span>

namespace {

using ReconciledDemo::Document;
using ReconciledDemo::Printing;

// Documents that read the variant's rows otherwise, by name ("endpoint-key") and the variant
// they leave ("cancelled", "null", "later"), with the reason: the flags read as they are
// defined, or, for the rows dated after the period, a document of the state of today (in care
// now, a card of the payments to this day) or one that asks for no period (a registration's or
// a bill's receipt), which a later bill or receipt of its registration belongs to. A document
// defined as the state of today reads no row the other variants change.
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
    {"kasir-cetak-kwitansi-layanan", "later", "a bill's receipt asks for no period: what is paid on the bill to this day"},
    {"piutang-cetak-KartuPiutangPerusahaan", "later",
     "a posting's card asks for no period: the company's payments of its shares to this day, as the card is defined"},
    {"piutang-cetak-KartuPiutangPerusahaanDetail", "later",
     "the card in detail lists beside the period's postings every payment of their shares to this day, as the card"
     " is defined"},
    {"piutang-cetak-DaftarPembayaranPiutangPerusahaan", "later",
     "the list of company payments asked for without a period: every payment of the postings to this day"},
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
    {"kasir-cetak-RincianBiaya-kelas-dijamin", "Total :",
     "each line prints the price and total of the class of origin under its own, in the same columns; the Total"
     " adds the lines' own totals"},
    {"logistik-cetak-rekappersediaan", "Jumlah",
     "each goods line prints its unit price under its value, in the value's column; a room's Jumlah adds the values"},
    {"logistik-cetak-rekappersediaan", "TOTAL",
     "each goods line prints its unit price under its value, in the value's column; the TOTAL adds the values"},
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

std::string caseName(const ::testing::TestParamInfo<Document> &info)
{
    QString name = info.param.name();
    for (QChar &c : name)
        if (!c.isLetterOrNumber())
            c = QLatin1Char('_');
    return (name + QLatin1Char('_') + QString::number(info.index)).toStdString();
}

class MoneyReconciliation : public ReconciledDemo::Fixture, public ::testing::WithParamInterface<Document> {
protected:
    // What the document printed in the variant, its totals checked.
    Printing printedIn(const ReconciledDemo::Variant &variant)
    {
        given(variant);
        const Printing printing = printed(GetParam());
        for (const QList<PrintedColumns::Row> &rows : printing.files)
            for (const QString &fault : PrintedColumns::totalsNotAdding(rows))
                if (!isNoSumOfTheRowsAbove(GetParam().name(), fault))
                    ADD_FAILURE() << GetParam().name().toStdString() << " " << variant.name << ": " << fault.toStdString();
        return printing;
    }
};

} // namespace

TEST_P(MoneyReconciliation, PrintsTheSameAmountsWhateverTheCancelledLaterRowsAndFlagsAreAndEveryTotalAddsUp)
{
    Printing before = printedIn(ReconciledDemo::Variants[0]);
    if (PrintedAmounts::figuresOf(before.lines).isEmpty())
        GTEST_SKIP() << "prints no amount";
    for (const ReconciledDemo::Variant &variant : std::span(ReconciledDemo::Variants).subspan(1)) {
        Printing after = printedIn(variant);
        if (!readsRowsOtherwise(GetParam().name(), variant.key))
            for (const QString &row : PrintedAmounts::differingRows(before.lines, after.lines))
                ADD_FAILURE() << GetParam().name().toStdString() << " " << variant.before << " against " << variant.after
                              << ": " << row.toStdString();
        before = std::move(after);
    }
}

INSTANTIATE_TEST_SUITE_P(Demo, MoneyReconciliation, ::testing::ValuesIn(ReconciledDemo::demoDocuments()), caseName);
