// The ward medical assessment, psychiatric rating and psychiatric nursing sheets that are
// profile rows alone, asked over the medical-record endpoint and read back from their printer.
#include "tests/support/AnswerSheetTest.h"

namespace {

// One document of Siti holding answers of the five forms, with elements at and beyond the
// bounds of each sheet's range, the ward and nursing sheets' excluded elements and, on the
// nursing sheet, an element whose satuan is not 1 and a disabled element.
const char *const AssessmentSheetsFixture = R"(
INSERT INTO emr_t VALUES (113, 'Asesmen medis rawat inap'), (142, 'PANSS'), (327, 'NST'), (326, 'WISC'),
  (201, 'Keperawatan jiwa anak dan remaja');
INSERT INTO emrd_t (id, caption, type, nourut, reportdisplay, satuan, statusenabled) VALUES
  (14359, 'Di bawah jiwa', 'textarea', 1, NULL, '1', true),
  (14360, 'Kontak mata', 'checkbox', 2, NULL, '1', true),
  (14361, 'Jam kunjungan', 'time', 3, NULL, '1', true),
  (14362, 'Satuan lain', 'textarea', 4, NULL, '0', true),
  (14363, 'Elemen nonaktif', 'textarea', 5, NULL, '1', false),
  (15247, 'Dilewati', 'textarea', 6, NULL, '1', true),
  (16731, 'Rencana keperawatan', 'textarea', 7, NULL, '1', true),
  (16732, 'Di atas jiwa', 'textarea', 8, NULL, '1', true);
INSERT INTO emrd_t (id, caption, type, nourut, reportdisplay, statusenabled) VALUES
  (2916, 'Di bawah ranap', 'textarea', 1, NULL, true),
  (2917, 'Sesak napas', 'checkbox', 2, NULL, true),
  (2918, 'Tanggal masuk', 'date', 3, NULL, true),
  (2967, 'Dikecualikan', 'textarea', 4, NULL, true),
  (7038, 'Rencana rawat', 'textarea', 5, NULL, true),
  (7039, 'Di atas ranap', 'textarea', 6, NULL, true),
  (10099, 'Di bawah panss', 'textarea', 1, NULL, true),
  (10100, 'Halusinasi', 'checkbox', 2, NULL, true),
  (10101, 'Waktu penilaian', 'datetime', 3, NULL, true),
  (101001, 'Di bawah wisc', 'textarea', 1, NULL, true),
  (101002, 'Tanggal tes wisc', 'datetime', 2, NULL, true),
  (101012, 'Kesimpulan wisc', 'textarea', 3, NULL, true),
  (101013, 'Konsentrasi', 'checkboxtextbox', 1, NULL, true),
  (101109, 'Kesimpulan nst', 'textarea', 2, NULL, true),
  (101110, 'Di atas nst', 'textarea', 3, NULL, true);
INSERT INTO emrpasiend_t VALUES
  ('r1', 'EMR-1', 113, 2916, 'RANAP DI BAWAH', true),
  ('r2', 'EMR-1', 113, 2917, NULL, true),
  ('r3', 'EMR-1', 113, 2918, '2024-03-05 14:30:00', true),
  ('r4', 'EMR-1', 113, 2967, 'RANAP DIKECUALIKAN', true),
  ('r5', 'EMR-1', 113, 7038, 'Observasi tanda vital tiap empat jam', true),
  ('r6', 'EMR-1', 113, 7039, 'RANAP DI ATAS', true),
  ('p1', 'EMR-1', 142, 10099, 'PANSS DI BAWAH', true),
  ('p2', 'EMR-1', 142, 10100, NULL, true),
  ('p3', 'EMR-1', 142, 10101, '2024-03-05 14:30:00', true),
  ('w1', 'EMR-1', 326, 101001, 'WISC DI BAWAH', true),
  ('w2', 'EMR-1', 326, 101002, '2024-03-06 09:00:00', true),
  ('w3', 'EMR-1', 326, 101012, 'IQ verbal 98, performa 101', true),
  ('n1', 'EMR-1', 327, 101013, 'Mampu bertahan dua puluh menit', true),
  ('n2', 'EMR-1', 327, 101109, 'Tidak tampak gangguan neurologis', true),
  ('n3', 'EMR-1', 327, 101110, 'NST DI ATAS', true),
  ('j1', 'EMR-1', 201, 14359, 'JIWA DI BAWAH', true),
  ('j2', 'EMR-1', 201, 14360, '0', true),
  ('j3', 'EMR-1', 201, 14361, '2021-03-04 07:05:00', true),
  ('j4', 'EMR-1', 201, 14362, 'JIWA SATUAN LAIN', true),
  ('j5', 'EMR-1', 201, 14363, 'Tercatat walau elemennya nonaktif', true),
  ('j6', 'EMR-1', 201, 15247, 'JIWA DILEWATI', true),
  ('j7', 'EMR-1', 201, 16731, 'Latih keterampilan sosial bersama orang tua', true),
  ('j8', 'EMR-1', 201, 16732, 'JIWA DI ATAS', true);
)";

