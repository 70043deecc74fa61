// The mortuary's death certificate, asked for over HTTP like the web application does; it
// is always a preview, which a program without a screen keeps as a PDF.
#include "tests/support/DocumentTest.h"

#include "text/DateWords.h"

#include <QDate>

namespace {

// A woman, a man without months in his age or an address, and a patient whose sex, record
// number, name and examining doctor are NULL.
const char *const DeathCertificateFixture = R"(
INSERT INTO v_profile (id, namalengkap, alamatlengkap, namakotakabupaten, kodepos, fixedphone, website, alamatemail)
VALUES (1, 'RSU Profil Lama', 'Jl. Merdeka No. 1 Kelurahan Sukamaju', 'Wenhaven', '61211', '(031) 555-0101',
        'www.rsud-wenhaven.go.id', 'info@rsud-wenhaven.go.id');
INSERT INTO v_daftarpasieninstalasijenazah (noregistrasi, nocm, namapasien, umurtahun, umurbulan, umurhari,
  jeniskelamin, alamatlengkap, tglmeninggal, dokterpemeriksa) VALUES
  ('2403150001', '00012345', 'SRI HANDAYANI', 67, 4, 12, 'P', 'Jl. Kenanga No. 5 RT 02 RW 03',
   '2024-03-15 04:10:09', 'dr. Hendra Gunawan'),
  ('2403150002', '00012346', 'YOHANES PURBA', 58, NULL, 3, 'L', NULL, '2024-08-01 21:45:00', 'dr. Ratna Wulandari'),
  ('2403150003', NULL, NULL, 1, 2, 3, NULL, 'Jl. Mawar', '2024-12-31 23:59:59', NULL);
)";

const char *const Answer = R"({"Status":"Sedang Dicetak!!","by":"vx3"})";

class DeathCertificate : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(QString::fromUtf8(DeathCertificateFixture));
        // The hospital as the installation names it on every letterhead; the profile row names another.
        setAppSetting(QStringLiteral("RumahSakit"), QStringLiteral("Nama"), QStringLiteral("RSUD Dr. Wenhaven"));
        setAppSetting(QStringLiteral("RumahSakit"), QStringLiteral("Alamat"), QStringLiteral("Jl. Rumah Sakit No. 33"));
        setAppSetting(QStringLiteral("RumahSakit"), QStringLiteral("Kota"), QStringLiteral("Wenhaven 61211"));
        DocumentTest::SetUp();
    }

    // The certificate shown for a registration on one line; empty when none was shown.
    QString show(const QByteArray &noregistrasi)
    {
        const QByteArray answer =
            request("/printvb/jenazah?cetak-surat-keterangan-meninggal=1&noregistrasi=" + noregistrasi);
        EXPECT_EQ(answer.toStdString(), Answer);
        const QStringList shown = previewTexts();
        if (shown.size() == shownBefore_)
            return {};
        shownBefore_ = shown.size();
        return oneLine(shown.last());
    }

private:
    qsizetype shownBefore_ = 0;
};

QString today()
{
    const QDate date = QDate::currentDate();
    return date.toString(QStringLiteral("dd ")) + MonthName(date) + date.toString(QStringLiteral(" yyyy"));
}

} // namespace

TEST_F(DeathCertificate, ShowsThePatientUnderTheHospitalsLetterheadDatedToday)
{
    const QString letter = show("2403150001");
    ASSERT_FALSE(letter.isEmpty()) << program.output().toStdString();
    const std::string text = letter.toStdString();
    for (const QString &shown :
         {QStringLiteral("RSUD Dr. Wenhaven Jl. Rumah Sakit No. 33, Wenhaven 61211"),
          QStringLiteral("SURAT KETERANGAN KEMATIAN"),
          QStringLiteral("Yang bertanda tangan di bawah ini, dokter rsud dr. wenhaven, menerangkan dengan sesungguhnya, "
                         "bahwa :"),
          QStringLiteral("No. Rekam Medis : 00012345"), QStringLiteral("Nama : SRI HANDAYANI"),
          QStringLiteral(" : 67 4 12"), QStringLiteral("Jenis Kelamin : Perempuan"), QStringLiteral("Pekerjaan : -"),
          QStringLiteral("Alamat : Jl. Kenanga No. 5 RT 02 RW 03"), QStringLiteral("Jam : 04 : 10 : 09"),
          QStringLiteral("Tanggal : 15 - Maret - 2024"), QStringLiteral("Dokter Pemeriksa : dr. Hendra Gunawan"),
          QStringLiteral("Wenhaven, ") + today(), QStringLiteral("Dokter rsud dr. wenhaven")})
        EXPECT_TRUE(letter.contains(shown)) << shown.toStdString() << "\n" << text;
    EXPECT_FALSE(letter.contains(QStringLiteral("Profil Lama"))) << text;
    EXPECT_FALSE(letter.contains(QStringLiteral("Merdeka"))) << text;
    EXPECT_FALSE(letter.contains(QStringLiteral("www.rsud-wenhaven.go.id"))) << text;
}

