// The registration endpoint's period lists, asked over HTTP.
#include "tests/support/DocumentTest.h"

#include <QDate>
#include <QRegularExpression>

namespace {

// One patient with one registration on 1 March 2024 at 08:00, inside the period the test asks for.
// Inserts without a column list fill the columns in table order, so they depend on the order in
// the schema.
const char *const RegistrationListsFixture = R"(
INSERT INTO pegawai_m (id, namalengkap) VALUES (5, 'Dewi Lestari');
INSERT INTO jeniskelamin_m VALUES (1, 'Laki-laki', 'L');
INSERT INTO pasien_m VALUES (1, 'RM-0001', 'AHMAD', 1, '1980-03-02');
INSERT INTO departemen_m VALUES (18, 'Rawat Jalan');
INSERT INTO ruangan_m VALUES (31, 'Poli Dalam', 18);
INSERT INTO kelompokpasien_m VALUES (1, 'Umum');
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi, objectruanganlastfk, objectkelompokpasienlastfk)
  VALUES ('pd1', 'REG-A', 1, '2024-03-01 08:00', 31, 1);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, tglregistrasi)
  VALUES ('apd1', 'pd1', 31, '2024-03-01 08:00');
)";

class RegistrationLists : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(QString::fromUtf8(RegistrationListsFixture));
        // These are the printer keys of the test's cases; a case with another key needs it added
        // here.
        for (const char *key : {"PasienDaftar", "Sensus", "SensusBPJS"})
            usePrinterFolder(QString::fromLatin1(key));
        DocumentTest::SetUp();
    }
};

} // namespace

TEST_F(RegistrationLists, EachListKeyPrintsItsListOnItsPrinter)
{
    // The request ends at 23:59. The census prints that minute as it stands, and (?!:) rejects
    // 23:59:59, which would otherwise match too. The other two print the day's last second.
    const struct {
        const char *key, *printerKey;
        bool printsDatabaseAge; // the insured-patient census lists no age
        // The census chooses its rows to the minute, the others by whole days.
        const char *period;
    } cases[] = {{"cetak-pasiendaftar", "PasienDaftar", false, "01/03/2024 00:00:00\\s+s/d\\s+01/03/2024 23:59:59"},
                 {"cetak-sensus", "Sensus", true, "01/03/2024 00:00\\s+s/d\\s+01/03/2024 23:59(?!:)"},
                 {"cetak-sensusbpjs", "SensusBPJS", false, "01/03/2024 00:00:00\\s+s/d\\s+01/03/2024 23:59:59"}};
    for (const auto &row : cases) {
        SCOPED_TRACE(row.key);
        // The case's key is itself the parameter that picks the list. The start is sent without a
        // time and is expected in print as 00:00; the plus sign in the end stands for a space.
        const QByteArray answer = request("/printvb/Pendaftaran?" + QByteArray(row.key)
                                          + "=1&tglAwal=2024-03-01&tglAkhir=2024-03-01+23:59&r=&d=&k=&p=5&view=false");
        // Only the opening of the answer is checked, so the wording of the status may differ from
        // list to list.
        EXPECT_TRUE(answer.startsWith(R"({"Status":")")) << answer.constData();
        const QStringList printed = printedTexts(QString::fromLatin1(row.printerKey));
        // Stops the test here because first() needs a list that is not empty. Each case has a
        // printer of its own, so the count holds no earlier case's document.
        ASSERT_EQ(printed.size(), 1) << program.output().toStdString();
        EXPECT_TRUE(printed.first().contains(QStringLiteral("AHMAD")));
        EXPECT_TRUE(printed.first().contains(QStringLiteral("SEMUA TIPE PASIEN")));
        EXPECT_TRUE(printed.first().contains(QRegularExpression(QString::fromLatin1(row.period))))
            << printed.first().toStdString();
        if (row.printsDatabaseAge) {
            // The age as every document writes it, not the database's English interval.
            const QDate born(1980, 3, 2);
            // The comparison counts as 1 while this year's birthday is still ahead. On 10 February
            // 2025 the age is 45 - 1 = 44, and from 2 March it is 45.
            const int years = QDate::currentDate().year() - born.year()
                              - (QDate::currentDate() < born.addYears(QDate::currentDate().year() - born.year()));
            // Months and days are left open, since they change with the day the test runs.
            const QRegularExpression age(QStringLiteral("\\b%1 thn \\d+ bln \\d+ hari\\b").arg(years));
            EXPECT_TRUE(printed.first().contains(age)) << printed.first().toStdString();
            EXPECT_FALSE(printed.first().contains(QStringLiteral("years")));
        }
    }
}