// The short PANSS (form 141) and the Mecta list (form 150) by order number, the CTRS and SHJ
// sheets and the initial nursing assessments, in the same document of Siti: elements at and
// beyond the ranges, order numbers two elements share, unflagged, disabled and other-style
// elements.
const char *const MoreFixture = R"(
INSERT INTO emr_t VALUES (141, 'PANSS singkat'), (150, 'Daftar Mecta'), (132, 'CTRS'), (323, 'SHJ'),
  (149, 'Keperawatan IGD'), (174, 'Keperawatan rawat inap');
INSERT INTO emrd_t (id, caption, type, nourut, reportdisplay, kodeexternal, style, statusenabled) VALUES
  (14101, 'Waham', 'checkbox', 7, NULL, NULL, NULL, true),
  (14102, 'Halusinasi angka', 'checkbox', 8, NULL, NULL, NULL, true),
  (14103, 'Tanggal penilaian panss', 'datetime', 9, NULL, NULL, NULL, true),
  (14104, 'Afek tumpul', 'checkboxtextbox', 10, NULL, NULL, NULL, true),
  (14105, 'Catatan lama', 'textarea', 12, NULL, NULL, NULL, true),
  (14106, 'Catatan penilai panss', 'textarea', 12, NULL, NULL, NULL, true),
  (15001, 'Persetujuan ECT', 'checkbox', 1, NULL, '1', NULL, true),
  (15002, 'Waktu tindakan ECT', 'datetime', 2, NULL, '1', NULL, true),
  (15003, 'Dosis listrik', 'checkboxtextbox', 3, NULL, '1', NULL, true),
  (15004, 'Tanpa tanda', 'textarea', 4, NULL, '0', NULL, true),
  (4264, 'Di bawah ctrs', 'textarea', 1, NULL, NULL, NULL, true),
  (4265, 'Kesimpulan ctrs', 'combobox', 2, NULL, NULL, NULL, true),
  (4270, 'Derajat', 'combobox', 3, NULL, NULL, NULL, true),
  (4271, 'Gelisah', 'checkbox', 4, NULL, NULL, NULL, true),
  (4272, 'Melamun nol', 'checkbox', 5, NULL, NULL, NULL, true),
  (4273, 'Tanggal ctrs', 'datetime', 6, NULL, NULL, NULL, true),
  (4283, 'Saran ctrs', 'textarea', 7, NULL, NULL, NULL, true),
  (4284, 'Di atas ctrs', 'textarea', 8, NULL, NULL, NULL, true),
  (100075, 'Di bawah shj', 'textarea', 1, NULL, NULL, NULL, true),
  (100076, 'Waktu shj', 'datetime', 2, NULL, NULL, NULL, true),
  (100077, 'Tidur cukup', 'checkbox', 3, NULL, NULL, NULL, true),
  (100078, 'Makan kata', 'checkbox', 4, NULL, NULL, NULL, true),
  (100079, 'Jam shj', 'time', 5, NULL, NULL, NULL, true),
  (100100, 'Kegiatan lama', 'textarea', 12, NULL, NULL, NULL, true),
  (100133, 'Kegiatan harian', 'textarea', 12, NULL, NULL, NULL, true),
  (100134, 'Di atas shj', 'textarea', 13, NULL, NULL, NULL, true),
  (1, 'Keadaan umum igd', 'textarea', 1, NULL, NULL, NULL, true),
  (14901, 'Gelang risiko jatuh', 'checkbox', 2, NULL, NULL, NULL, true),
  (14902, 'Elemen igd nonaktif', 'textarea', 3, NULL, NULL, NULL, false),
  (14903, 'Alergi igd', 'checkboxtextbox', 4, NULL, NULL, NULL, true),
  (900000, 'Tindak lanjut igd', 'textarea', 5, NULL, NULL, NULL, true),
  (6003, 'Di bawah inap', 'textarea', 1, NULL, NULL, '174', true),
  (6004, 'Orientasi ruangan', 'checkbox', 2, NULL, NULL, '174', true),
  (6005, 'Pengaman tempat tidur nol', 'checkbox', 3, NULL, NULL, '174', true),
  (6010, 'Alat bantu dengar', 'checkboxtextbox', 4, NULL, NULL, '174', true),
  (6011, 'Gaya lain', 'textarea', 5, NULL, NULL, '175', true),
  (6012, 'Elemen inap nonaktif', 'textarea', 6, NULL, NULL, '174', false),
  (108797, 'Rencana keperawatan inap', 'textarea', 7, NULL, NULL, '174', true),
  (108798, 'Di atas inap', 'textarea', 8, NULL, NULL, '174', true);
