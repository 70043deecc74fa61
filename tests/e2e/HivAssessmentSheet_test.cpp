// The HIV assessment sheet, asked over the medical-record endpoint like the web
// application does, printed to a file: printer or previewed, and read back.
#include "tests/support/DocumentTest.h"
#include "tests/support/Patience.h"

#include <QTest>

namespace {

// Siti has two filled-in documents, Joko two and no address. Of Siti's first document,
// one answer is disabled, one belongs to another form and one element is disabled and
// another outside the sheet's range: none of them prints. Joko's second document holds a
// choice stored without its label.
const char *const HivAssessmentSheetFixture = R"(
INSERT INTO jeniskelamin_m VALUES (1, 'Laki-laki', 'L'), (2, 'Perempuan', 'P');
INSERT INTO pasien_m (id, nocm, namapasien, objectjeniskelaminfk, tgllahir, statusenabled) VALUES
  (1, '00012345', 'Siti Aminah Rahmawati Kusumaningtyas Wulandari', 2, '1990-05-17', true),
  (2, '00067890', 'Joko Susilo', 1, '1985-01-02', true);
INSERT INTO alamat_m (id, nocmfk, alamatlengkap, kecamatan, kotakabupaten) VALUES
  (2, 1, 'Jl. Melati 5', 'Laweyan', 'Kota Surakarta'), (1, 1, 'Jl. Mawar 3', 'Jebres', 'Kota Surakarta');
INSERT INTO emr_t VALUES (127, 'Asesmen HIV'), (128, 'Asesmen Lain');
INSERT INTO emrd_t (id, caption, type, nourut, reportdisplay, statusenabled) VALUES
  (3164, 'Faktor risiko', 'checkbox', 1, 'Faktor risiko: hubungan seksual berisiko', true),
  (3165, 'Tanggal tes', 'datetime', 2, NULL, true),
  (3166, 'Jam tes', 'time', 3, NULL, true),
  (3167, 'Keterangan', 'textarea', 4, '', true),
  (3168, 'Riwayat ARV', 'checkboxtextbox', 5, NULL, true),
  (3169, 'Elemen nonaktif', 'textarea', 6, NULL, false),
  (3170, 'Status pengobatan', 'combobox', 7, NULL, true),
  (3000, 'Di luar rentang', 'textarea', 8, NULL, true),
  (4265, 'Kesimpulan', 'combobox', 9, NULL, true);
INSERT INTO emrpasien_t VALUES ('d1', 'EMR-1', '00012345'), ('d2', 'EMR-2', '00012345'), ('d3', 'EMR-3', '00067890'),
  ('d4', 'EMR-4', '00067890');
INSERT INTO emrpasiend_t VALUES
  ('a01', 'EMR-1', 127, 3164, NULL, true),
  ('a02', 'EMR-1', 127, 3165, '2024-03-05 14:30:00', true),
  ('a03', 'EMR-1', 127, 3166, '2024-03-05 07:05:00', true),
  ('a04', 'EMR-1', 127, 3167, 'Pasien datang dengan keluhan demam berulang sejak tiga bulan terakhir, berat badan turun delapan kilogram, diare kronis dan sariawan yang tidak kunjung sembuh; disarankan konseling lanjutan bersama keluarga.', true),
  ('a05', 'EMR-1', 127, 3168, 'Tenofovir-Lamivudin-Efavirenz sejak 2022', true),
  ('a06', 'EMR-1', 127, 3169, 'ELEMEN NONAKTIF', true),
  ('a07', 'EMR-1', 127, 3170, 'JAWABAN NONAKTIF~x', false),
  ('a08', 'EMR-1', 128, 3170, '1~FORM LAIN', true),
  ('a09', 'EMR-1', 127, 3000, 'DI LUAR RENTANG', true),
  ('a10', 'EMR-1', 127, 4265, '2~Non Reaktif', true),
  ('a11', 'EMR-2', 127, 3167, 'DOKUMEN LAIN', true),
  ('a12', 'EMR-3', 127, 3167, 'Keterangan Joko', true),
  ('a13', 'EMR-4', 127, 3170, 'tanpa pemisah', true),
  ('a14', 'EMR-3', 127, 3165, 'besok pagi', true),
  ('a15', 'EMR-3', 127, 3166, NULL, true),
  ('a16', 'EMR-4', 127, 3167, 'Keterangan kedua Joko', true);
)";

// The answer is the same for a printed sheet, a preview and a sheet that fails, so each test also
// has to look at the files or the program's output.
const char *const HivAssessmentSheetPrinting = R"({"Status":"Sedang Dicetak!!","by":"tbo@norwik"})";
// The sheet is printed under this printer key, so the folder must be set up and read back with it.
const QString HivAssessmentSheetPrinterKey = QStringLiteral("EMR-SuratPernyataanPenolakan");

