// The clinical-note, chart, request and transfer sheets, each asked over the medical-record
// endpoint like the web application does, printed to its file: printer and read back.
#include "tests/support/DocumentTest.h"
#include "tests/support/PrintedWords.h"

namespace {

// One filled-in document of a patient with a long name, answering elements of every form
// the sheets print; element 4265, the conclusion, is answered under the four forms whose
// sheets set it apart.
const char *const ClinicalNoteSheetsFixture = R"(
INSERT INTO jeniskelamin_m VALUES (1, 'Laki-laki', 'L'), (2, 'Perempuan', 'P');
INSERT INTO pasien_m (id, nocm, namapasien, objectjeniskelaminfk, tgllahir, statusenabled) VALUES
  (1, '00012345', 'Raden Ajeng Siti Aminah Rahmawati Kusumaningtyas Wulandari', 2, '1990-05-17', true);
INSERT INTO alamat_m (id, nocmfk, alamatlengkap, kecamatan, kotakabupaten) VALUES
  (1, 1, 'Jl. Melati 5', 'Laweyan', 'Kota Surakarta');
INSERT INTO emr_t VALUES (130, 'Total care'), (140, 'Alih DPJP'), (144, 'Form A'), (187, 'CPK'), (188, 'Tanda vital'),
  (190, 'Observasi fisik'), (191, 'Restrain'), (224, 'Permintaan rawat inap'), (244, 'Edukasi'), (300, 'CPPT'),
  (373, 'Radiologi'), (375, 'Radiologi thorax'), (426, 'Form A baru'), (501, 'Transfer');
INSERT INTO emrd_t (id, emrfk, caption, type, nourut, reportdisplay, satuan, statusenabled) VALUES
  (79728, 300, '1', 'textarea', 1, 'Subjektif', NULL, true),
  (79729, 300, '1', 'datetime', 2, 'Tanggal dan jam', NULL, true),
  (79730, 300, '1', 'combobox2', 3, 'Kesadaran', NULL, true),
  (79731, 300, '1', 'textarea', NULL, 'Instruksi PPA', NULL, true),
  (22401, 224, 'Diagnosis', 'textarea', 1, NULL, NULL, true),
  (22405, 224, 'Ruang isolasi', 'checkbox', 3, NULL, NULL, true),
  (22402, 224, 'Tanggal permintaan', 'datetime', 5, NULL, NULL, true),
  (22404, 224, 'Catatan segera', 'textarea', 12, NULL, NULL, false),
  (22403, 224, 'Tanggal masuk', 'datetime', 13, NULL, NULL, true),
  (80161, 244, 'Kebutuhan edukasi', 'textarea', 1, NULL, NULL, true),
  (80162, 244, 'Edukasi nyeri', 'checkbox', 2, NULL, NULL, true),
  (80163, 244, 'Tanggal edukasi', 'datetime', 3, NULL, NULL, true),
  (80164, 244, 'Hambatan belajar', 'checkboxtextbox', 4, NULL, NULL, true),
  (3410, 130, 'Perawatan diri', 'textarea', 1, NULL, NULL, true),
  (3411, 130, 'Mandi', 'checkbox', 2, NULL, NULL, true),
  (18801, 188, 'Tanggal', 'date', 1, NULL, NULL, true),
  (18802, 188, 'Jam', 'time', 2, NULL, NULL, true),
  (18803, 188, 'Suhu', 'textarea', 3, NULL, NULL, false),
  (19001, 190, 'Keadaan umum', 'textarea', 1, NULL, NULL, true),
  (19002, 190, 'Waktu observasi', 'datetime', 2, NULL, NULL, true),
  (19101, 191, 'Restrain tangan', 'checkbox', 1, NULL, NULL, true),
  (19102, 191, 'Restrain kaki', 'checkbox', 2, NULL, NULL, true),
  (19103, 191, 'Alasan restrain', 'textarea', 3, NULL, NULL, true),
  (13309, 187, 'Edukasi obat', 'checkboxtextbox', 1, NULL, NULL, true),
  (13310, 187, 'Tanggal edukasi obat', 'datetime', 2, NULL, NULL, true),
  (13105, 144, 'Keluhan utama', 'textarea', 1, NULL, NULL, true),
  (13106, 144, 'Alergi', 'checkbox', 2, NULL, NULL, true),
  (25115, 426, 'Skrining gizi', 'checkbox', 1, NULL, '1', true),
  (25116, 426, 'Rencana asuhan', 'textarea', 2, NULL, '1', true),
  (25117, 426, 'Catatan internal', 'textarea', 3, NULL, '0', true),
  (3426, 140, 'DPJP awal', 'combobox', 1, NULL, NULL, true),
  (3427, 140, 'DPJP pengganti', 'combobox', 2, NULL, NULL, true),
  (3428, 140, 'Alasan pengalihan', 'textarea', 3, NULL, NULL, true),
  (37501, 375, 'Hasil', 'textarea', 1, NULL, NULL, true),
  (102506, 373, 'Hasil pemeriksaan', 'textarea', 1, NULL, NULL, true),
  (50101, 501, 'Alasan transfer', 'textarea', 1, NULL, NULL, true),
  (50102, 501, 'Waktu transfer', 'datetime', 2, NULL, NULL, true),
  (50103, 501, 'Oksigen', 'checkbox', 12, NULL, NULL, true),
  (4265, 190, 'Kesimpulan', 'combobox', 9, NULL, '1', true);
INSERT INTO emrpasien_t VALUES ('D1', 'E1', '00012345');
INSERT INTO emrpasiend_t (norec, emrpasienfk, emrfk, emrdfk, value, statusenabled) VALUES
  ('a01', 'E1', 300, 79728, 'Pasien mengeluh nyeri dada kiri menjalar ke lengan sejak dua jam sebelum masuk rumah sakit, disertai keringat dingin, mual dan sesak napas saat berbaring; riwayat hipertensi sepuluh tahun.', true),
  ('a02', 'E1', 300, 79729, '2024-03-05 14:30:00', true),
  ('a03', 'E1', 300, 79730, '1~Compos mentis~GCS 15', true),
  ('a04', 'E1', 300, 79731, 'Observasi tanda vital tiap jam', true),
  ('a05', 'E1', 224, 22401, 'Sindrom koroner akut tanpa elevasi segmen ST', true),
  ('a06', 'E1', 224, 22405, '1', true),
  ('a07', 'E1', 224, 22402, '2024-03-05 14:30:00', true),
  ('a08', 'E1', 224, 22404, '1', true),
  ('a09', 'E1', 224, 22403, '2024-03-05 16:45:00', true),
  ('a10', 'E1', 244, 80161, 'Diet rendah garam, cara minum obat antiplatelet dan tanda bahaya nyeri dada berulang', true),
  ('a11', 'E1', 244, 80162, '1', true),
  ('a12', 'E1', 244, 80163, '2024-03-06 09:10:00', true),
  ('a13', 'E1', 244, 80164, 'Pendengaran berkurang', true),
  ('a14', 'E1', 130, 3410, 'Dibantu sebagian', true),
  ('a15', 'E1', 130, 3411, '0', true),
  ('a16', 'E1', 188, 18801, '2024-03-06 06:00:00', true),
  ('a17', 'E1', 188, 18802, '2024-03-06 06:00:00', true),
  ('a18', 'E1', 188, 18803, '38,5', true),
  ('a19', 'E1', 190, 19001, 'Tampak sakit sedang', true),
  ('a20', 'E1', 190, 19002, '2024-03-06 07:20:00', true),
  ('a21', 'E1', 190, 4265, '2~Stabil', true),
  ('a22', 'E1', 191, 19101, '1', true),
  ('a23', 'E1', 191, 19102, '0', true),
  ('a24', 'E1', 191, 19103, 'Gelisah dan mencabut infus', true),
  ('a25', 'E1', 191, 4265, '1~Restrain dilepas', true),
  ('a26', 'E1', 187, 13309, 'Klopidogrel', true),
  ('a27', 'E1', 187, 13310, '2024-03-07 10:00:00', true),
  ('a28', 'E1', 144, 13105, 'Nyeri dada', true),
  ('a29', 'E1', 144, 13106, NULL, true),
  ('a30', 'E1', 426, 25115, '1', true),
  ('a31', 'E1', 426, 25116, 'Mobilisasi bertahap', true),
  ('a32', 'E1', 426, 25117, 'TIDAK DICETAK', true),
  ('a33', 'E1', 426, 4265, '3~Risiko rendah', true),
  ('a34', 'E1', 140, 3426, '12~dr. Bambang Hartono, Sp.PD', true),
  ('a35', 'E1', 140, 3427, '15~dr. Retno Wulandari, Sp.JP(K)', true),
  ('a36', 'E1', 140, 3428, 'Pasien memerlukan penanganan kardiologi intervensi', true),
  ('a37', 'E1', 375, 37501, 'Kardiomegali ringan, tidak tampak infiltrat', true),
  ('a38', 'E1', 375, 4265, '1~Normal', true),
  ('a39', 'E1', 373, 102506, 'Foto thorax PA: cor membesar, pulmo dalam batas normal', true),
  ('a40', 'E1', 501, 50101, 'Pindah ke ruang perawatan intensif jantung', true),
  ('a41', 'E1', 501, 50102, '2024-03-07 20:15:00', true),
  ('a42', 'E1', 501, 50103, '0', true);
)";