INSERT INTO emrpasiend_t VALUES
  ('q1', 'EMR-1', 141, 14101, '1', true),
  ('q2', 'EMR-1', 141, 14102, '1.0', true),
  ('q3', 'EMR-1', 141, 14103, '2021-03-04 07:05:00', true),
  ('q4', 'EMR-1', 141, 14104, 'Ekspresi datar sepanjang wawancara', true),
  ('q5', 'EMR-1', 141, 14105, 'PANSS LAMA', true),
  ('q6', 'EMR-1', 141, 14106, 'Kooperatif selama penilaian', true),
  ('m1', 'EMR-1', 150, 15001, '0', true),
  ('m2', 'EMR-1', 150, 15002, '2021-03-04 07:05:00', true),
  ('m3', 'EMR-1', 150, 15003, '120 mC', true),
  ('m4', 'EMR-1', 150, 15004, 'MECTA TANPA TANDA', true),
  ('c1', 'EMR-1', 132, 4264, 'CTRS DI BAWAH', true),
  ('c2', 'EMR-1', 132, 4265, '2~Hiperaktif sedang', true),
  ('c3', 'EMR-1', 132, 4270, '3~Berat', true),
  ('c4', 'EMR-1', 132, 4271, '1', true),
  ('c5', 'EMR-1', 132, 4272, '0', true),
  ('c6', 'EMR-1', 132, 4273, '2021-03-04 07:05:00', true),
  ('c7', 'EMR-1', 132, 4283, 'Konsultasi guru bimbingan konseling', true),
  ('c8', 'EMR-1', 132, 4284, 'CTRS DI ATAS', true),
  ('h1', 'EMR-1', 323, 100075, 'SHJ DI BAWAH', true),
  ('h2', 'EMR-1', 323, 100076, '2021-03-04 07:05:00', true),
  ('h3', 'EMR-1', 323, 100077, '1', true),
  ('h4', 'EMR-1', 323, 100078, 'ya', true),
  ('h5', 'EMR-1', 323, 100079, '2021-03-04 07:05:00', true),
  ('h6', 'EMR-1', 323, 100100, 'SHJ LAMA', true),
  ('h7', 'EMR-1', 323, 100133, 'Mengikuti terapi aktivitas kelompok', true),
  ('h8', 'EMR-1', 323, 100134, 'SHJ DI ATAS', true),
  ('g1', 'EMR-1', 149, 1, 'Tampak sakit sedang', true),
  ('g2', 'EMR-1', 149, 14901, '0', true),
  ('g3', 'EMR-1', 149, 14902, 'Tercatat walau nonaktif', true),
  ('g4', 'EMR-1', 149, 14903, 'Alergi seafood', true),
  ('g5', 'EMR-1', 149, 900000, 'Observasi di ruang resusitasi', true),
  ('i1', 'EMR-1', 174, 6003, 'INAP DI BAWAH', true),
  ('i2', 'EMR-1', 174, 6004, '1', true),
  ('i3', 'EMR-1', 174, 6005, '0', true),
  ('i4', 'EMR-1', 174, 6010, 'Memakai alat bantu dengar kiri', true),
  ('i5', 'EMR-1', 174, 6011, 'INAP GAYA LAIN', true),
  ('i6', 'EMR-1', 174, 6012, 'INAP NONAKTIF', true),
  ('i7', 'EMR-1', 174, 108797, 'Cegah jatuh, pantau nyeri tiap shift', true),
  ('i8', 'EMR-1', 174, 108798, 'INAP DI ATAS', true);
)";

