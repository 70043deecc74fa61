// The incident report to the quality committee, requested over HTTP like the web
// application does and read back from the printed PDF.
#include "tests/support/DocumentTest.h"

namespace {

// LI-1: a filled report of a national-insurance patient (the payer name with its trailing
// blank), four further texts NULL. LI-2: a report not yet received of a male patient, every
// text and code NULL but an age code no box has, of no payer group. LI-3: a report of a room without a
// master row.
const char *const IncidentReportToCommitteeFixture = R"(
INSERT INTO jeniskelamin_m (id, jeniskelamin) VALUES (1, 'LAKI-LAKI'), (2, 'PEREMPUAN');
INSERT INTO ruangan_m (id, namaruangan) VALUES (31, 'Ruang Melati');
INSERT INTO kelompokpasien_m VALUES (1, 'Umum/Pribadi'), (2, 'BPJS Non PBI ');
INSERT INTO laporaninsideninternal_t (norec, jeniskelaminfk, ruanganfk, penanggungbiayapasienfk, namapasien, nocm,
  tglahir, tglmasuk, tglinsiden, tgllapor, tglterima, insiden, kronologisinsiden, tempatinsiden, unitterkait,
  penanganan, langkahpenanganan, pembuatlaporan, penerimalaporan, lain5, lain6, lain7, lain9, tim13, petugas13,
  umur, jenisinsiden, pelaporinsiden, insidenpenyangkut, jiwa, akibatinsiden, dilakukanoleh, kejadiansama, grading,
  insidenterjadipada) VALUES
  ('LI-1', 2, 31, 2, 'SITI AMINAH', '00012346', '1980-04-21', '2024-03-04 14:05:09', '2024-03-05 08:30:00',
   '2024-03-05 10:00', '2024-03-06 09:15', 'Pasien jatuh dari tempat tidur',
   'Pasien turun sendiri dari tempat tidur tanpa memanggil perawat', 'Kamar 3 Ruang Melati', 'Instalasi Rawat Inap',
   'Luka lecet dibersihkan dan dokter jaga dipanggil', 'Pagar tempat tidur dipasang di setiap kamar',
   'Ns. Rina Kartika', 'dr. Budi Santoso', 'Satpam jaga', NULL, NULL, NULL, NULL, 'Petugas kebersihan',
   '6', '2', '5', '1', '3', '4', '4', '1', '3', '1'),
  ('LI-2', 1, 31, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, '8', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  ('LI-3', 1, 99, 1, 'BUDI', '00012347', NULL, NULL, NULL, NULL, NULL, 'Salah obat', NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '1', '1', '1', '1', '1', '1', '1', '1', '1', '1');
)";

const QString IncidentReportToCommitteePrinterKey = QStringLiteral("PasienDaftar");

class IncidentReportToCommittee : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(QString::fromUtf8(IncidentReportToCommitteeFixture));
        usePrinterFolder(IncidentReportToCommitteePrinterKey);
        DocumentTest::SetUp();
    }

    // The printed lines of the report of norec; none when nothing was printed.
    QStringList report(const QByteArray &norec)
    {
        removePdfs(printerFolder(IncidentReportToCommitteePrinterKey));
        EXPECT_EQ(request("/printvb/pmkp?cetak-lap-insiden-keomite-mutu=1&norec=" + norec + "&view=false").toStdString(),
                  R"({"Status":"Cetak Laporan Pmkp","by":"tbo@norwik"})");
        const QStringList printed = printedTexts(IncidentReportToCommitteePrinterKey);
        return printed.isEmpty() ? QStringList() : oneLinesOf(printed.join(u'\n'));
    }

    // The marks printed: each box's "✓" stands alone.
    static qsizetype marks(const QStringList &lines)
    {
        qsizetype count = 0;
        for (const QString &line : lines)
            count += line.split(u' ').count(QStringLiteral("✓"));
        return count;
    }
};

} // namespace

