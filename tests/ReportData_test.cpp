#include "data/Koneksi.h"
#include "printing/engine/DefinitionReader.h"
#include "printing/engine/PageSink.h"
#include "printing/engine/RegionalFormat.h"
#include "printing/engine/ReportDesigner.h"
#include "printing/engine/ReportLayout.h"
#include "printing/engine/ReportPage.h"
#include "tests/support/CollectedPages.h"
#include "text/Failure.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

namespace {

// The texts of every page the report lays out.
QStringList laidOutTexts(ReportDesigner &report)
{
    CollectedPages sink;
    ReportLayout(report, sink).run();
    QStringList texts;
    for (const ReportPage &page : sink.pages)
        for (const PageItem &item : page.items)
            if (item.kind == PageItem::Kind::Text)
                texts << item.text;
    return texts;
}

// The rows of sql as the database gives them, one list a row, and as the report keeps them.
struct BothWays {
    QList<QVariantList> expected;
    ReportRows rows;
};

BothWays readBothWays(const QString &sql)
{
    QSqlDatabase db = QSqlDatabase::database(Koneksi::ConnectionName);
    QSqlQuery direct(db);
    EXPECT_TRUE(direct.exec(sql));
    BothWays read;
    while (direct.next()) {
        QVariantList row;
        for (int i = 0; i < direct.record().count(); ++i)
            row << direct.value(i);
        read.expected << row;
    }
    QSqlQuery query(db);
    query.setForwardOnly(true);
    EXPECT_TRUE(query.exec(sql));
    read.rows = ReportRows::fromQuery(query);
    return read;
}

class ReportDataTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("PGHOST"))
            GTEST_SKIP() << "needs the throwaway PostgreSQL server of pg_virtualenv";
        RegionalFormat::pin(QLocale(QLocale::Indonesian, QLocale::Indonesia));
        QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", Koneksi::ConnectionName);
        db.setHostName(qEnvironmentVariable("PGHOST"));
        db.setPort(qEnvironmentVariableIntValue("PGPORT"));
        db.setUserName(qEnvironmentVariable("PGUSER"));
        db.setPassword(qEnvironmentVariable("PGPASSWORD"));
        db.setDatabaseName(qEnvironmentVariable("PGDATABASE"));
        ASSERT_TRUE(db.open());
        QSqlQuery(db).exec("CREATE TEMP TABLE pasien_m (nocm text, namapasien text, tgllahir date)");
        QSqlQuery(db).exec("INSERT INTO pasien_m VALUES ('001', 'Budi', '1980-02-01'), ('002', 'Siti''s', NULL)");
    }
    void TearDown() override
    {
        QSqlDatabase::database(Koneksi::ConnectionName, false).close();
        QSqlDatabase::removeDatabase(Koneksi::ConnectionName);
        RegionalFormat::unpin();
    }

    static std::unique_ptr<ReportDesigner> registerReport()
    {
        return DefinitionReader::readFile(TOLVANE_SOURCE_DIR "/tests/fixtures/reports/groups.json");
    }
};

TEST_F(ReportDataTest, CommandRowsAreKeptAfterTheConnectionCloses)
{
    auto report = registerReport();
    report->Database().AddADOCommand(
        {"SELECT nocm AS ruangan, namapasien AS produk, 1 AS harga, 2 AS HARGA FROM pasien_m WHERE nocm = ? OR namapasien = ? ORDER BY nocm",
         {"001", "Siti's"}});
    Koneksi::closeConnection();
    const QStringList texts = laidOutTexts(*report);
    EXPECT_TRUE(texts.contains("001"));
    EXPECT_TRUE(texts.contains("Siti's"));
    // The first of the two columns named harga is the one printed.
    EXPECT_TRUE(texts.contains("1,00"));
    EXPECT_FALSE(texts.contains("2,00"));
}