// Puts the answers of all the forms into the same document, EMR-1, so each sheet is asked for
// while the other forms' answers lie beside its own. The absent texts in the cases therefore show
// two things: that a sheet leaves out its own form's unwanted elements, and that it takes nothing
// from another form. A new answer needs a text that can be told apart from those of the other
// sheets.
class AssessmentSheets : public AnswerSheetTest {
protected:
    void SetUp() override
    {
        // Both fixtures are runs of complete statements, so they can be joined into one script.
        // The joined array is a temporary that lives until the end of this statement, which keeps
        // the pointer valid for the length of the call. Element, form and answer ids are distinct
        // across the two texts, and added rows should keep to that.
        givenAnswers(QByteArray(AssessmentSheetsFixture).append(MoreFixture).constData());
        usePrinterFolder(QStringLiteral("EMR-SuratPernyataanPenolakan"));
        DocumentTest::SetUp();
    }
};

} // namespace

// These sheets choose answers by form and by a range of element ids with both ends included. The
// ward sheet prints 2917 and 7038 but not their neighbours 2916 and 7039, and leaves out 2967
// inside the range. WISC ends at 101012 and NST begins at 101013, so a bound moved by one shows up
// as a missing or an extra line.
TEST_F(AssessmentSheets, EachSheetPrintsItsFormsAnswersInItsRange)
{
    // A checkbox is ticked here because its answer row exists, whatever the value: "Sesak napas"
    // and "Halusinasi" hold NULL, "Kontak mata" holds '0', and all three expect ✓. Dates depend on
    // the sheet as well as the element type. The datetime on the PANSS sheet prints as 05-03-2024
    // 14:30, while the one on the WISC sheet prints as 06-03-2024 without its 09:00.
    const QList<Case> cases = {
        {"cetak-emr-asesmen-ri",
         "EMR-SuratPernyataanPenolakan",
         {"ASESMEN MEDIS RAWAT INAP", "00012345", "Sesak napas ✓", "Tanggal masuk 05-03-2024",
          "Rencana rawat Observasi tanda vital tiap empat jam"},
         {"RANAP DI BAWAH", "RANAP DIKECUALIKAN", "RANAP DI ATAS", "14:30", "Halusinasi", "IQ verbal"}},
        {"cetak-emr-pans",
         "EMR-SuratPernyataanPenolakan",
         {"ASESMEN PANSS SINGKAT", "Halusinasi ✓", "Waktu penilaian 05-03-2024 14:30"},
         {"PANSS DI BAWAH", "Sesak napas", "IQ verbal", "Mampu bertahan"}},
        {"cetak-emr-hpp-wisc",
         "EMR-SuratPernyataanPenolakan",
         {"HASIL PEMERIKSAAN PSIKOLOGI WISC", "Tanggal tes wisc 06-03-2024", "Kesimpulan wisc IQ verbal 98, performa 101"},
         {"WISC DI BAWAH", "09:00", "Mampu bertahan", "Halusinasi"}},
        {"cetak-emr-hpp-nst",
         "EMR-SuratPernyataanPenolakan",
         {"HASIL PEMERIKSAAN PSIKOLOGI NST", "Konsentrasi ✓ Mampu bertahan dua puluh menit",
          "Kesimpulan nst Tidak tampak gangguan neurologis"},
         {"NST DI ATAS", "IQ verbal", "Halusinasi"}},
        {"cetak-emr-asesmen-keperawatan-jiwa-anakremaja-rj",
         "EMR-SuratPernyataanPenolakan",
         {"ASESMEN KEPERAWATAN JIWA ANAK DAN REMAJA RAWAT JALAN", "Kontak mata ✓", "Jam kunjungan 07:05:00",
          "Elemen nonaktif Tercatat walau elemennya nonaktif",
          "Rencana keperawatan Latih keterampilan sosial bersama orang tua"},
         {"JIWA DI BAWAH", "JIWA SATUAN LAIN", "JIWA DILEWATI", "JIWA DI ATAS", "Halusinasi"}},
    };
    // The child and adolescent nursing sheet has the most conditions. It runs from 14360 to 16731,
    // passes over 15247, and drops 14362 because its satuan is '0'. Element 14363 is disabled and
    // still printed, so statusenabled on the element does not decide here.
    expectSheets(cases);
}

