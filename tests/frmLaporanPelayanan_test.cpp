/*
 * Checks that the frmLaporanPelayanan endpoint picks the right report member for each key, passes
 * the right values and answers the right status. The helpers build a query of numbered values and
 * the call text expected from it, so a swapped or missing value can be seen in the comparison. The
 * first test runs a table of keys both with enough values and with one too few. The others cover
 * the recap that is chosen by a department value, and the exact reading of keys and values.
 */
#include "modules/laporanpelayanan/frmLaporanPelayanan.h"
#include "tests/support/KeyTableQuery.h"

#include <gtest/gtest.h>

namespace {

// Builds a new endpoint for each query; the answer is returned and the calls come back through the
// list.
std::string pelayananAnswerOf(const QString &query, QStringList &calls)
{
    return KeyTableQuery::answerOf(frmLaporanPelayanan::endpoint(), query, calls);
}

using KeyTableQuery::status;

// Eleven pairs: the key with value "v0", then "v1" to "v10"; each later name is ignored.
QString pelayananQueryOf(const QString &key)
{
    // The key's own pair is position 0, which is why the numbered pairs start at 1. For key K the
    // query is K=v0&n1=v1 and so on up to n10=v10.
    QString query = key + QStringLiteral("=v0");
    for (int n = 1; n <= 10; ++n)
        query += QStringLiteral("&n%1=v%1").arg(n);
    return query;
}

// Writes the call as the recorder does: the member, then the values in brackets with a bar between
// them. Positions {1, 2, 3} become "(v1|v2|v3)".
QString pelayananCallOf(const char *member, const QList<int> &positions)
{
    QStringList values;
    for (int position : positions)
        values << QStringLiteral("v%1").arg(position);
    return QString::fromLatin1(member) + u'(' + values.join(u'|') + u')';
}

} // namespace

