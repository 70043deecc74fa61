// The screening and primary triage sheets, asked over the medical-record endpoint like the
// web application does, printed to each sheet's printer and read back.
#include "tests/support/AnswerSheetTest.h"
#include "tests/support/Patience.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

// One document of Siti holding answers of both forms, with elements at and beyond the
// bounds of each sheet's range and the screening sheet's excluded element.
const char *const ScreeningSheetsFixture = R"(
INSERT INTO emr_t VALUES (143, 'Skrining MPP'), (160, 'Triase Primer');
INSERT INTO emrd_t (id, caption, type, nourut, reportdisplay, statusenabled) VALUES
  (10312, 'Di bawah skrining', 'textarea', 1, NULL, true),
  (10313, 'Usia lanjut', 'checkbox', 2, NULL, true),
  (10314, 'Tanggal skrining', 'datetime', 3, NULL, true),
  (10315, 'Kendala keluarga', 'checkboxtextbox', 4, NULL, true),
  (10340, 'Dikecualikan', 'textarea', 5, NULL, true),
  (102576, 'Batas skrining', 'textarea', 6, NULL, true),
  (102577, 'Di atas skrining', 'textarea', 7, NULL, true),
  (8999, 'Di bawah triase', 'textarea', 1, NULL, true),
  (9000, 'Jalan napas bebas', 'checkbox', 2, NULL, true),
  (9001, 'Waktu triase', 'datetime', 3, NULL, true),
  (9002, 'Keluhan utama', 'checkboxtextbox', 4, NULL, true),
  (16843, 'Batas triase', 'textarea', 5, NULL, true),
  (16844, 'Di atas triase', 'textarea', 6, NULL, true);
INSERT INTO emrpasiend_t VALUES
  ('s1', 'EMR-1', 143, 10312, 'SKRINING DI BAWAH', true),
  ('s2', 'EMR-1', 143, 10313, NULL, true),
  ('s3', 'EMR-1', 143, 10314, '2024-03-05 14:30:00', true),
  ('s4', 'EMR-1', 143, 10315, 'Tinggal sendiri tanpa pendamping', true),
  ('s5', 'EMR-1', 143, 10340, 'SKRINING DIKECUALIKAN', true),
  ('s6', 'EMR-1', 143, 102576, 'Rujuk ke manajer pelayanan pasien', true),
  ('s7', 'EMR-1', 143, 102577, 'SKRINING DI ATAS', true),
  ('t1', 'EMR-1', 160, 8999, 'TRIASE DI BAWAH', true),
  ('t2', 'EMR-1', 160, 9000, NULL, true),
  ('t3', 'EMR-1', 160, 9001, '2024-03-05 14:30:00', true),
  ('t4', 'EMR-1', 160, 9002, 'Nyeri dada kiri menjalar', true),
  ('t5', 'EMR-1', 160, 16843, 'Kategori merah', true),
  ('t6', 'EMR-1', 160, 16844, 'TRIASE DI ATAS', true);
)";

// The tuberculosis screening (form 225) with its two fixed dates, the at-risk assessment of
// forms 122 to 126 by order number, and the clinic's medical assessment (form 227), in one
// document of Siti.
const char *const ScreeningSheetsMoreFixture = R"(
INSERT INTO emr_t VALUES (225, 'Skrining TB'), (122, 'Risiko jatuh'), (123, 'Risiko gizi'), (126, 'Risiko nyeri'),
  (127, 'HIV'), (227, 'Asesmen medis rawat jalan');
INSERT INTO emrd_t (id, caption, type, nourut, reportdisplay, statusenabled) VALUES
  (15197, 'Di bawah TB', 'textarea', 1, NULL, true),
  (15198, 'Tanggal batuk pertama', 'datetime', 2, NULL, true),
  (15199, 'Batuk lebih dari dua minggu', 'checkbox', 3, NULL, true),
  (15224, 'Waktu skrining TB', 'datetime', 4, NULL, true),
  (15230, 'Kontak serumah', 'checkboxtextbox', 5, NULL, true),
  (102505, 'Waktu validasi TB', 'datetime', 6, NULL, true),
  (102506, 'Di atas TB', 'textarea', 7, NULL, true),
  (12201, 'Riwayat jatuh lama', 'textarea', 1, NULL, true),
  (12202, 'Memakai alat bantu', 'checkbox', 2, NULL, true),
  (12203, 'Gangguan gaya berjalan', 'checkbox', 3, NULL, true),
  (12204, 'Status mental', 'checkbox', 4, NULL, true),
  (12301, 'Riwayat jatuh tiga bulan', 'textarea', 1, NULL, true),
  (12302, 'Waktu asesmen risiko', 'datetime', 5, NULL, true),
  (12601, 'Nyeri menetap', 'checkboxtextbox', 6, NULL, true),
  (12701, 'Asesmen HIV lain', 'textarea', 7, NULL, true),
  (15246, 'Di bawah rajal', 'textarea', 1, NULL, true),
  (15247, 'Nyeri dada', 'checkbox', 2, NULL, true),
  (15248, 'Sesak napas nol', 'checkbox', 3, NULL, true),
  (15249, 'Keluhan utama', 'textbox', 4, NULL, true),
  (15250, 'Waktu asesmen', 'datetime', 5, NULL, true),
  (15251, 'Tipe lain', 'radio', 6, NULL, true),
  (15252, 'Riwayat alergi', 'checkboxtextbox', 7, NULL, true),
  (15253, 'Tanggal kontrol', 'datetime', 8, NULL, true),
  (15336, 'Rencana terapi', 'textarea', 9, NULL, true),
  (15337, 'Di atas rajal', 'textarea', 10, NULL, true);
