/*
 * Sends queries to the frmIpsrs endpoint and checks two results for each: the JSON status it
 * answers and the print calls it makes. One table holds the query, the expected answer and the
 * expected calls, and a single loop runs through it. For a known key the status does not depend on
 * the values, while the print call needs ten of them after the key's own pair, so the two are
 * compared separately.
 */
#include "modules/ipsrs/frmIpsrs.h"
#include "tests/support/KeyTableQuery.h"

#include <gtest/gtest.h>

using KeyTableQuery::answerOf;
using KeyTableQuery::callOf;
using KeyTableQuery::queryOf;
using KeyTableQuery::status;

namespace {

const char *const IpsrsPrinting = R"({"Status":"Cetak Laporan Permohonan Perbaikan","by":"ir@norwik"})";
// This key has a status of its own but calls nothing, even when all ten values are present.
const char *const Simrs = R"({"Status":"Cetak Laporan Permohonan Perbaikan SIMRS","by":"ir@norwik"})";
const char *const Member = "frmIpsrsPermohonanPerbaikan.Cetak";
// Places of the values that are passed on; value 0 belongs to the key's own pair and is left out.
const QList<int> TenValues = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

} // namespace

TEST(frmIpsrs, AnswersEachKeyAndCallsTheRepairRequestWithItsTenValuesOnly)
{
    // In the row with mixed names, "norec=PL=1" passes PL and "a=" passes an empty argument, so an
    // empty value still counts as present.
    const struct {
        QString query;
        std::string answer;
        QStringList calls;
    } cases[] = {
        {queryOf("cetak-permohonan-perbaikan", 11), IpsrsPrinting, {callOf(Member, TenValues)}},
        // Pairs after pair 10 play no part.
        {queryOf("cetak-permohonan-perbaikan", 14), IpsrsPrinting, {callOf(Member, TenValues)}},
        // Nine values, or the tenth without "=": nothing is printed, the answer is the same.
        {queryOf("cetak-permohonan-perbaikan", 10), IpsrsPrinting, {}},
        {queryOf("cetak-permohonan-perbaikan", 11, 10), IpsrsPrinting, {}},
        {queryOf("cetak-permohonan-perbaikan", 11, 3), IpsrsPrinting, {}},
        {QStringLiteral("cetak-permohonan-perbaikan"), IpsrsPrinting, {}},
        // The names of the pairs are never read, only their places; a value ends at the next "=".
        {QStringLiteral("cetak-permohonan-perbaikan=x&norec=PL=1&a=&b=Ka+Bid&c=3&d=4&e=5&f=6&g=7&view=false&user=ani"),
         IpsrsPrinting, {QStringLiteral("frmIpsrsPermohonanPerbaikan.Cetak(PL||Ka+Bid|3|4|5|6|7|false|ani)")}},
        {queryOf("cetak-permohonan-perbaikan-simrs", 11), Simrs, {}},
        {QStringLiteral("cek-konek"), status("Ok!!"), {}},
        {queryOf("cek-konek", 4), status("Ok!!"), {}},
        {QStringLiteral("Cek-Konek"), status("Error"), {}},
        {queryOf("Cetak-Permohonan-Perbaikan", 11), status("Error"), {}},
        {queryOf("cetak-lain", 11), status("Error"), {}},
        {QString(), "", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.query.toStdString());
        QStringList calls;
        EXPECT_EQ(answerOf(frmIpsrs::endpoint(), c.query, calls), c.answer);
        EXPECT_EQ(calls, c.calls);
    }
}