// A numeric column prints the digits the database holds, beyond what a double keeps, and
// without a pattern as its plain digits, the zeros of the column's scale left off.
TEST_F(ReportDataTest, NumericColumnsPrintTheDatabasesDigits)
{
    auto report = registerReport();
    report->Database().AddADOCommand(
        {"SELECT 'Ruang A' AS ruangan, y AS produk, y AS harga"
         " FROM (VALUES (1, 999999999999999.99), (2, 50000.00::numeric(18, 2)), (3, 2.5)) v(x, y) ORDER BY x", {}});
    Koneksi::closeConnection();
    const QStringList texts = laidOutTexts(*report);
    for (const char *text : {"999999999999999.99", "999.999.999.999.999,99", "50000", "50.000,00", "2.5", "2,50",
                             "1.000.000.000.050.002"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << texts.join(u'|').toStdString();
    }
}

// A long query's rows are kept in a temporary file; each value comes back with the type
// and the value the database gave, in order, out of order and a row after its neighbour.
TEST_F(ReportDataTest, ManyRowsComeBackFromTheirFileAsTheDatabaseGaveThem)
{
    const QString sql = QStringLiteral(
        "SELECT n, n::bigint * 3000000000 AS big, n * 1.5 AS amount, 'Pasien ' || n || ' ✓' AS name,"
        " timestamp '2024-03-01 08:00' + n * interval '1 minute' AS moment, date '2024-03-01' + n AS day,"
        " n % 2 = 0 AS even, CASE WHEN n % 3 = 0 THEN NULL ELSE 'x' END AS sometimes, NULL::integer AS never,"
        " decode(lpad(to_hex(n), 8, '0'), 'hex') AS bytes,"
        // Values that rows repeat from the row before, and texts of one length that differ.
        " 'Kunjungan ' || n / 10 AS visit, timestamp '2024-03-01 08:00' + n / 10 * interval '1 day' AS visited,"
        " CASE WHEN n % 10 < 5 THEN 'Poli Anak' ELSE 'Poli Gigi' END AS room,"
        // Notes long enough that the rows pass through the file's write buffer several times.
        " repeat('Catatan dokter ' || n || '. ', n % 97) AS note"
        " FROM generate_series(1, %1) n ORDER BY n").arg(ReportRows::RowsInMemory * 3 + 7);
    const BothWays read = readBothWays(sql);
    const QList<QVariantList> &expected = read.expected;
    const ReportRows &rows = read.rows;
    ASSERT_EQ(rows.rowCount(), expected.size());
    const auto same = [&](int row) {
        SCOPED_TRACE(row);
        for (int column = 0; column < rows.columns().size(); ++column) {
            const QVariant value = rows.value(row, column), wanted = expected[row][column];
            EXPECT_EQ(value.metaType(), wanted.metaType()) << rows.columns()[column].toStdString();
            EXPECT_EQ(value.isNull(), wanted.isNull()) << rows.columns()[column].toStdString();
            EXPECT_EQ(value, wanted) << rows.columns()[column].toStdString();
        }
        EXPECT_EQ(rows.row(row), expected[row]);
    };
    for (int row = 0; row < rows.rowCount(); ++row) {
        same(row);
        if (row > 0)
            same(row - 1);
    }
    for (int row : {rows.rowCount() - 1, 0, 2000, 17, rows.rowCount() / 2})
        same(row);
    EXPECT_FALSE(rows.value(rows.rowCount(), 0).isValid());
}

// Only the values asked for are read back from the file: any one of a row, in any order,
// is the database's, whatever was read of the row before.
TEST_F(ReportDataTest, AKeptRowsValuesComeBackOneByOneInAnyOrder)
{
    const QString sql = QStringLiteral(
        "SELECT n, CASE WHEN n % 2 = 0 THEN NULL ELSE 'Pasien ' || n END AS name, n * 2.5 AS amount,"
        " timestamp '2024-03-01 08:00' + n * interval '1 minute' AS moment, repeat('x', n % 7) AS note,"
        " decode(lpad(to_hex(n), 8, '0'), 'hex') AS bytes, n % 3 = 0 AS third"
        " FROM generate_series(1, %1) n ORDER BY n").arg(ReportRows::RowsInMemory + 50);
    const BothWays read = readBothWays(sql);
    const QList<QVariantList> &expected = read.expected;
    const ReportRows &rows = read.rows;
    ASSERT_EQ(rows.rowCount(), expected.size());
    const int columns = int(rows.columns().size());
    const struct {
        int row;
        QList<int> columns;
    } asks[] = {
        {ReportRows::RowsInMemory + 20, {6, 5, 4, 3, 2, 1, 0}},
        {ReportRows::RowsInMemory + 21, {3}},
        {ReportRows::RowsInMemory + 20, {0, 6}},
        {ReportRows::RowsInMemory + 22, {5, 1, 5, 6, columns, 0}},
        {3, {4, 2}},
        {rows.rowCount() - 1, {2, 6, 0}},
    };
    for (const auto &ask : asks)
        for (const int column : ask.columns) {
            SCOPED_TRACE(QStringLiteral("row %1, column %2").arg(ask.row).arg(column).toStdString());
            const QVariant value = rows.value(ask.row, column);
            const QVariant wanted = expected[ask.row].value(column);
            EXPECT_EQ(value.metaType(), wanted.metaType());
            EXPECT_EQ(value.isNull(), wanted.isNull());
            EXPECT_EQ(value, wanted);
        }
    EXPECT_EQ(rows.row(ReportRows::RowsInMemory + 22), expected[ReportRows::RowsInMemory + 22]);
}

// A kept value that looks like the one read before it in its column is shared with it only
// where it is that value: an empty text after a NULL of the same column is an empty text, a
// NULL after an empty text a NULL.
TEST_F(ReportDataTest, AKeptEmptyTextAndANullStayApart)
{
    const QString sql = QStringLiteral(
        "SELECT n, CASE WHEN n % 2 = 0 THEN NULL ELSE '' END AS note,"
        " CASE WHEN n % 3 = 0 THEN NULL::timestamp ELSE timestamp '2024-03-01 08:00' END AS moment"
        " FROM generate_series(1, %1) n ORDER BY n").arg(ReportRows::RowsInMemory + 12);
    const BothWays read = readBothWays(sql);
    ASSERT_EQ(read.rows.rowCount(), read.expected.size());
    for (int row = ReportRows::RowsInMemory; row < read.rows.rowCount(); ++row)
        for (int column : {1, 2}) {
            SCOPED_TRACE(QStringLiteral("row %1, column %2").arg(row).arg(column).toStdString());
            const QVariant value = read.rows.value(row, column), wanted = read.expected[row][column];
            EXPECT_EQ(value.isNull(), wanted.isNull());
            EXPECT_EQ(value, wanted);
        }
}

TEST_F(ReportDataTest, RequestValuesStayValuesAndFailuresNameTheReport)
{
    auto report = registerReport();
    report->Database().AddADOCommand(
        {"SELECT nocm AS ruangan, namapasien AS produk, 0 AS harga FROM pasien_m WHERE nocm = ?", {"001' OR '1'='1"}});
    EXPECT_EQ(report->Database().rows().rowCount(), 0);

    try {
        report->Database().AddADOCommand({"SELECT nosuchcolumn FROM pasien_m", {}});
        ADD_FAILURE() << "no failure";
    } catch (const Failure &failure) {
        EXPECT_TRUE(failure.description().contains("groups"));
        EXPECT_TRUE(failure.description().contains("nosuchcolumn"));
    }
}

} // namespace
