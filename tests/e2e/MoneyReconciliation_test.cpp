// Every demo document that prints an amount, printed on the demo with a cancelled twin of each
// of its bills, pharmacy sales, receipts and returns: with the twins flagged cancelled and
// with them deleted, and with the flags of those that stand as true and as NULL, it prints the same
// amounts, row by row. The documents are the demo requests of the key tables' rows, so a new
// document is reconciled with no one adding it here.
#include "tests/support/DemoRequests.h"
#include "tests/support/DocumentTest.h"
#include "tests/support/PrintedAmounts.h"

#include <QDir>
#include <QSet>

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

// Documents that read the flags otherwise, by name ("endpoint-key") and the variant they leave
// ("cancelled", "null"), with the reason. A document defined as the state of today (a card or
// balance of the paid amounts stored on the shares) reads no row the variants change.
const struct {
    const char *document, *variant, *reason;
} ReadingFlagsOtherwise[] = {
    {"farmasi-cetak-RekapReturObat", "null", "the returns recap keeps only the returns flagged true, as it is defined"},
};

bool readsFlagsOtherwise(const QString &document, const char *variant)
{
    for (const auto &exception : ReadingFlagsOtherwise)
        if (document == QLatin1String(exception.document) && qstrcmp(variant, exception.variant) == 0)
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

    // The lines of everything the document printed or previewed, each PDF's in its name's order.
    QStringList printed()
    {
        request("/printvb/" + GetParam().endpoint.toUtf8() + '?' + GetParam().query.toUtf8());
        QStringList lines;
        for (const QString &folder : folders_) {
            for (const QString &text : pdfTexts(folder))
                lines << oneLinesOf(text);
            removePdfs(folder);
        }
        return lines;
    }

    void expectSameAmounts(const QStringList &one, const char *oneName, const QStringList &other, const char *otherName)
    {
        for (const QString &row : PrintedAmounts::differingRows(one, other))
            ADD_FAILURE() << GetParam().name().toStdString() << " " << oneName << " against " << otherName << ": "
                          << row.toStdString();
    }

private:
    QStringList folders_;
};

} // namespace

TEST_P(MoneyReconciliation, PrintsTheSameAmountsWhateverTheCancelledRowsAndTheFlagsAre)
{
    const QStringList flagged = printed();
    if (PrintedAmounts::figuresOf(flagged).isEmpty())
        GTEST_SKIP() << "prints no amount";
    givenRows(QString::fromUtf8(CancelledDeleted));
    const QStringList deleted = printed();
    if (!readsFlagsOtherwise(GetParam().name(), "cancelled"))
        expectSameAmounts(flagged, "with the cancelled rows flagged", deleted, "with them deleted");
    givenRows(QString::fromUtf8(StandingFlagsNull));
    const QStringList nullFlags = printed();
    if (!readsFlagsOtherwise(GetParam().name(), "null"))
        expectSameAmounts(deleted, "with the flags true", nullFlags, "with them NULL");
}

INSTANTIATE_TEST_SUITE_P(Demo, MoneyReconciliation, ::testing::ValuesIn(demoDocuments()), caseName);