// The answer is the same whether a sheet was printed, previewed or not produced at all, so each
// test also has to look into the printer folders or the previews to learn what happened.
const char *const Printing = R"({"Status":"Sedang Dicetak!!","by":"tbo@norwik"})";
// These are printer keys, not sheet titles: in the table below fifteen of the eighteen queries
// print to Penolakan, two to TriasePrimer and one to PermintaanRi.
const QString Penolakan = QStringLiteral("EMR-SuratPernyataanPenolakan");
const QString PermintaanRi = QStringLiteral("EMR-SuratPermintaanRi");
const QString TriasePrimer = QStringLiteral("EMR-TriasePrimer");

class ClinicalNoteSheets : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(QString::fromUtf8(ClinicalNoteSheetsFixture));
        // Each key gets its folder before the base SetUp runs. As they are kept apart, a sheet
        // sent to the wrong key leaves the expected folder unchanged and fails the count of new
        // files.
        for (const QString &key : {Penolakan, PermintaanRi, TriasePrimer})
            usePrinterFolder(key);
        DocumentTest::SetUp();
    }
};

} // namespace

TEST_F(ClinicalNoteSheets, EachKeyPrintsItsSheetOnItsPrinterWithTheAnswersOfItsForm)
{
    // Several sheets share a title, so the title alone does not prove that the right form was
    // read. The day care and total care keys both print "DAY CARE / TOTAL CARE" but take their
    // answers from forms 244 and 130, and the two radiology keys read 375 and 373. In such pairs
    // the absent list names an answer of the other form. A new case needs the same care when its
    // title is already in use.
    const struct {
        // Here a is the record number and b the document: D1 leads through its emrpasien_t row to
        // E1, under which the answers are stored. The print choice is c, except for cetak-emr-cppt
        // and cetak-emr-kebutuhanedukasi, where c holds a number and the choice moves to d. Where
        // d follows c=false it is the form id, and it also decides which answer to element 4265 is
        // shown: 190 gives "Stabil", 191 "Restrain dilepas", 375 "Normal" and 426 "Risiko rendah".
        const char *query; // after the endpoint's path
        // Refers to one of the constants above, which live as long as the program, so the table
        // holds no copies.
        const QString &printer;
        // Phrases join a caption to its formatted answer. A combobox value such as '1~Compos
        // mentis~GCS 15' prints its second part alone, and '2024-03-05 14:30:00' becomes
        // "05-03-2024 14:30". A tick does not always mean a stored '1': Mandi and Oksigen hold '0'
        // and Alergi holds NULL, and all three are still expected with one. Suhu and Catatan
        // segera are expected although their elements have statusenabled false.
        QStringList expected;
        // Holds what tells a sheet from its neighbours. The restrain sheet leaves out Restrain
        // kaki, answered '0'. The CPK and day care sheets print dates without the time, so "10:00"
        // and "09:10" must not appear. Catatan internal has satuan '0' and stays off both form A
        // new and form B, while the conclusion of form 426 is missing from the first and printed
        // by the second. The cppt key drops element 79731, which has no nourut, and cppt-new
        // prints it under "Catatan".
        QStringList absent;
    } cases[] = {
        {"cetak-emr-cppt-new&a=00012345&b=D1&c=false", Penolakan,
         {"CATATAN PERKEMBANGAN PASIEN TERINTEGRASI", "Subjektif Pasien mengeluh nyeri dada", "riwayat hipertensi sepuluh tahun.",
          "Tanggal dan jam 05-03-2024 14:30", "Kesadaran Compos mentis", "Catatan Observasi tanda vital tiap jam"},
         {"GCS 15"}},
        {"cetak-emr-cppt&a=00012345&b=D1&c=300&d=false", Penolakan,
         {"Kesadaran Compos mentis", "Tanggal dan jam 05-03-2024 14:30"}, {"tiap jam"}},
        {"cetak-surat-permintaan-ri&a=00012345&b=D1&c=false", PermintaanRi,
         {"SURAT PERMINTAAN RAWAT INAP", "Kepala Ruang Rawat Inap", "Tanggal dan jam masuk 05-03-2024 16:45",
          "Rawat segera ✓", "Diagnosis Sindrom koroner akut", "Ruang isolasi ✓", "Tanggal permintaan 05-03-2024",
          "Catatan segera 1", "Dokter yang meminta"},
         {"16:45:00", "Tanggal masuk"}},
        {"cetak-emr-riwayatperkembangan&a=00012345&b=D1&c=false", Penolakan,
         {"RIWAYAT PERKEMBANGAN PASIEN", "Edukasi nyeri ✓", "Tanggal edukasi 06-03-2024 09:10",
          "Hambatan belajar ✓ Pendengaran berkurang"},
         {}},
        {"cetak-emr-asesmen-pemeriksaandaycare&a=00012345&b=D1&c=false", Penolakan,
         {"DAY CARE / TOTAL CARE", "Edukasi nyeri ✓", "Tanggal edukasi 06-03-2024", "Hambatan belajar ✓"},
         {"09:10", "Dibantu sebagian"}},
        {"cetak-emr-totalcare&a=00012345&b=D1&c=false", Penolakan,
         {"DAY CARE / TOTAL CARE", "Perawatan diri Dibantu sebagian", "Mandi ✓"}, {"Edukasi nyeri"}},
        {"cetak-emr-kebutuhanedukasi&a=00012345&b=D1&c=0&d=false", TriasePrimer,
         {"KEBUTUHAN EDUKASI PASIEN DAN KELUARGA", "Kebutuhan edukasi Diet rendah garam", "Edukasi nyeri ✓",
          "Tanggal edukasi 06-03-2024 09:10", "Hambatan belajar ✓ Pendengaran berkurang"},
         {}},
        {"cetak-emr-grafik-tanda-vital&a=00012345&b=D1&c=false", Penolakan,
         {"GRAFIK TANDA VITAL", "Tanggal 06-03-2024", "Jam 06:00", "Suhu 38,5"}, {}},
        {"cetak-emr-observasifisik&a=00012345&b=D1&c=false&d=190", Penolakan,
         {"LEMBAR OBSERVASI FISIK", "Kesimpulan Stabil", "Keadaan umum Tampak sakit sedang",
          "Waktu observasi 06-03-2024 07:20"},
         {}},
        {"cetak-emr-restrain&a=00012345&b=D1&c=false&d=191", Penolakan,
         {"RESTRAIN", "Kesimpulan Restrain dilepas", "Restrain tangan ✓", "Alasan restrain Gelisah"}, {"Restrain kaki"}},
        {"cetak-emr-cpk&a=00012345&b=D1&c=false", Penolakan,
         {"FORMULIR CPK", "Edukasi obat ✓ Klopidogrel", "Tanggal edukasi obat 07-03-2024"}, {"10:00"}},
        {"cetak-emr-forma&a=00012345&b=D1&c=false", Penolakan, {"FORM A", "Keluhan utama Nyeri dada", "Alergi ✓"}, {}},
        {"cetak-emr-formanew&a=00012345&b=D1&c=false", Penolakan,
         {"FORM A", "Skrining gizi ✓", "Rencana asuhan Mobilisasi bertahap"}, {"TIDAK DICETAK", "Risiko rendah"}},
        {"cetak-emr-formb&a=00012345&b=D1&c=false&d=426", Penolakan,
         {"FORM B", "Kesimpulan Risiko rendah", "Skrining gizi ✓", "Rencana asuhan Mobilisasi bertahap"},
         {"TIDAK DICETAK"}},
        {"cetak-emr-beritaalihdpjp&a=00012345&b=D1&c=false", Penolakan,
         {"PENGALIHAN DOKTER PENANGGUNG JAWAB", "DPJP awal dr. Bambang Hartono, Sp.PD",
          "DPJP pengganti dr. Retno Wulandari, Sp.JP(K)", "Alasan pengalihan Pasien memerlukan"},
         {}},
        {"cetak-emr-hasilrad&a=00012345&b=D1&c=false&d=375", Penolakan,
         {"HASIL PEMERIKSAAN RADIOLOGI", "Kesimpulan Normal", "Hasil Kardiomegali ringan"}, {"Foto thorax"}},
        {"cetak-emr-hasilradd&a=00012345&b=D1&c=false", Penolakan,
         {"HASIL PEMERIKSAAN RADIOLOGI", "No. RM 00012345", "Hasil pemeriksaan Foto thorax PA"}, {"Kardiomegali"}},
        {"cetak-emr-formulirtransfer&a=00012345&b=D1&c=false&d=501", TriasePrimer,
         {"FORMULIR TRANSFER PASIEN", "Alasan transfer Pindah ke ruang perawatan intensif jantung",
          "Waktu transfer 07-03-2024 20:15", "Oksigen ✓"},
         {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.query);
        // The folder is not emptied between cases and many of them share one printer, so the texts
        // already there are noted before the request and taken off afterwards.
        const QStringList before = printedTexts(c.printer);
        EXPECT_EQ(request(QByteArray("/printvb/e-rekammedis?") + c.query).toStdString(), Printing);
        // The files of a printer folder are named after their documents: the new one is
        // whichever was not there before.
        QStringList printed = printedTexts(c.printer);
        // removeOne takes off a single match for each earlier text. If a new sheet reads exactly
        // like an old one, the list holds that text twice and one copy remains, so the new sheet
        // is still counted.
        for (const QString &earlier : before)
            printed.removeOne(earlier);
        // Stops the test when nothing new or more than one sheet arrived, as first() below needs
        // an element. The cases after it are then not run.
        ASSERT_EQ(printed.size(), 1) << program.output().toStdString();
        const QString text = oneLine(printed.first());
        QStringList wanted = c.expected;
        // Added for all cases, as each sheet has to say whose it is. The birth date in the
        // patient's details has spaces around its dashes, unlike the dates among the answers, and
        // the name is checked by its beginning only.
        wanted << QStringLiteral("Raden Ajeng Siti Aminah") << QStringLiteral("17 - 05 - 1990");
        for (const QString &expected : wanted)
            EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
        // Looks through the whole sheet, headings and patient details included, so an absent
        // phrase must be one that cannot turn up there for another reason.
        for (const QString &absent : c.absent)
            EXPECT_FALSE(text.contains(absent)) << absent.toStdString() << "\n" << text.toStdString();
    }
}

TEST_F(ClinicalNoteSheets, AFormIdThatIsNoWholeNumberPrintsNothingAndIsStillAnswered)
{
    // Both ids begin with digits, so a conversion that stops at the first bad character would read
    // 501 and 3. The first would then print the transfer form. The id is d for this key and c for
    // cetak-emr-cppt below, so both places are covered.
    EXPECT_EQ(request("/printvb/e-rekammedis?cetak-emr-formulirtransfer&a=00012345&b=D1&c=false&d=501x").toStdString(),
              Printing);
    EXPECT_EQ(request("/printvb/e-rekammedis?cetak-emr-cppt&a=00012345&b=D1&c=3oo&d=false").toStdString(), Printing);
    // These are the printers that the two keys use in the table above, so a sheet printed in spite
    // of the bad id would show up in one of them.
    EXPECT_TRUE(printedTexts(TriasePrimer).isEmpty());
    EXPECT_TRUE(printedTexts(Penolakan).isEmpty());
}

TEST_F(ClinicalNoteSheets, AnyOtherChoiceThanFalsePreviewsTheLetter)
{
    // "False" differs from the printing choice by its capital letter alone, so this also fixes
    // that the comparison minds case.
    EXPECT_EQ(request("/printvb/e-rekammedis?cetak-surat-permintaan-ri&a=00012345&b=D1&c=False").toStdString(), Printing);
    const QStringList previews = previewTexts();
    ASSERT_EQ(previews.size(), 1) << program.output().toStdString();
    EXPECT_TRUE(oneLine(previews.first()).contains(QStringLiteral("Tanggal dan jam masuk 05-03-2024 16:45")));
    // A preview replaces the printout and does not come on top of it.
    EXPECT_TRUE(printedTexts(PermintaanRi).isEmpty());
}

// Progress notes that run onto three pages and more, of a patient with a name of seventy
// characters and more and a ten-digit record number: every later page says whose they are
// and goes on under the column headings, and every page says which of how many it is.
TEST_F(ClinicalNoteSheets, EveryLaterPageOfLongNotesNamesThePatientAndRepeatsTheHeadings)
{
    const QString name = QStringLiteral("Hj. Raden Ajeng Siti Aminah Rahmawati Kusumaningtyas Wulandari Pramesti");
    // Adds a second patient beside the one from SetUp, with document D2 and answers under E2. The
    // series gives 26 more elements to form 300: n = 1 makes element 79801 at nourut 11 and n = 26
    // makes 79826 at nourut 36, clear of the ids and positions already in the fixture. Each answer
    // repeats its sentence four times, which is what fills the pages. The name goes in at %1, so
    // the SQL must hold no other percent sign followed by a digit.
    givenRows(QStringLiteral(R"(
INSERT INTO pasien_m (id, nocm, namapasien, objectjeniskelaminfk, tgllahir, statusenabled) VALUES
  (2, '0001234567', '%1', 2, '1961-11-02', true);
INSERT INTO alamat_m (id, nocmfk, alamatlengkap, kecamatan, kotakabupaten) VALUES (2, 2, 'Jl. Kenanga 7', 'Jebres', 'Kota Surakarta');
INSERT INTO emrpasien_t VALUES ('D2', 'E2', '0001234567');
INSERT INTO emrd_t (id, emrfk, caption, type, nourut, reportdisplay, satuan, statusenabled)
  SELECT 79800 + n, 300, '1', 'textarea', 10 + n, 'Catatan perkembangan hari ke-' || n, NULL, true
  FROM generate_series(1, 26) AS n;
INSERT INTO emrpasiend_t (norec, emrpasienfk, emrfk, emrdfk, value, statusenabled) VALUES
  ('i01', 'E2', 300, 79731, 'Lanjutkan terapi, verifikasi DPJP saat visite pagi', true);
INSERT INTO emrpasiend_t (norec, emrpasienfk, emrfk, emrdfk, value, statusenabled)
  SELECT 'n' || n, 'E2', 300, 79800 + n, 'Hari ke-' || n || ': ' || repeat('Keluhan nyeri dada berkurang, tekanan darah '
    || 'terkontrol, pasien mulai mobilisasi duduk di tempat tidur dan makan habis setengah porsi. ', 4), true
  FROM generate_series(1, 26) AS n;
)").arg(name));
    // Both keys print form 300 to the same printer, once with the form fixed by the key and once
    // with it given as c, and both must keep the same page rules.
    for (const char *query : {"cetak-emr-cppt-new&a=0001234567&b=D2&c=false", "cetak-emr-cppt&a=0001234567&b=D2&c=300&d=false"}) {
        SCOPED_TRACE(query);
        // Emptied for each query, so that the one PDF found below is this query's own and pages of
        // the other sheet are not mixed in.
        removePdfs(printerFolder(Penolakan));
        EXPECT_EQ(request(QByteArray("/printvb/e-rekammedis?") + query).toStdString(), Printing);
        const QFileInfoList pdfs = QDir(printerFolder(Penolakan)).entryInfoList({QStringLiteral("*.pdf")});
        ASSERT_EQ(pdfs.size(), 1) << program.output().toStdString();
        const PrintedWords printed = PrintedWords::of(pdfs.first().filePath());
        // Each of these calls returns the places that break its rule. Comparing the joined list
        // with an empty text, and not just asking whether it is empty, makes a failure print those
        // places.
        EXPECT_EQ(printed.pagesNotNamingWhose().join(' ').toStdString(), "");
        EXPECT_EQ(printed.pagesWithoutTheirCount().join(' ').toStdString(), "");
        EXPECT_EQ(printed.closerThan(1).join('\n').toStdString(), "");
        EXPECT_EQ(printed.overlapping().join('\n').toStdString(), "");
        const QStringList pages = pagesOf(printedTexts(Penolakan));
        // With fewer pages the checks on later pages would have little or nothing to run on and
        // the test would pass without proving them.
        ASSERT_GE(pages.size(), 3);
        EXPECT_TRUE(pages.first().contains(QStringLiteral("Uraian Isian"))) << pages.first().toStdString();
        for (qsizetype page = 0; page < pages.size(); ++page) {
            SCOPED_TRACE(page + 1);
            // The order check at the end of the loop relies on the checks before it: indexOf gives
            // -1 for a missing text, so a missing heading would pass as standing first if its
            // presence were not tested on its own. A later page without any "Catatan perkembangan"
            // label fails there, as no position is below -1. The sheet's title in capitals does
            // not count, because the search minds case.
            const QString &text = pages.at(page);
            EXPECT_TRUE(text.contains(QStringLiteral("Halaman %1 dari %2").arg(page + 1).arg(pages.size()))) << text.toStdString();
            // The first page has had its column heading checked above; the repeated lines are
            // asked of the pages after it.
            if (page == 0)
                continue;
            // The name is expected whole, all 71 characters directly after its label, so a
            // repeated heading that cuts a long name short fails.
            for (const QString &whose : {QStringLiteral("No. RM 0001234567"), QStringLiteral("Nama Pasien ") + name,
                                         QStringLiteral("Uraian Isian")})
                EXPECT_TRUE(text.contains(whose)) << whose.toStdString() << "\n" << text.toStdString();
            // The headings stand above the notes the page goes on with.
            EXPECT_LT(text.indexOf(QStringLiteral("Uraian Isian")), text.indexOf(QStringLiteral("Catatan perkembangan")));
        }
    }
}