TEST_F(DeathCertificate, NullsPrintNothingAndTheAddressADash)
{
    const QString man = show("2403150002");
    ASSERT_FALSE(man.isEmpty()) << program.output().toStdString();
    EXPECT_TRUE(man.contains(QStringLiteral("Jenis Kelamin : Laki-Laki"))) << man.toStdString();
    EXPECT_TRUE(man.contains(QStringLiteral("Umur (thn bln hr) : 58 3 Jenis"))) << man.toStdString();
    EXPECT_TRUE(man.contains(QStringLiteral("Alamat : - Telah"))) << man.toStdString();
    EXPECT_TRUE(man.contains(QStringLiteral("Tanggal : 01 - Agustus - 2024"))) << man.toStdString();

    // Nothing of the record number, name or doctor; the sex unknown reads as a woman.
    const QString unnamed = show("2403150003");
    ASSERT_FALSE(unnamed.isEmpty()) << program.output().toStdString();
    EXPECT_TRUE(unnamed.contains(QStringLiteral("No. Rekam Medis : Nama : Umur"))) << unnamed.toStdString();
    EXPECT_TRUE(unnamed.contains(QStringLiteral("Jenis Kelamin : Perempuan"))) << unnamed.toStdString();
    EXPECT_TRUE(unnamed.contains(QStringLiteral("Jam : 23 : 59 : 59 Tanggal : 31 - Desember - 2024 Dokter Pemeriksa : "
                                                "Demikian")))
        << unnamed.toStdString();

    // The profile's columns NULL: the letter is still shown, under the letterhead's hospital.
    givenRows(QStringLiteral("UPDATE v_profile SET namalengkap = NULL, alamatlengkap = NULL, namakotakabupaten = NULL,"
                             " website = NULL"));
    const QString anonymous = show("2403150001");
    ASSERT_FALSE(anonymous.isEmpty()) << program.output().toStdString();
    EXPECT_TRUE(anonymous.contains(QStringLiteral("dokter rsud dr. wenhaven, menerangkan"))) << anonymous.toStdString();
    EXPECT_TRUE(anonymous.contains(QStringLiteral("SRI HANDAYANI")));
}

TEST_F(DeathCertificate, EachCertificateShowsOnlyItsOwnPatientAndAnUnknownOneNothing)
{
    const QString first = show("2403150001");
    const QString second = show("2403150002");
    ASSERT_FALSE(second.isEmpty()) << program.output().toStdString();
    EXPECT_TRUE(first.contains(QStringLiteral("SRI HANDAYANI")));
    EXPECT_TRUE(second.contains(QStringLiteral("YOHANES PURBA")));
    for (const char *former : {"SRI HANDAYANI", "00012345", "Perempuan", "Kenanga", "Hendra"})
        EXPECT_FALSE(second.contains(QString::fromLatin1(former))) << former << "\n" << second.toStdString();

    EXPECT_TRUE(show("2403159999").isEmpty());
    EXPECT_TRUE(show("").isEmpty());
    // Without the registration's pair nothing is shown either, and the answer is the same.
    EXPECT_EQ(request("/printvb/jenazah?cetak-surat-keterangan-meninggal=1").toStdString(), Answer);
    EXPECT_EQ(previewTexts().size(), 2);
}
