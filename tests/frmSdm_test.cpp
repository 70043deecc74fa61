#include "modules/sdm/frmSdm.h"
#include "tests/support/KeyTableQuery.h"

#include <gtest/gtest.h>

namespace {

const char *const SdmPrinting = R"({"Status":"Sedang Dicetak!!","by":"ir@norwik"})";
const char *const SdmError = R"({"Status":"Error"})";
const char *const Connected = R"({"Status":"Ok!!"})";

std::string sdmAnswerOf(const QString &query, QStringList &calls)
{
    return KeyTableQuery::answerOf(frmSdm::endpoint(), query, calls);
}

// The print keys in the order they are compared, each with the window whose Cetak it calls.
const struct {
    const char *key;
    const char *member;
} PrintKeys[] = {
    {"cetak-undangan-pelatihan", "frmUndanganPesertaPelatihan.Cetak"},
    {"cetak-evaluasi-narasumber", "frmEvaluasiNarasumber.Cetak"},
    {"cetak-surat-tugas", "frmSuratTugas.Cetak"},
    {"cetak-permohonan-narasumber", "frmSuratPermohonanNarasumber.Cetak"},
    {"cetak-permohonan-mc", "frmSurafrmSuratPermohonanDokumentasitPermohonanNarasumber.Cetak"},
    {"cetak-evaluasi-penyelenggara", "frmEvaluasiPenyelenggara.Cetak"},
};

} // namespace

TEST(frmSdm, ComparesTheConnectionCheckAndThenThePrintKeysInTheirOrder)
{
    QStringList expected{QStringLiteral("cek-konek")};
    for (const auto &row : PrintKeys)
        expected << QString::fromLatin1(row.key);
    QStringList keys;
    for (const EndpointDispatcher::Row &row : frmSdm::endpoint().rows())
        keys << row.key;
    EXPECT_EQ(keys, expected);
}

TEST(frmSdm, EveryPrintKeyCallsItsWindowWithTheViewAndThePlanNumberAndAnswersWithTheAuthor)
{
    const struct {
        const char *query;
        const char *values; // view|noPlanning, or nullptr for no call
    } cases[] = {
        {"=false&noPlanning=PL-2025-001", "false|PL-2025-001"},
        // Pairs after the plan number are ignored, whatever they hold.
        {"=true&noPlanning=PL-7&a=1&b&c=3=4&d=5&e=6", "true|PL-7"},
        // The name of pair 1 is never read; an empty view value is a value.
        {"=&x=PL-8", "|PL-8"},
        // A plan number is cut at the next "=".
        {"=false&noPlanning=PL=9", "false|PL"},
        // No pair 1, or pair 1 without "=": nothing is called, the answer is the same.
        {"=false", nullptr},
        {"=false&PL-10", nullptr},
        // Pair 0 without "=": no view value.
        {"&noPlanning=PL-11", nullptr},
    };
    for (const auto &row : PrintKeys) {
        for (const auto &c : cases) {
            const QString query = QString::fromLatin1(row.key) + QString::fromUtf8(c.query);
            SCOPED_TRACE(query.toStdString());
            QStringList calls;
            EXPECT_EQ(sdmAnswerOf(query, calls), SdmPrinting);
            const QStringList expected = c.values ? QStringList{QString::fromLatin1(row.member) + u'(' +
                                                                 QString::fromUtf8(c.values) + u')'}
                                                  : QStringList{};
            EXPECT_EQ(calls, expected);
        }
    }
}

TEST(frmSdm, TheConnectionCheckAndAnyOtherKeyCallNothingAndAnswerWithoutAuthor)
{
    const struct {
        const char *query;
        const char *answer;
    } cases[] = {
        {"cek-konek", Connected},
        {"cek-konek=1&noPlanning=PL-1&c=3", Connected},
        {"Cetak-surat-tugas=false&noPlanning=PL-1", SdmError},
        {"cetak-surat-tugas =false&noPlanning=PL-1", SdmError},
        {"cetak-laporan-remunerasi=false&noPlanning=PL-1", SdmError},
        {"", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.query);
        QStringList calls;
        EXPECT_EQ(sdmAnswerOf(QString::fromUtf8(c.query), calls), c.answer);
        EXPECT_TRUE(calls.isEmpty()) << calls.join(u' ').toStdString();
    }
}
