/*
 * Runs real queries against a test database and checks how a Recordset walks its rows, reads
 * fields and amounts, and reports misuse. Koneksi holds the one connection for the process and
 * hands out recordsets through rowsOf, with values bound to the question marks. Failures carry a
 * number for navigation and field errors, and a failed query must leave both the connection and
 * earlier recordsets usable. NextNumber is checked here too, as it counts over the same
 * connection.
 */
#include "data/Koneksi.h"
#include "data/ProgramPaths.h"
#include "data/Recordset.h"
#include "text/Failure.h"
#include "tests/support/ScriptedOperator.h"
#include "tests/support/TestDatabase.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class RecordsetTest : public testing::Test {
protected:
    void SetUp() override
    {
        // OpenConnection takes no arguments, so the program folder and the settings in it must be
        // in place before it is called.
        ProgramPaths::setAppDir(programFolder.path());
        database.writeConnectionSettings(programFolder.path());
        // The gaps are used by the tests: Budi has no nippns, and the third row has no name and is
        // not enabled.
        database.execute("INSERT INTO pegawai_m (id, namalengkap, nippns, statusenabled) VALUES "
                         "(1, 'Dr. Ani', '1971', true), (2, 'Budi', NULL, true), (3, NULL, '1980', false)");
        Koneksi::OpenConnection();
        ASSERT_TRUE(Koneksi::isOpen());
    }
    // This runs before the members are destroyed, so the connection is closed while the test
    // database still exists.
    void TearDown() override { Koneksi::closeConnection(); }

    // Gives the number of the Failure that the step throws, or -1 if it throws nothing; other
    // exceptions pass through.
    static int failureNumber(const std::function<void()> &step)
    {
        try {
            step();
        } catch (const Failure &failure) {
            return failure.number();
        }
        return -1;
    }

    QTemporaryDir programFolder;
    TestDatabase database;
    ScriptedOperator op;
};

TEST_F(RecordsetTest, WalksTheRowsBothWays)
{
    Recordset rs = Koneksi::rowsOf("SELECT id, namalengkap AS NamaLengkap, nippns AS id FROM pegawai_m "
                                   "WHERE statusenabled::int = ? ORDER BY pegawai_m.id",
                                   {"1"});
    ASSERT_TRUE(rs.isOpen());
    EXPECT_EQ(rs.recordCount(), 2);
    EXPECT_FALSE(rs.bof());
    EXPECT_FALSE(rs.eof());
    EXPECT_EQ(rs.field("ID").toInt(), 1);   // the first of two fields named id
    EXPECT_EQ(rs.field("namalengkap").toString(), "Dr. Ani");
    rs.moveNext();
    EXPECT_EQ(rs.field("NAMALENGKAP").toString(), "Budi");
    // Field positions count from zero, so 2 is the nippns column, which is null for Budi.
    EXPECT_TRUE(rs.field(2).isNull());
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    EXPECT_EQ(failureNumber([&] { rs.field("id"); }), Recordset::NoCurrentRecord);
    // One step past the last row is allowed and sets eof; a second step fails.
    EXPECT_EQ(failureNumber([&] { rs.moveNext(); }), Recordset::NoCurrentRecord);
    // From eof, one step back lands on the last row again.
    rs.movePrevious();
    EXPECT_EQ(rs.field("id").toInt(), 2);
    rs.moveFirst();
    // The front mirrors the end: the first step before row one sets bof, and the next one fails.
    rs.movePrevious();
    EXPECT_TRUE(rs.bof());
    EXPECT_EQ(failureNumber([&] { rs.movePrevious(); }), Recordset::NoCurrentRecord);
    rs.moveLast();
    EXPECT_EQ(rs.field("id").toInt(), 2);
    // There is a current row here, so the failure is about the field name and not the position.
    EXPECT_EQ(failureNumber([&] { rs.field("tgllahir"); }), Recordset::NoSuchField);
}

TEST_F(RecordsetTest, NoRowsMeansBofAndEofAtOnce)
{
    const Recordset none = Koneksi::rowsOf("SELECT id FROM pegawai_m WHERE id = ?", {"99"});
    EXPECT_EQ(none.recordCount(), 0);
    EXPECT_TRUE(none.bof());
    EXPECT_TRUE(none.eof());
}