TEST(frmLaporanPelayanan, EveryKeyCallsItsMemberWithItsValuesByPositionAndAnswersItsStatus)
{
    // Each of these five texts is shared by two or three rows, so the status alone does not tell
    // which report was chosen; the recorded call does.
    const char *const Volume = "Cetak Laporan Volume Kegiatan dan Pendapatan";
    const char *const PerKelas = "Cetak Laporan Volume Kegiatan dan Pendapatan Per Kelas";
    const char *const Layanan = "Cetak Laporan Rekap Layanan";
    const char *const Pemeriksaan = "Cetak Laporan Rekap Pemeriksaan";
    const char *const Ruangan = "Cetak Laporan Rekap Pendapatan Ruangan";
    const struct {
        const char *key;
        const char *member;
        // Places of the values the member receives, with 0 for the key's own value. The list must
        // not be empty and must end with its highest place, because the shorter query below is
        // built from the last entry.
        QList<int> positions;
        const char *status;
    } cases[] = {
        {"cetak-BukuRegisterPelayanan", "frmCRCetakBukuRegisterPelayanan.CetakBukuRegisterPelayanan",
         {1, 2, 3, 4, 5, 6, 7, 8}, "Cetak Buku Register Pelayanan!!"},
        {"cetak-LaporanPendapatanPoli", "frmCRCetakLaporanPendapatanPoli.CetakLaporanPendapatanPoli",
         {1, 2, 3, 4, 5, 6, 7, 8}, "Cetak Laporan Pendapatan Poli"},
        {"cetak-RekapLaporanPendapatanPoli", "frmCRCetakRekapLaporanPendapatanPoli.CetakLaporanPendapatanPoli",
         {1, 2, 3, 4, 5, 6, 7, 8}, "Cetak Rekap Laporan Pendapatan Poli"},
        {"cetak-LaporanPendapatanInap", "frmLaporanPendapatanInap.CetakLaporanPendapatan", {0, 1, 2, 3, 4, 5, 6, 7},
         Volume},
        {"cetak-LaporanPendapatan-perkelas", "frmCrRincianPendapatanHarianPerKelas.CetakLaporanPendapatan",
         {0, 1, 2, 3, 4, 5, 6, 7, 8}, PerKelas},
        {"cetak-LaporanRekapPendapataninap", "frmCrRekapPendapatanInap.CetakLaporanPendapatan",
         {0, 1, 2, 3, 4, 5, 6}, PerKelas},
        {"cetak-detaillayanan", "frmCetakDetailLayananDokter.CetakDetailLayanan", {0, 1, 2, 3, 4, 5, 6, 7, 8},
         Layanan},
        {"cetak-rekaplayanan", "frmCetakRekapLayananDokter.CetakRekapLayanan", {0, 1, 2, 3, 4, 5, 6, 7, 8}, Layanan},
        {"cetak-rekapJasaMedisRI", "frmLaporanJasaMedisRI.CetakLaporan", {1, 2, 3, 4, 5}, "Cetak Laporan Jasa Medis"},
        {"cetak-rekapLaboratorium", "frmCrRekapHarianPemeriksaanLaborat.Cetak", {1, 2, 3, 4, 5, 6, 7}, Pemeriksaan},
        // Value 2 is no number: the clinics' recap.
        {"cetak-rekapPemeriksaan", "frmCrRekapHarianPemeriksaan.Cetak", {0, 1, 2, 3, 4}, Pemeriksaan},
        {"cetak-rekapPendapatanObat", "frmCrRekapHarianPemeriksaan.cetakobat", {0, 1, 2, 3}, "Cetak Pendapatan Obat"},
        {"cetak-LaporanPendapatanksm", "frmLaporanPendapatanInapKsm.CetakLaporanPendapatan",
         {0, 1, 2, 3, 4, 5, 6, 7, 8}, Volume},
        {"cetak-LaporanReservasiOnline", "frmLaporanReservasiOnline.CetakLaporanPendapatan", {1, 2, 3, 4, 5},
         "Cetak Laporan Reservasi Online"},
        {"cetak-LaporanPendapatanInapPerKelas", "frmLaporanPendapatanInapPerKelas.CetakLaporanPendapatan",
         {0, 1, 2, 3, 4, 5, 6, 7, 8}, Volume},
        {"cetak-pendapatanruangan", "frmCetakRekapPendapatanRuangan.CetakRekapPendapatanRuangan",
         {0, 1, 2, 3, 4, 5, 6}, Ruangan},
        {"cetak-detailpendapatanruangan", "frmCetakDetailPendapatanRuangan.CetakDetailPendapatanRuangan",
         {0, 1, 2, 3, 4, 5, 6}, Ruangan},
        {"cetak-sensusharianranap", "frmLaporanSensusHarian.Cetak", {0, 1, 2, 3, 4},
         "Cetak Laporan Sensus Harian Rawat Inap"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        QStringList calls;
        EXPECT_EQ(pelayananAnswerOf(pelayananQueryOf(QString::fromLatin1(c.key)), calls), status(c.status));
        // Exactly one call is expected, although the query holds more values than the members
        // take.
        EXPECT_EQ(calls, QStringList{pelayananCallOf(c.member, c.positions)});

        // Without the member's last value nothing is called; the status is answered all the same.
        QString shorter = QString::fromLatin1(c.key) + QStringLiteral("=v0");
        // Stops one place before the last needed value. With positions 1 to 8 the query ends at
        // v7; with positions 0 to 7 it ends at v6.
        for (int n = 1; n < c.positions.last(); ++n)
            shorter += QStringLiteral("&n=v%1").arg(n);
        EXPECT_EQ(pelayananAnswerOf(shorter, calls), status(c.status));
        // The list still held the call of the first query, so this check relies on answerOf
        // filling it anew rather than adding to it.
        EXPECT_TRUE(calls.isEmpty()) << calls.join(u' ').toStdString();
    }
}

// The department is value 2. 18 and 16 each lead to a member of their own, and another number,
// including 0, gives neither call nor answer. A value that is no number, or an empty one, falls
// back to the same member as 18.
TEST(frmLaporanPelayanan, TheExaminationRecapIsChosenByTheDepartmentValue)
{
    const char *const Pemeriksaan = R"({"Status":"Cetak Laporan Rekap Pemeriksaan"})";
    const struct {
        const char *department;
        // A null member marks a department for which no call may be made.
        const char *member;
        const char *answer;
    } cases[] = {
        {"&d=18", "frmCrRekapHarianPemeriksaan.Cetak", Pemeriksaan},
        {"&d=16", "frmCrRekapHarianPemeriksaan.cetakinap", Pemeriksaan},
        {"&d= 16 ", "frmCrRekapHarianPemeriksaan.cetakinap", Pemeriksaan},
        {"&d=17", nullptr, ""},
        {"&d=0", nullptr, ""},
        {"&d=", "frmCrRekapHarianPemeriksaan.Cetak", Pemeriksaan},
        {"&d=x", "frmCrRekapHarianPemeriksaan.Cetak", Pemeriksaan},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.department);
        const QString department = QString::fromLatin1(c.department);
        QStringList calls;
        EXPECT_EQ(pelayananAnswerOf(QStringLiteral("cetak-rekapPemeriksaan=K1&t=2024-03-01") + department
                               + QStringLiteral("&n=Dewi&v=false"),
                           calls),
                  c.answer);
        // Cuts off the three characters "&d=" and keeps the rest as written. For "&d= 16 " that is
        // " 16 " with its spaces, which is how the member must receive it, even though the choice
        // treats it as 16.
        const QString value = department.mid(3);
        const QStringList expected = c.member ? QStringList{QString::fromLatin1(c.member) + QStringLiteral("(K1|2024-03-01|")
                                                            + value + QStringLiteral("|Dewi|false)")}
                                              : QStringList{};
        EXPECT_EQ(calls, expected);
    }

    // Without value 2 the clinics' recap cannot be called; its status is answered.
    QStringList calls;
    // Only values 0 and 1 are given. An absent department still answers the status, unlike 17 or
    // 0, which answer nothing.
    EXPECT_EQ(pelayananAnswerOf(QStringLiteral("cetak-rekapPemeriksaan=K1&t=2024-03-01"), calls), Pemeriksaan);
    EXPECT_TRUE(calls.isEmpty());
}

