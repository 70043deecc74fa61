/*
 * Checks how the accounting endpoint turns a query into the report member it calls and the status
 * it answers. The tests build a query with akuntansiQueryOf, send it through answerOf and compare
 * the recorded calls with the text from akuntansiCallOf. Those two helpers share the same fixed
 * values, so a value changed in one must be changed in the other. The department, value 3 when the
 * key's own value counts as 0, decides between outpatient and inpatient members.
 */
#include "modules/akuntansi/frmAkuntansi.h"
#include "tests/support/KeyTableQuery.h"

#include <gtest/gtest.h>

namespace {

// Afterwards calls holds the calls of this query alone: the tests pass the same list again and
// still expect one entry, or none.
std::string answerOf(const QString &query, QStringList &calls)
{
    return KeyTableQuery::answerOf(frmAkuntansi::endpoint(), query, calls);
}

using KeyTableQuery::status;

const char *const Journal = R"({"Status":"Cetak Jurnal"})";

// key=K&a=2024-03-08&b=2024-03-08+23:59:59&c=<department>&d=35&e=Dewi&f=false: the seven
// values, every name but the key's own an ignored one.
QString akuntansiQueryOf(const QString &key, const QString &department)
{
    // The plus sign in the second date stays a plus, because the query goes to the endpoint
    // without URL decoding; the expected call carries it unchanged.
    return key + QStringLiteral("=K&a=2024-03-08&b=2024-03-08+23:59:59&c=") + department
           + QStringLiteral("&d=35&e=Dewi&f=false");
}

// Writes a call as the recorder does: the member, then the values in query order, without their
// names and separated by bars.
QString akuntansiCallOf(const char *member, const QString &department)
{
    return QString::fromLatin1(member) + QStringLiteral("(K|2024-03-08|2024-03-08+23:59:59|") + department
           + QStringLiteral("|35|Dewi|false)");
}

} // namespace

// The department "Rawat" is not a number. Keys that choose between two members then take the
// outpatient one, while the two administration keys take their inpatient one.
TEST(frmAkuntansi, EveryKeyCallsItsMemberWithTheSevenValuesAndAnswersWithoutAuthor)
{
    const struct {
        const char *key;
        const char *member;
        const char *answer;
    } cases[] = {
        {"cetak-jurnal", "frmLaporanJurnalHarian.CetakLaporanJurnal", Journal},
        {"cetak-jurnal-detail", "frmLaporanJurnalDetail.CetakLaporanJurnal", Journal},
        {"cetak-jurnal-penjamin", "frmLaporanJurnalPenjamin.CetakLaporanJurnal", Journal},
        {"cetak-jurnal-balik", "frmLaporanJurnalBalik.CetakLaporanJurnalBalik", Journal},
        {"cetak-jurnal-balik-detail", "frmLaporanJurnalBalikDetail.CetakLaporanJurnalBalikDetail", Journal},
        // Value 3 is no number: the administration keys call their inpatient member.
        {"cetak-jurnal-administrasi", "frmLaporanJurnaAdmin.CetakLaporanJurnalInap", Journal},
        {"cetak-jurnal-administrasi-detail", "frmLaporanJurnalAdminDetail.CetakLaporanJurnalInap", Journal},
        {"cetak-jurnal-rev", "frmLaporanJurnalRev.CetakLaporanJurnal", Journal},
        {"cetak-jurnal-detail-rev", "frmLaporanJurnalDetailRev.CetakLaporanJurnal", Journal},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        const QString key = QString::fromLatin1(c.key);
        QStringList calls;
        EXPECT_EQ(answerOf(akuntansiQueryOf(key, QStringLiteral("Rawat")), calls), c.answer);
        EXPECT_EQ(calls, QStringList{akuntansiCallOf(c.member, QStringLiteral("Rawat"))});

        // An eighth pair changes nothing; without value 6 nothing is called, the status is the same.
        EXPECT_EQ(answerOf(akuntansiQueryOf(key, QStringLiteral("Rawat")) + QStringLiteral("&g=8"), calls), c.answer);
        EXPECT_EQ(calls, QStringList{akuntansiCallOf(c.member, QStringLiteral("Rawat"))});
        // This query ends at value 5, e=Dewi. A member needs values 0 to 6, so it is not called,
        // yet the status still reports a journal.
        EXPECT_EQ(answerOf(key + QStringLiteral("=K&a=1&b=2&c=Rawat&d=35&e=Dewi"), calls), c.answer);
        EXPECT_TRUE(calls.isEmpty()) << calls.join(u' ').toStdString();
    }
}