TEST_F(RecordsetTest, AFailedQueryFailsAndLeavesTheConnectionOpenAndARecordsetNotOpenedIsClosed)
{
    const struct {
        const char *name, *sql, *value;
    } cases[] = {
        {"syntax error", "SELEC id FROM pegawai_m WHERE id = ?", "1"},
        {"not a number for a number column", "SELECT id FROM pegawai_m WHERE id = ?", "abc"},
        {"no such table", "SELECT id FROM no_such_table WHERE id = ?", "1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(Koneksi::rowsOf(c.sql, {c.value}), Failure);
    }
    EXPECT_TRUE(Koneksi::isOpen());
    // A query that works afterwards shows that the connection is usable, not merely marked as
    // open.
    EXPECT_EQ(Koneksi::rowsOf("SELECT id FROM pegawai_m WHERE id = ?", {"1"}).field("id").toInt(), 1);

    const Recordset notOpened;
    EXPECT_FALSE(notOpened.isOpen());
    // A recordset that was never opened fails even on eof; it does not answer as an empty one
    // would.
    EXPECT_EQ(failureNumber([&] { notOpened.eof(); }), Recordset::Closed);
    EXPECT_EQ(failureNumber([&] { notOpened.field("id"); }), Recordset::Closed);
}

TEST_F(RecordsetTest, ReadsAnAmountExactlyCountingNullAsZeroAndFailsNamingAFieldThatIsNoNumber)
{
    // big is 2^53 + 1, which a double would turn into 9007199254740992. exact is cast to text
    // because it has more digits than a double can hold, while driven leaves the conversion of a
    // numeric to the driver.
    const Recordset row =
        Koneksi::rowsOf("SELECT NULL::numeric AS none, 42::int AS whole, 9007199254740993::bigint AS big,"
                        " '1234567890123456.785'::numeric::text AS exact, -265000.50::numeric AS driven,"
                        " 'NaN'::numeric AS nan, 'Rp 1.000' AS words, '' AS blank, true AS flag");
    const struct {
        const char *field;
        const char *amount; // nullptr: no amount
    } cases[] = {
        {"none", "0"},
        {"whole", "42"},
        {"big", "9007199254740993"},
        {"exact", "1234567890123456.785"},
        {"driven", "-265000.5"},
        {"nan", nullptr},
        {"words", nullptr},
        {"blank", nullptr},
        {"flag", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field);
        if (c.amount) {
            EXPECT_EQ(row.amount(c.field).plainText().toStdString(), c.amount);
            continue;
        }
        try {
            row.amount(c.field);
            ADD_FAILURE() << "read as an amount";
        } catch (const Failure &failure) {
            // The blank after the name makes the search match the whole field name, not just the
            // start of a longer one.
            EXPECT_TRUE(failure.description().contains(QStringLiteral("field %1 ").arg(c.field)))
                << failure.description().toStdString();
        }
    }
}

TEST_F(RecordsetTest, RowsOfFailOnAClosedConnectionWithoutOpeningIt)
{
    Koneksi::closeConnection();
    EXPECT_THROW(Koneksi::rowsOf("SELECT id FROM pegawai_m", {}), Failure);
    EXPECT_FALSE(Koneksi::isOpen());
    // The failure goes to the caller alone; no message is shown to the operator.
    EXPECT_TRUE(op.messages.isEmpty());
}

TEST_F(RecordsetTest, RowsOfAreTheirOwnAndBoundAndLaterQueriesLeaveThemAsTheyWere)
{
    const Recordset first = Koneksi::rowsOf("SELECT namalengkap FROM pegawai_m WHERE id = ?", {"1"});

    // Values are bound in the order of the question marks, so the first fills the select list and
    // the second the WHERE. Ids from 2 up give two rows.
    Recordset rows = Koneksi::rowsOf("SELECT namalengkap, ? AS extra FROM pegawai_m WHERE id >= ? ORDER BY id",
                                     {"x' OR 1=1 --", "2"});
    EXPECT_EQ(rows.recordCount(), 2);
    EXPECT_EQ(rows.field("namalengkap").toString(), "Budi");
    EXPECT_EQ(rows.field("extra").toString(), "x' OR 1=1 --");
    rows.moveNext();
    EXPECT_TRUE(rows.field("namalengkap").isNull());
    EXPECT_THROW(Koneksi::rowsOf("SELECT id FROM pegawai_m WHERE id = ?", {"abc"}), Failure);
    // Two of the three rows have a nippns, so the next number is 2 + 1 = 3.
    EXPECT_EQ(Koneksi::NextNumber("pegawai_m", "nippns", "N-").toStdString(), "N-3");

    // Read only now, after the later queries and a failed one, to show that this recordset kept
    // its own row.
    EXPECT_EQ(first.recordCount(), 1);
    EXPECT_EQ(first.field("namalengkap").toString(), "Dr. Ani");
}

TEST_F(RecordsetTest, NextNumberCountsTheNonNullValuesOfTheColumn)
{
    // The blank in the table name needs quotes in SQL, yet NextNumber is given the bare name.
    database.execute("CREATE TABLE \"catatan gigi_t\" (norec text, nomor text)");
    EXPECT_EQ(Koneksi::NextNumber("catatan gigi_t", "nomor", "").toStdString(), "1");
    EXPECT_EQ(Koneksi::NextNumber("catatan gigi_t", "nomor", "OD-").toStdString(), "OD-1");

    // CASE without ELSE gives null for rows 42 to 45, so nomor counts 41 values and yields 42,
    // while norec counts all 45 and yields 46.
    database.execute("INSERT INTO \"catatan gigi_t\" (norec, nomor) "
                     "SELECT 'r' || n, CASE WHEN n <= 41 THEN 'n' || n END FROM generate_series(1, 45) AS n");
    EXPECT_EQ(Koneksi::NextNumber("catatan gigi_t", "nomor", "OD-").toStdString(), "OD-42");
    EXPECT_EQ(Koneksi::NextNumber("catatan gigi_t", "norec", "").toStdString(), "46");
    // The double quote in this name would end a quoted identifier early, so the call has to fail.
    EXPECT_THROW(Koneksi::NextNumber("catatan gigi_t\" ; DROP TABLE pegawai_m; --", "nomor", ""), Failure);
}

} // namespace