// Each test asks for one document of one patient and reads back what came out: printedSheet for a
// print, previewTexts for a preview. The fixture's answers are chosen so that each rule of the
// sheet has a row that obeys it and one that breaks it; texts in capitals mark the rows that must
// stay out.
class HivAssessmentSheet : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(QString::fromUtf8(HivAssessmentSheetFixture));
        usePrinterFolder(HivAssessmentSheetPrinterKey);
        DocumentTest::SetUp();
    }

    // The document is named by its key in emrpasien_t, such as d1, not by its EMR-1 number. The
    // first literal is wrapped in a QByteArray because two plain char pointers cannot be added.
    QByteArray ask(const char *noCm, const char *emr, const char *view)
    {
        return request(QByteArray("/printvb/e-rekammedis?cetak-emr-asesmen-hiv&nocm=") + noCm + "&norec=" + emr
                       + "&view=" + view);
    }

    // The one sheet printed, on one line.
    QString printedSheet(const char *noCm, const char *emr)
    {
        EXPECT_EQ(ask(noCm, emr, "false").toStdString(), HivAssessmentSheetPrinting);
        const QStringList printed = printedTexts(HivAssessmentSheetPrinterKey);
        // Holds for one call per test: the folder is not cleared here, so a second sheet would
        // make the count two.
        EXPECT_EQ(printed.size(), 1) << program.output().toStdString();
        return printed.isEmpty() ? QString() : oneLine(printed.last());
    }
};

} // namespace

TEST_F(HivAssessmentSheet, PrintsTheAskedDocumentsEnabledAnswersOfItsFormUnderThePatientBlock)
{
    // Element 3164 prints its report text in place of its caption, while elements whose report
    // text is null or empty fall back to the caption. A date answer loses its time, a time answer
    // its date and seconds, and a choice such as "2~Non Reaktif" prints what follows the tilde.
    // The long name is looked for in two halves, so a wrap between them does no harm.
    const QString text = printedSheet("00012345", "d1");
    for (const char *expected :
         {"ASESMEN PASIEN HIV", "00012345", "Siti Aminah Rahmawati", "Kusumaningtyas Wulandari", "17 - 05 - 1990",
          "Kesimpulan Non Reaktif", "Faktor risiko : hubungan seksual berisiko ✓", "Tanggal tes 05-03-2024",
          "Jam tes 07:05", "diare kronis", "bersama keluarga.", "Riwayat ARV ✓ Tenofovir-Lamivudin-Efavirenz sejak 2022"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    // The caption "Status pengobatan" must be missing too: its two answers are a disabled one and
    // one of another form, and an element without a valid answer gets no row at all.
    for (const char *absent : {"NONAKTIF", "FORM LAIN", "DI LUAR RENTANG", "DOKUMEN LAIN", "Joko", "Status pengobatan"})
        EXPECT_FALSE(text.contains(QString::fromUtf8(absent))) << absent << "\n" << text.toStdString();
    // The element sent to its own place has no row of its own in the list.
    EXPECT_EQ(text.count(QStringLiteral("Non Reaktif")), 1);
}

TEST_F(HivAssessmentSheet, APatientWithoutAnAddressGetsTheAnswersUnderAnEmptyHeaderAndBadAnswersAreLeftOut)
{
    const QString text = printedSheet("00067890", "d3");
    // The first word is the element's caption, the rest is the answer itself.
    EXPECT_TRUE(text.contains(QStringLiteral("Keterangan Keterangan Joko"))) << text.toStdString();
    // The record number was sent with the request, yet it is not printed: without an address row
    // the whole patient block stays empty, while the answers still come out.
    EXPECT_FALSE(text.contains(QStringLiteral("00067890"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("besok")));
    const QString output = program.output();
    // The unreadable date is dropped from the sheet but reported with its element number, so the
    // loss can be traced.
    EXPECT_TRUE(output.contains(QStringLiteral("frmCetakEmrHiv: element 3165: \"besok pagi\" is no date")))
        << output.toStdString();
}

// One bad choice stops the whole sheet, unlike the bad date above, which costs just its own row.
// The document also holds a valid remark, and that is not printed either.
TEST_F(HivAssessmentSheet, AChoiceWithoutItsLabelPrintsNothingOfTheSheetAndTheAnswerIsStillSent)
{
    for (const char *view : {"false", "true"}) {
        SCOPED_TRACE(view);
        EXPECT_EQ(ask("00067890", "d4", view).toStdString(), HivAssessmentSheetPrinting);
    }
    EXPECT_TRUE(printedTexts(HivAssessmentSheetPrinterKey).isEmpty());
    EXPECT_TRUE(previewTexts().isEmpty());
    const QString why = QStringLiteral("e-rekammedis: cetak-emr-asesmen-hiv: frmCetakEmrHiv.Cetak: "
                                       "frmCetakEmrHiv: element 3170: \"tanpa pemisah\" holds no \"~\" before its label; "
                                       "the sheet is not printed");
    // The message may reach the captured output after the answer has arrived, so the test waits
    // for it. Two are expected, one for the print and one for the preview.
    EXPECT_TRUE(QTest::qWaitFor([&] { return program.output().count(why) == 2; }, Patience::UntilHungMs)) << program.output().toStdString();
}

TEST_F(HivAssessmentSheet, AnyOtherOutputChoicePreviews)
{
    // Only the exact lower-case "false" prints; with a capital F it counts as another choice and
    // gives a preview.
    EXPECT_EQ(ask("00012345", "d1", "False").toStdString(), HivAssessmentSheetPrinting);
    const QStringList previews = previewTexts();
    ASSERT_EQ(previews.size(), 1) << program.output().toStdString();
    EXPECT_TRUE(oneLine(previews.first()).contains(QStringLiteral("Kesimpulan Non Reaktif")));
    // A preview must not also leave a sheet at the printer.
    EXPECT_TRUE(printedTexts(HivAssessmentSheetPrinterKey).isEmpty());
}