TEST(frmLaporanPelayanan, KeysAreComparedExactlyAndValuesEndAtTheirNextEqualsSign)
{
    const std::string Error = R"({"Status":"Error"})";
    // The first two rows are unknown keys, one of them differing from a real key only in case. In
    // the clinic report "a=2024-03-01=x" passes 2024-03-01, and the empty values d, e and f keep
    // their places as empty arguments, so the later values do not move up.
    const struct {
        const char *query;
        std::string answer;
        QStringList calls;
    } cases[] = {
        {"cetak-laporanpendapatanpoli=1&a=1&b=2&c=3&d=4&e=5&f=6&g=7&h=8", Error, {}},
        {"cek-konek=1", Error, {}},
        {"", "", {}},
        // Only what stands before a second "=" is the value.
        {"cetak-LaporanPendapatanPoli=1&a=2024-03-01=x&b=2024-03-31&c=18&d=&e=&f=&g=5&h=false",
         status("Cetak Laporan Pendapatan Poli"),
         {"frmCRCetakLaporanPendapatanPoli.CetakLaporanPendapatanPoli(2024-03-01|2024-03-31|18||||5|false)"}},
        // The recap takes the same values in the same order; the eighth is the view.
        {"cetak-RekapLaporanPendapatanPoli=1&a=A&b=B&c=C&d=D&e=E&f=F&g=G&h=H",
         status("Cetak Rekap Laporan Pendapatan Poli"),
         {"frmCRCetakRekapLaporanPendapatanPoli.CetakLaporanPendapatanPoli(A|B|C|D|E|F|G|H)"}},
        // The register takes the room before the department.
        {"cetak-BukuRegisterPelayanan=1&a=A&b=B&r=31&d=18&e=E&f=F&g=G&h=H", status("Cetak Buku Register Pelayanan!!"),
         {"frmCRCetakBukuRegisterPelayanan.CetakBukuRegisterPelayanan(A|B|31|18|E|F|G|H)"}},
        {"cetak-rekapRadiologi", status("Cetak Laporan Rekap Pemeriksaan"), {}},
        // A key pair without "=" is still the key; it has no value 0 to pass.
        {"cetak-rekapPendapatanObat&t=2024-03-01&n=Dewi&v=false", status("Cetak Pendapatan Obat"), {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.query);
        QStringList calls;
        EXPECT_EQ(pelayananAnswerOf(QString::fromLatin1(c.query), calls), c.answer);
        // Compares whole lists, so a row with no expected calls also fails if the endpoint calls
        // anything.
        EXPECT_EQ(calls, c.calls);
    }
}