// The sheets differ in what makes a tick. The short PANSS wants the text '1' exactly: '1.0' loses
// the whole line, caption included. CTRS drops '0' and SHJ drops 'ya' in the same way. The Mecta
// list and the emergency nursing sheet tick "Persetujuan ECT" and "Gelang risiko jatuh" although
// both hold '0'. A checkboxtextbox prints its tick and then its text.
TEST_F(AssessmentSheets, OrderNumbersFlagsAndTheirOwnMarksFillTheOtherSheets)
{
    // Where two elements share an order number, the one with the higher id is printed: 14106 over
    // 14105 on the short PANSS, 100133 over 100100 on SHJ, both at number 12. A combobox value
    // such as '3~Berat' prints only what follows the tilde. SHJ cuts its time to 07:05, where the
    // nursing sheet in the test above keeps 07:05:00. The short PANSS and Mecta cases add their
    // own query ending, since these two take the form id from the request.
    const QList<Case> cases = {
        {"cetak-emr-asesmen-pansssingkat",
         "EMR-SuratPernyataanPenolakan",
         {"PENILAIAN PANSS SINGKAT", "00012345", "Waham ✓", "Tanggal penilaian panss 04-03-2021",
          "Afek tumpul ✓ Ekspresi datar sepanjang wawancara", "Catatan penilai panss Kooperatif selama penilaian"},
         {"Halusinasi angka", "PANSS LAMA", "07:05", "Berat", "Hiperaktif"},
         "&view=false&idEmr=141"},
        {"cetak-emr-daftarmecta",
         "EMR-SuratPernyataanPenolakan",
         {"DAFTAR MECTA", "No. RM 00012345", "Nama Pasien Siti Aminah", "Persetujuan ECT ✓",
          "Waktu tindakan ECT 04-03-2021 07:05", "Dosis listrik ✓ 120 mC"},
         {"MECTA TANPA TANDA", "Waham"},
         "&view=false&idEmr=150"},
        {"cetak-emr-asesmen-ctrs",
         "EMR-SuratPernyataanPenolakan",
         {"ASESMEN CTRS", "00012345", "Kesimpulan ctrs Hiperaktif sedang", "Derajat Berat", "Gelisah ✓",
          "Tanggal ctrs 04-03-2021", "Saran ctrs Konsultasi guru bimbingan konseling", "Nama dan tanda tangan"},
         // The conclusion once, in its row among the answers.
         {"CTRS DI BAWAH", "CTRS DI ATAS", "Melamun nol", "07:05", "Kesimpulan Berat", "Kesimpulan Hiperaktif sedang"}},
        {"cetak-emr-shj",
         "EMR-SuratPernyataanPenolakan",
         {"LEMBAR SHJ", "00012345", "Waktu shj 04-03-2021 07:05", "Tidur cukup ✓", "Jam shj 07:05",
          "Kegiatan harian Mengikuti terapi aktivitas kelompok"},
         {"SHJ DI BAWAH", "SHJ DI ATAS", "SHJ LAMA", "Makan kata", "07:05:00"}},
        {"cetak-emr-asesmen-awal-perawat-igd",
         "EMR-SuratPernyataanPenolakan",
         {"ASESMEN AWAL KEPERAWATAN GAWAT DARURAT", "00012345", "Keadaan umum igd Tampak sakit sedang",
          "Gelang risiko jatuh ✓", "Elemen igd nonaktif Tercatat walau nonaktif", "Alergi igd ✓ Alergi seafood",
          "Tindak lanjut igd Observasi di ruang resusitasi"},
         {"INAP", "Kegiatan harian"}},
        {"cetak-emr-asesmen-awal-perawat-inap",
         "EMR-SuratPernyataanPenolakan",
         {"ASESMEN AWAL KEPERAWATAN RAWAT INAP", "00012345", "Orientasi ruangan ✓",
          "Alat bantu dengar ✓ Memakai alat bantu dengar kiri",
          "Rencana keperawatan inap Cegah jatuh, pantau nyeri tiap shift"},
         {"INAP DI BAWAH", "INAP DI ATAS", "INAP GAYA LAIN", "INAP NONAKTIF", "Pengaman tempat tidur nol", "igd"}},
    };
    // The two initial nursing sheets select differently. The emergency one prints elements as far
    // apart as 1 and 900000, a disabled one among them. The inpatient one keeps to 6004 up to
    // 108797, wants style '174', and leaves out the disabled 6012 and the checkbox holding '0'.
    expectSheets(cases);
}

