#pragma once

#include "tests/support/DemoRequests.h"
#include "tests/support/DocumentTest.h"
#include "tests/support/PdfPages.h"
#include "tests/support/PrintedColumns.h"

#include <QDir>
#include <QFileInfo>

#include <ostream>

// The demo printed in variants of one fixture that must print the same money: with a
// cancelled twin of each of its bills, pharmacy sales, receipts and returns flagged and
// deleted, with the flags of the rows that stand true and NULL, and with a twin of each dated
// after every period the demo asks for. The reconciliation of every demo document and that
// of the documents that print the same money both walk them.
namespace ReconciledDemo {

// A cancelled twin of every patient's bill and pharmacy sale (their lines of sale too), of
// every receipt (on its bill's twin) and of every return (its lines too), under numbers of
// their own. A document that honours the flags prints none of them.
inline const char *const CancelledTwins = R"(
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
inline const char *const CancelledDeleted = R"(
DELETE FROM pelayananpasienretur_t WHERE strukreturfk IN (SELECT norec FROM strukretur_t WHERE statusenabled = false);
DELETE FROM strukretur_t WHERE statusenabled = false;
DELETE FROM strukbuktipenerimaan_t WHERE statusenabled = false
    OR nostrukfk IN (SELECT norec FROM strukpelayanan_t WHERE statusenabled = false);
DELETE FROM strukpelayanandetail_t WHERE nostrukfk IN (SELECT norec FROM strukpelayanan_t WHERE statusenabled = false);
DELETE FROM strukpelayanan_t WHERE statusenabled = false;
)";

// The bills', sales', receipts' and returns' flags that stand, from NULL to true and back.
inline const char *const StandingFlagsTrue = R"(
UPDATE strukpelayanan_t SET statusenabled = true WHERE statusenabled IS NULL;
UPDATE strukbuktipenerimaan_t SET statusenabled = true WHERE statusenabled IS NULL;
UPDATE strukretur_t SET statusenabled = true WHERE statusenabled IS NULL;
)";
inline const char *const StandingFlagsNull = R"(
UPDATE strukpelayanan_t SET statusenabled = NULL WHERE statusenabled;
UPDATE strukbuktipenerimaan_t SET statusenabled = NULL WHERE statusenabled;
UPDATE strukretur_t SET statusenabled = NULL WHERE statusenabled;
)";

// A twin of every bill and pharmacy sale (their lines of sale too), of every receipt and its
// methods (on its bill's twin, and another on the bill itself), refund, prescription sold and
// return, under numbers of their own and dated three days later: after today, where every
// period of the demo ends. A document that reads nothing after its period's end prints none
// of them.
inline const char *const LaterTwins = R"(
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
UPDATE later_sbm SET norec = norec || '-susul', nosbm = nosbm || 'S', nostrukfk = left(nostrukfk, -6);
UPDATE later_sbmc SET norec = norec || '-susul', nosbmfk = nosbmfk || '-susul';
INSERT INTO strukbuktipenerimaan_t SELECT * FROM later_sbm;
INSERT INTO strukbuktipenerimaancarabayar_t SELECT * FROM later_sbmc;
)";

// The variants in the order a test takes them: each one's rows given on top of the one
// before it, so each printing compares with the one before.
struct Variant {
    const char *name;
    const char *rows;
    // The name an exception gives it ("cancelled", "null", "later"), and how each of the two
    // printings it compares is named.
    const char *key, *before, *after;
};

inline const Variant Variants[] = {
    {"with the cancelled rows flagged", nullptr, nullptr, nullptr, nullptr},
    {"with the cancelled rows deleted", CancelledDeleted, "cancelled", "with the cancelled rows flagged",
     "with them deleted"},
    {"with the flags NULL", StandingFlagsNull, "null", "with the flags true", "with them NULL"},
    {"with the rows dated after the period", LaterTwins, "later", "without the rows dated after the period",
     "with them"},
};

// A demo request, named "endpoint-key".
struct Document {
    QString endpoint, query;
    QString name() const { return endpoint.toLower() + QLatin1Char('-') + query.section(QLatin1Char('='), 0, 0); }
};

inline void PrintTo(const Document &document, std::ostream *out)
{
    *out << document.endpoint.toStdString() << ' ' << document.query.toStdString();
}

// Every demo request, its placeholders filled for today.
inline QList<Document> demoDocuments()
{
    QList<Document> documents;
    for (const DemoRequests::Request &request : DemoRequests::written())
        documents.append({request.endpoint, DemoRequests::forToday(request.query)});
    return documents;
}

// What one request printed: the lines of every PDF, each PDF's in its name's order, and each
// PDF's rows with where their amounts stand.
struct Printing {
    QStringList lines;
    QList<QList<PrintedColumns::Row>> files;
};

// The demo with its cancelled twins and standing flags true, every printer of the demo a
// folder of its own.
class Fixture : public DocumentTest {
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

    // Gives the variant's rows (none for the first).
    void given(const Variant &variant) const
    {
        if (variant.rows)
            givenRows(QString::fromUtf8(variant.rows));
    }

    // Everything the document printed or previewed.
    Printing printed(const Document &document)
    {
        request("/printvb/" + document.endpoint.toUtf8() + '?' + document.query.toUtf8());
        Printing printing;
        for (const QString &folder : std::as_const(folders_)) {
            for (const QFileInfo &pdf : QDir(folder).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name)) {
                printing.lines << oneLinesOf(pdfText(pdf.filePath()));
                printing.files << PrintedColumns::rowsOf(pdf.filePath());
            }
            removePdfs(folder);
        }
        return printing;
    }

private:
    QStringList folders_;
};

} // namespace ReconciledDemo