INSERT INTO emrpasiend_t VALUES
  ('b1', 'EMR-1', 225, 15197, 'TB DI BAWAH', true),
  ('b2', 'EMR-1', 225, 15198, '2024-02-10 06:00:00', true),
  ('b3', 'EMR-1', 225, 15199, '0', true),
  ('b4', 'EMR-1', 225, 15224, '2024-03-05 14:30:00', true),
  ('b5', 'EMR-1', 225, 15230, 'Ayah dalam pengobatan TB paru', true),
  ('b6', 'EMR-1', 225, 102505, '2024-03-06 08:15:00', true),
  ('b7', 'EMR-1', 225, 102506, 'TB DI ATAS', true),
  ('k1', 'EMR-1', 122, 12201, 'RISIKO LAMA', true),
  ('k2', 'EMR-1', 122, 12202, '1.0', true),
  ('k3', 'EMR-1', 122, 12203, '0', true),
  ('k4', 'EMR-1', 122, 12204, 'ya', true),
  ('k5', 'EMR-1', 123, 12301, 'Pernah jatuh di kamar mandi', true),
  ('k6', 'EMR-1', 123, 12302, '2024-03-05 14:30:00', true),
  ('k7', 'EMR-1', 126, 12601, 'Nyeri lutut kanan skala 6', true),
  ('k8', 'EMR-1', 127, 12701, 'BERISIKO DARI FORM LAIN', true),
  ('a1', 'EMR-1', 227, 15246, 'RAJAL DI BAWAH', true),
  ('a2', 'EMR-1', 227, 15247, '1', true),
  ('a3', 'EMR-1', 227, 15248, '0', true),
  ('a4', 'EMR-1', 227, 15249, 'Batuk berdahak sejak seminggu', true),
  ('a5', 'EMR-1', 227, 15250, '2021-03-04 10:20:30', true),
  ('a6', 'EMR-1', 227, 15251, 'RAJAL TIPE LAIN', true),
  ('a7', 'EMR-1', 227, 15252, 'Alergi amoksisilin', true),
  ('a8', 'EMR-1', 227, 15253, '2021-03-11 09:00:00', true),
  ('a9', 'EMR-1', 227, 15336, 'Ambroksol tiga kali sehari', true),
  ('a10', 'EMR-1', 227, 15337, 'RAJAL DI ATAS', true);
)";

// Puts the answers of several forms into one document, so a sheet that strays from its own form or
// element range would print a text that a test lists as absent. The rows and printer folders are
// in place before the base SetUp runs; a test may still add rows or a report definition of its own
// before its first request.
class ScreeningSheets : public AnswerSheetTest {
protected:
    void SetUp() override
    {
        // The two fixtures are joined in a temporary byte array that lives until the end of this
        // statement, so the pointer from constData() must not be kept beyond the call.
        givenAnswers(QByteArray(ScreeningSheetsFixture).append(ScreeningSheetsMoreFixture).constData());
        // Two folders serve five sheets: cetak-emr-smpp, cetak-emr-skriningtb and
        // cetak-emr-asesmen-rj print here, cetak-emr-traseprimer and
        // cetak-emr-assawalpasienberesiko in the other.
        usePrinterFolder(QStringLiteral("EMR-SuratPernyataanPenolakan"));
        usePrinterFolder(QStringLiteral("EMR-TriasePrimer"));
        DocumentTest::SetUp();
    }
};

} // namespace