// The choice changes the member for all four keys, but the status for cetak-jurnal-balik alone.
TEST(frmAkuntansi, TheDepartmentValueChoosesTheInpatientMemberAndItsStatus)
{
    const char *const Inap = R"({"Status":"Cetak Jurnal Inap"})";
    const struct {
        const char *key;
        const char *outpatient;
        const char *inpatient;
        const char *inpatientAnswer;
    } journals[] = {
        {"cetak-jurnal", "frmLaporanJurnalHarian.CetakLaporanJurnal", "frmLaporanJurnalHarian.CetakLaporanJurnalInap",
         Journal},
        {"cetak-jurnal-detail", "frmLaporanJurnalDetail.CetakLaporanJurnal",
         "frmLaporanJurnalDetail.CetakLaporanJurnalInap", Journal},
        {"cetak-jurnal-balik", "frmLaporanJurnalBalik.CetakLaporanJurnalBalik",
         "frmLaporanJurnalBalik.CetakLaporanJurnalBalikInap", Inap},
        {"cetak-jurnal-balik-detail", "frmLaporanJurnalBalikDetail.CetakLaporanJurnalBalikDetail",
         "frmLaporanJurnalBalikDetail.CetakLaporanJurnalBalikDetailInap", Journal},
    };
    // The department is compared as a number, not as text: "016" and " 16 " both count as 16.
    // "x16", "1 6" and an empty value are no numbers and lead to the outpatient member.
    const struct {
        const char *department;
        bool inpatient;
    } departments[] = {
        {"16", true}, {"016", true}, {"+16+", true}, {"18", false},
        {"35", false}, {"", false},  {"x16", false}, {"1+6", false},
    };
    for (const auto &journal : journals) {
        for (const auto &d : departments) {
            SCOPED_TRACE(std::string(journal.key) + " department [" + d.department + "]");
            // The router has turned the web application's "+" into a blank.
            const QString value = QString::fromLatin1(d.department).replace(u'+', u' ');
            QStringList calls;
            EXPECT_EQ(answerOf(akuntansiQueryOf(QString::fromLatin1(journal.key), value), calls),
                      d.inpatient ? journal.inpatientAnswer : Journal);
            // The member gets the department as it was sent, blanks and leading zero included, not
            // the number read from it.
            EXPECT_EQ(calls, QStringList{akuntansiCallOf(d.inpatient ? journal.inpatient : journal.outpatient, value)});
        }
    }
}

// Here a value that is no number counts as inpatient, the reverse of the other journals, and a
// number other than 16 leaves even the body empty.
TEST(frmAkuntansi, TheAdministrationKeysServeInpatientCareAlone)
{
    const struct {
        const char *department;
        bool called;
        const char *answer;
    } cases[] = {
        {"16", true, Journal}, {" 016 ", true, Journal}, {"", true, Journal}, {"Rawat", true, Journal},
        // Another number: nothing printed, nothing answered.
        {"18", false, ""}, {"35", false, ""},
    };
    const struct {
        const char *key;
        const char *member;
    } keys[] = {
        {"cetak-jurnal-administrasi", "frmLaporanJurnaAdmin.CetakLaporanJurnalInap"},
        {"cetak-jurnal-administrasi-detail", "frmLaporanJurnalAdminDetail.CetakLaporanJurnalInap"},
    };
    for (const auto &key : keys) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(key.key) + " department [" + c.department + "]");
            const QString department = QString::fromLatin1(c.department);
            QStringList calls;
            EXPECT_EQ(answerOf(akuntansiQueryOf(QString::fromLatin1(key.key), department), calls), c.answer);
            EXPECT_EQ(calls, c.called ? QStringList{akuntansiCallOf(key.member, department)} : QStringList{});
        }
        // No value 3: nothing to call, the status all the same.
        QStringList calls;
        // A missing value 3 differs from an empty one: c= in the table above still calls the
        // member, while this query, which stops at value 2, calls nothing.
        EXPECT_EQ(answerOf(QString::fromLatin1(key.key) + QStringLiteral("=K&a=1&b=2"), calls), Journal);
        EXPECT_TRUE(calls.isEmpty());
    }
}

// Keys are matched with their case, and a name that resembles a real key is not enough.
TEST(frmAkuntansi, OtherKeysAnswerErrorAndAnEmptyQueryNothing)
{
    for (const char *key : {"Cetak-jurnal", "cetak-Jurnal", "CETAK-JURNAL", "cek-konek", "cetak-jurnal-inap", ""}) {
        SCOPED_TRACE(key);
        QStringList calls;
        // The rest of the query is complete and its department valid, so the error can come from
        // the key alone.
        EXPECT_EQ(answerOf(akuntansiQueryOf(QString::fromLatin1(key), QStringLiteral("16")), calls), status("Error"));
        EXPECT_TRUE(calls.isEmpty());
    }
    QStringList calls;
    // With no pair at all there is no key to refuse, so the body is empty instead of the error
    // status.
    EXPECT_EQ(answerOf(QString(), calls), "");
}
