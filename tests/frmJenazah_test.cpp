#include "modules/jenazah/frmJenazah.h"
#include "tests/support/KeyTableQuery.h"

#include <gtest/gtest.h>

using KeyTableQuery::answerOf;
using KeyTableQuery::queryOf;
using KeyTableQuery::status;

namespace {

const char *const JenazahPrinting = R"({"Status":"Sedang Dicetak!!","by":"vx3"})";
const char *const Certificate = "cetak-surat-keterangan-meninggal";

} // namespace

TEST(frmJenazah, ShowsTheCertificateOfPairOneAndAnswersEveryDocumentKeyAlike)
{
    const struct {
        QString query;
        std::string answer;
        QStringList calls;
    } cases[] = {
        {queryOf(Certificate, 2), JenazahPrinting, {QStringLiteral("frmCetakDaftarPasienMeninggal.Cetak(v1)")}},
        {queryOf(Certificate, 7), JenazahPrinting, {QStringLiteral("frmCetakDaftarPasienMeninggal.Cetak(v1)")}},
        // Only the place of the value counts, not the name of its pair.
        {QStringLiteral("cetak-surat-keterangan-meninggal=&norm=2403150001"), JenazahPrinting,
         {QStringLiteral("frmCetakDaftarPasienMeninggal.Cetak(2403150001)")}},
        // No pair 1, or one without "=": nothing is shown, the answer is the same.
        {QString::fromLatin1(Certificate), JenazahPrinting, {}},
        {queryOf(Certificate, 2, 1), JenazahPrinting, {}},
        // The documents the system does not have.
        {queryOf("cetak-surat-serah-terima-jenazah", 5), JenazahPrinting, {}},
        {queryOf("cetak-surat-permohonan-tindakan-pada-jenazah", 5), JenazahPrinting, {}},
        {queryOf("cetak-daftar-jenazah", 5), JenazahPrinting, {}},
        {QStringLiteral("cetak-daftar-jenazah"), JenazahPrinting, {}},
        {QStringLiteral("cek-konek"), status("Ok!!"), {}},
        {queryOf("cek-konek", 3), status("Ok!!"), {}},
        // Any other key, also in another case, is not answered at all.
        {queryOf("Cetak-Surat-Keterangan-Meninggal", 2), "", {}},
        {QStringLiteral("Cek-Konek"), "", {}},
        {queryOf("cetak-lain", 2), "", {}},
        {QString(), "", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.query.toStdString());
        QStringList calls;
        EXPECT_EQ(answerOf(frmJenazah::endpoint(), c.query, calls), c.answer);
        EXPECT_EQ(calls, c.calls);
    }
}