// Tests each bound with its neighbour outside the range. In form 143 the elements 10313 and 102576
// print while 10312 and 102577 do not, so both bounds belong to the range, and 10340 is left out
// within it. In form 160 the same holds for 9000 and 16843 against 8999 and 16844.
TEST_F(ScreeningSheets, EachSheetPrintsItsFormsAnswersInItsRangeOnItsPrinter)
{
    // A case gives the request key, the printer key, the texts the sheet must hold and those it
    // must not. The checkboxes s2 and t2 have NULL as their answer and still print a tick; a
    // checkboxtextbox prints the tick and then its text. The stored 2024-03-05 14:30:00 prints as
    // 05-03-2024 on the screening sheet and as 05-03-2024 14:30 on the triage sheet, so 14:30 is
    // ruled out for the first alone.
    const QList<Case> cases = {
        {"cetak-emr-smpp",
         "EMR-SuratPernyataanPenolakan",
         {"SKRINING MANAJER PELAYANAN PASIEN", "00012345", "Usia lanjut ✓", "Tanggal skrining 05-03-2024",
          "Kendala keluarga ✓ Tinggal sendiri tanpa pendamping", "Batas skrining Rujuk ke manajer pelayanan pasien"},
         {"SKRINING DI BAWAH", "SKRINING DIKECUALIKAN", "SKRINING DI ATAS", "Nyeri dada", "14:30"}},
        {"cetak-emr-traseprimer",
         "EMR-TriasePrimer",
         {"TRIASE PRIMER", "00012345", "Jalan napas bebas ✓", "Waktu triase 05-03-2024 14:30",
          "Keluhan utama ✓ Nyeri dada kiri menjalar", "Batas triase Kategori merah"},
         {"TRIASE DI BAWAH", "TRIASE DI ATAS", "Tinggal sendiri"}},
    };
    expectSheets(cases);
    // After both requests one sheet lies in each folder; a second copy, or one sheet that went to
    // the other's printer, would change a count.
    EXPECT_EQ(printedTexts(QStringLiteral("EMR-SuratPernyataanPenolakan")).size(), 1);
    EXPECT_EQ(printedTexts(QStringLiteral("EMR-TriasePrimer")).size(), 1);
}

// The three sheets treat the same kind of answer differently, so a change to one must not be
// carried over to the others unchecked. A checkbox answered 0 is ticked on the tuberculosis sheet,
// has no tick on the at-risk sheet, and is missing with its caption on the clinic's sheet.
TEST_F(ScreeningSheets, DatesOfTheirOwnAndOrderNumbersAndKnownTypesFillTheOtherSheets)
{
    // On the first sheet element 15224 becomes "Tanggal skrining 05-03-2024" and "Jam skrining
    // 14:30", so its own caption must not appear, while 15198 prints its date without 06:00. On
    // the second, 12201 and 12301 share order number 1 and the answer of form 123 is the one
    // shown; 1.0 ticks a box, 0 and ya do not. On the third, 15250 is split into a date and 10:20
    // without the seconds, and the radio answer is left out.
    const QList<Case> cases = {
        {"cetak-emr-skriningtb",
         "EMR-SuratPernyataanPenolakan",
         {"SKRINING TUBERKULOSIS", "00012345", "Tanggal skrining 05-03-2024", "Jam skrining 14:30",
          "Tanggal validasi 06-03-2024", "Jam validasi 08:15", "Tanggal batuk pertama 10-02-2024",
          "Batuk lebih dari dua minggu ✓", "Kontak serumah ✓ Ayah dalam pengobatan TB paru"},
         {"TB DI BAWAH", "TB DI ATAS", "Waktu skrining TB", "Waktu validasi TB", "06:00"}},
        {"cetak-emr-assawalpasienberesiko",
         "EMR-TriasePrimer",
         {"ASESMEN AWAL PASIEN BERISIKO", "No. RM 00012345", "Nama Pasien Siti Aminah",
          "Riwayat jatuh tiga bulan Pernah jatuh di kamar mandi", "Memakai alat bantu ✓",
          "Waktu asesmen risiko 05-03-2024 14:30", "Nyeri menetap ✓ Nyeri lutut kanan skala 6"},
         {"RISIKO LAMA", "BERISIKO DARI FORM LAIN", "Gangguan gaya berjalan ✓",
          "Status mental ✓"}},
        {"cetak-emr-asesmen-rj",
         "EMR-SuratPernyataanPenolakan",
         {"ASESMEN MEDIS RAWAT JALAN", "00012345", "Nyeri dada ✓", "Keluhan utama Batuk berdahak sejak seminggu",
          "Tanggal asesmen 04-03-2021", "Jam asesmen 10:20", "Riwayat alergi ✓ Alergi amoksisilin",
          "Tanggal kontrol 11-03-2021", "Rencana terapi Ambroksol tiga kali sehari"},
         {"RAJAL DI BAWAH", "RAJAL DI ATAS", "Sesak napas nol", "RAJAL TIPE LAIN", "Tipe lain", "Waktu asesmen",
          "10:20:30"}},
    };
    expectSheets(cases);
}