TEST_F(IncidentReportToCommittee, AFilledReportShowsItsTextsAndMarksOneBoxPerQuestion)
{
    const QStringList lines = report("LI-1");
    ASSERT_FALSE(lines.isEmpty()) << program.output().toStdString();
    const QString text = lines.join(u'\n');
    for (const char *shown :
         {"Nama : SITI AMINAH", "No. MR : 00012346", "Ruangan : Ruang Melati", "Tanggal lahir : 21-04-1980",
          "Tanggal masuk rumah sakit : 04-03-2024", "Jam : 14:05:09", "Tanggal : 05-03-2024", "Jam : 08:30:00",
          "Pasien jatuh dari tempat tidur", "Pasien turun sendiri dari tempat tidur tanpa memanggil perawat",
          "Lokasi kejadian : Kamar 3 Ruang Melati", "Unit kerja penyebab : Instalasi Rawat Inap",
          "Luka lecet dibersihkan dan dokter jaga dipanggil", "Pagar tempat tidur dipasang di setiap kamar",
          "Ns. Rina Kartika", "dr. Budi Santoso", "Tanggal lapor : 05-03-2024", "Tanggal terima : 06-03-2024",
          "Lain-lain : Satpam jaga", "Petugas lainnya : Petugas kebersihan"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown << "\n" << text.toStdString();
    // The further texts that are NULL.
    EXPECT_EQ(lines.filter(QStringLiteral("Lain-lain : -")).size(), 3) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Tim, terdiri dari : -")));

    for (const char *box : {"✓ > 30 tahun - 65 tahun", "✓ Perempuan", "✓ BPJS", "✓ Kejadian Tidak Diharapkan",
                            "✓ Lain-lain", "✓ Pasien rawat inap", "✓ Bedah dan subspesialisasinya", "✓ Cedera ringan",
                            "✓ Petugas lainnya", "✓ Ya", "✓ Kuning", "✓ Pasien"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(box))) << box << "\n" << text.toStdString();
    EXPECT_EQ(marks(lines), 12) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("✓ Jamkesda")));
}

// The report's form is taller than a page: it begins under the letterhead and the title on
// the first page and goes on where the page is full, so no page holds the headings alone.
TEST_F(IncidentReportToCommittee, TheFormBeginsUnderItsTitleOnTheFirstPage)
{
    ASSERT_FALSE(report("LI-1").isEmpty()) << program.output().toStdString();
    const QStringList pages = pagesOf(printedTexts(IncidentReportToCommitteePrinterKey));
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages.at(0).contains(QStringLiteral("I. DATA PASIEN"))) << pages.at(0).toStdString();
    EXPECT_TRUE(pages.at(0).contains(QStringLiteral("SITI AMINAH"))) << pages.at(0).toStdString();
}

TEST_F(IncidentReportToCommittee, AReportOfNullTextsPrintsThemEmptyAndItsDashTexts)
{
    const QStringList lines = report("LI-2");
    ASSERT_FALSE(lines.isEmpty()) << program.output().toStdString();
    const QString text = lines.join(u'\n');
    EXPECT_TRUE(text.contains(QStringLiteral("LAPORAN INSIDEN KE KOMITE MUTU DAN KESELAMATAN PASIEN")));
    EXPECT_EQ(lines.filter(QStringLiteral("Lain-lain : -")).size(), 4) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Tim, terdiri dari : -")));
    EXPECT_TRUE(text.contains(QStringLiteral("Petugas lainnya : -")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Nama :"))) << text.toStdString();
    // The sex's box; an age code no box has; no payer group marks the regional-insurance box.
    EXPECT_EQ(marks(lines), 2) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("✓ Laki-laki")));
    EXPECT_TRUE(text.contains(QStringLiteral("✓ Jamkesda")));
}

TEST_F(IncidentReportToCommittee, NoReportRowPrintsNothingAndTheKeyIsAnswered)
{
    for (const char *norec : {"LI-9", "LI-3"}) {
        SCOPED_TRACE(norec);
        EXPECT_TRUE(report(norec).isEmpty());
    }
}
