/*
 * Checks the keys of frmRemun::endpoint() through the helpers in KeyTableQuery. A query is built
 * with a chosen number of pairs, answered by the endpoint, and the recorded calls are compared
 * with the member and value positions expected for the key. The other tests cover unknown keys,
 * the empty query, and one query with realistic values.
 */
#include "modules/remun/frmRemun.h"
#include "tests/support/KeyTableQuery.h"

#include <gtest/gtest.h>

using KeyTableQuery::callOf;
using KeyTableQuery::queryOf;

namespace {

// Fills calls with what this one query called. Callers reuse the same list for several queries and
// still expect a single entry or none.
std::string remunAnswerOf(const QString &query, QStringList &calls)
{
    return KeyTableQuery::answerOf(frmRemun::endpoint(), query, calls);
}

using KeyTableQuery::status;

} // namespace

TEST(frmRemun, EveryKeyCallsItsMemberWithItsValuesByPositionAndAnswersItsStatusWithoutAuthor)
{
    // Positions count from 0, the key's own value. Two of the six members start at 1, so whatever
    // follows their key's "=" is not passed on.
    const struct {
        const char *key;
        const char *member;
        QList<int> positions;
        const char *status;
    } cases[] = {
        {"cetak-laporan-remunerasi", "frmLaporanRemunerasi.CetakLaporan", {1, 2, 3, 4, 5},
         "Cetak Laporan Remunerasi!!"},
        {"cetak-laporan-detail-remunerasi", "frmLaporanDetailRemunerasi.CetakLaporan", {0, 1, 2, 3, 4, 5, 6},
         "Cetak Laporan Detail Remunerasi!!"},
        {"cetak-laporan-rekap-remunerasi", "frmLaporanRekapRemunerasi.CetakLaporan", {0, 1, 2, 3, 4, 5},
         "Cetak Laporan Rekap Remunerasi!!"},
        {"cetak-laporan-detail-remunerasi-dokter", "frmLaporanDetailRemunerasi.CetakLaporanDetailDokter",
         {0, 1, 2, 3, 4, 5, 6, 7}, "Cetak Laporan Detail Remunerasi Dokter!!"},
        {"cetak-laporan-detail-remunerasi-paramedis", "frmLaporanDetailRemunerasi.CetakLaporanDetailParamedis",
         {0, 1, 2, 3, 4, 5, 6}, "Cetak Laporan Detail Remunerasi Paramedis!!"},
        {"cetak-laporan-remunerasi-pegawai", "frmLaporanDaftarRemunerasiPegawai.CetakLaporan",
         {1, 2, 3, 4, 5, 6, 7, 8, 9}, "Cetak Laporan Remunerasi!!"},
    };
    // positions.last() also serves as a pair count. For {1, 2, 3, 4, 5} it asks for five pairs,
    // which fill positions 0 to 4 and leave out just the needed 5; one pair more brings position 5
    // back, but without "=".
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        QStringList calls;
        // Eleven pairs, and a twelfth that changes nothing.
        for (const int count : {11, 12}) {
            EXPECT_EQ(remunAnswerOf(queryOf(c.key, count), calls), status(c.status));
            EXPECT_EQ(calls, QStringList{callOf(c.member, c.positions)});
        }

        // Without the member's last value nothing is called; the status is the same.
        EXPECT_EQ(remunAnswerOf(queryOf(c.key, c.positions.last()), calls), status(c.status));
        // The status alone would not reveal a wrong call, because it is the same with and without
        // one.
        EXPECT_TRUE(calls.isEmpty()) << calls.join(u' ').toStdString();
        // A last pair without "=" has no value either.
        EXPECT_EQ(remunAnswerOf(queryOf(c.key, c.positions.last() + 1, c.positions.last()), calls), status(c.status));
        EXPECT_TRUE(calls.isEmpty()) << calls.join(u' ').toStdString();
    }
}

TEST(frmRemun, AnyOtherKeyAnswersErrorAndAnEmptyQueryNothing)
{
    // Matching is exact, in case and in trailing spaces. "cek-konek" is an unknown key for this
    // endpoint.
    for (const char *key : {"cek-konek", "Cetak-laporan-remunerasi", "cetak-laporan-remunerasi ", "cetak-remun"}) {
        SCOPED_TRACE(key);
        QStringList calls;
        EXPECT_EQ(remunAnswerOf(queryOf(key, 11), calls), status("Error"));
        EXPECT_TRUE(calls.isEmpty());
    }
    QStringList calls;
    // An empty query has no key to look up, so it gets an empty body and not the "Error" status.
    EXPECT_EQ(remunAnswerOf(QString(), calls), "");
    EXPECT_TRUE(calls.isEmpty());
}

TEST(frmRemun, TheRecapTakesItsPrintedByNameFromTheKeysOwnValue)
{
    QStringList calls;
    const QString query = QStringLiteral(
        "cetak-laporan-rekap-remunerasi=Dewi Lestari&x=2024-03-01&y=2024-03-31&z=&s=true&view=false");
    // The names x, y, z and s play no part. "z=" gives an empty value that still counts as
    // present, so the member is called and the empty text appears between two bars.
    EXPECT_EQ(remunAnswerOf(query, calls), status("Cetak Laporan Rekap Remunerasi!!"));
    EXPECT_EQ(calls, QStringList{QStringLiteral(
                         "frmLaporanRekapRemunerasi.CetakLaporan(Dewi Lestari|2024-03-01|2024-03-31||true|false)")});
}