TEST_F(ScreeningSheets, AnAnswerOfOrderNumberAThousandAndMorePrintsWithTheOthers)
{
    // The order numbers of the risk forms in the fixture end at 7; these two have four and five
    // digits. Both answers join form 123, so its answer of order number 1 must print beside them.
    givenRows(QStringLiteral("INSERT INTO emrd_t (id, caption, type, nourut, reportdisplay, statusenabled) VALUES"
                             " (12303, 'Catatan perawat', 'textarea', 1000, NULL, true),"
                             " (12304, 'Catatan penutup', 'textarea', 12345, NULL, true);"
                             "INSERT INTO emrpasiend_t VALUES ('k9', 'EMR-1', 123, 12303, 'CATATAN NOMOR SERIBU', true),"
                             " ('k10', 'EMR-1', 123, 12304, 'CATATAN PALING AKHIR', true);"));
    // The list of absent texts is empty: the case asks for the presence of the two late answers
    // and the early one, and rules nothing out.
    expectSheets({{"cetak-emr-assawalpasienberesiko",
                   "EMR-TriasePrimer",
                   {"ASESMEN AWAL PASIEN BERISIKO", "Riwayat jatuh tiga bulan Pernah jatuh di kamar mandi",
                    "Catatan perawat CATATAN NOMOR SERIBU", "Catatan penutup CATATAN PALING AKHIR"},
                   {}}});
}

// Puts a changed report definition under the program's drive root and then asks for the sheet. The
// missing object can be told from the data: element 12201 has order number 1, and the object named
// in the message is Txt1. The failure has to show as no printed sheet, one line in the output and
// one in the log.
TEST_F(ScreeningSheets, AnAnswerWhoseObjectTheDefinitionLacksPrintsNothingOfTheSheetAndSaysWhy)
{
    // The hospital's own copy of the sheet, without its answers' objects.
    QJsonObject definition =
        QJsonDocument::fromJson(sourceText(QStringLiteral("reports/crEmrAssAwalPasienBeresiko.json")).toUtf8()).object();
    // toArray() returns a copy, as toObject() does in the loop, so a change reaches the definition
    // only by being written back: the section into the array, then the array into the definition.
    QJsonArray sections = definition.value(QStringLiteral("sections")).toArray();
    for (qsizetype i = 0; i < sections.size(); ++i) {
        QJsonObject section = sections.at(i).toObject();
        // remove() does nothing when the key is not there, so a section without series passes
        // through unchanged.
        section.remove(QStringLiteral("series"));
        sections[i] = section;
    }
    // Replaces the array already stored under this key. Without this step the file would be
    // written with its series intact.
    definition.insert(QStringLiteral("sections"), sections);
    const QDir reports(QDir(program.driveRoot()).filePath(QStringLiteral("reports")));
    // mkpath(".") creates the folder itself with any missing parents, and also succeeds when the
    // folder exists.
    ASSERT_TRUE(reports.mkpath(QStringLiteral(".")));
    QFile file(reports.filePath(QStringLiteral("crEmrAssAwalPasienBeresiko.json")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(definition).toJson());
    // Closing writes out what QFile still holds in its buffer, so the definition is complete on
    // disk before the request is sent.
    file.close();

    // The answer is the "being printed" status although nothing gets printed, so the HTTP reply
    // cannot serve as the check here; the empty printer folder and the message can.
    EXPECT_EQ(request("/printvb/e-rekammedis?cetak-emr-assawalpasienberesiko&nocm=00012345&norec=d1&view=false")
                  .toStdString(),
              R"({"Status":"Sedang Dicetak!!","by":"tbo@norwik"})");
    EXPECT_TRUE(printedTexts(QStringLiteral("EMR-TriasePrimer")).isEmpty());
    // The beginning and the end of the expected line. What stands between "element 12201: " and "
    // has no object" is left open, so the wording there may change without breaking the test.
    const QString why = QStringLiteral("cetak-emr-assawalpasienberesiko: frmCetakEmrAssAwalPasienBeresiko.Cetak: "
                                       "frmCetakEmrAssAwalPasienBeresiko: element 12201: ");
    const QString cause = QStringLiteral(" has no object \"Txt1\"; the sheet is not printed");
    // True when exactly one line holds both parts. The second filter works on what the first one
    // kept, so two lines with one part each do not count, and neither does a message that appears
    // twice.
    const auto named = [&](const QStringList &lines) {
        return lines.filter(why).filter(cause).size() == 1;
    };
    // The message may arrive after the HTTP answer, so the output is polled; qWaitFor keeps events
    // running meanwhile and returns as soon as the line is there.
    EXPECT_TRUE(QTest::qWaitFor([&] { return named(program.output().split(u'\n')); }, Patience::UntilHungMs))
        << program.output().toStdString();
    // The log is waited for separately, since the line's arrival in the output does not show that
    // the log has it too.
    EXPECT_TRUE(QTest::qWaitFor([&] { return named(program.logLines()); }, Patience::UntilHungMs))
        << program.logLines().join(u'\n').toStdString();
}