// The values are taken by their place in the query, not by their names. The sheets above are asked
// for with view before idEmr; here the order is turned round, so "false" lands where the form id
// is read and 141 where the view is read. The id then fails to parse as a number, and the request
// ends without a sheet.
TEST_F(AssessmentSheets, AFormIdThatIsNoWholeNumberPrintsNothing)
{
    // The view and the form id swapped: "false" where the form id belongs.
    for (const char *key : {"cetak-emr-asesmen-pansssingkat", "cetak-emr-daftarmecta"}) {
        SCOPED_TRACE(key);
        // The caller gets the same answer as for a sheet that was printed, so the failure has to
        // be looked for in the folders and the program's output below.
        EXPECT_EQ(request(QByteArray("/printvb/e-rekammedis?") + key + "&nocm=00012345&norec=d1&idEmr=141&view=false")
                      .toStdString(),
                  R"({"Status":"Sedang Dicetak!!","by":"tbo@norwik"})");
    }
    // Checked once after the loop, which covers both requests, as nothing clears the folder in
    // between.
    EXPECT_TRUE(printedTexts(QStringLiteral("EMR-SuratPernyataanPenolakan")).isEmpty());
    // With 141 in the view's place a sheet could have gone to the preview instead of the printer,
    // so an empty printer folder alone would not prove that nothing was made.
    EXPECT_TRUE(previewTexts().isEmpty());
    // Quoting the rejected value ties the message to the swapped parameters and not to some other
    // reason for an empty folder.
    EXPECT_TRUE(program.output().contains("the form id \"false\" is no whole number"))
        << program.output().toStdString();
}
