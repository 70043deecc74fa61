// The screening and primary triage sheets, asked over the medical-record endpoint like the
// web application does, printed to each sheet's printer and read back.
#include "tests/support/DocumentTest.h"

namespace {

// One document of Siti holding answers of both forms, with elements at and beyond the
// bounds of each sheet's range and the screening sheet's excluded element.
const char *const Fixture = R"(
INSERT INTO jeniskelamin_m VALUES (2, 'Perempuan', 'P');
INSERT INTO pasien_m (id, nocm, namapasien, objectjeniskelaminfk, tgllahir, statusenabled) VALUES
  (1, '00012345', 'Siti Aminah Rahmawati Kusumaningtyas Wulandari', 2, '1990-05-17', true);
INSERT INTO alamat_m (id, nocmfk, alamatlengkap) VALUES (1, 1, 'Jl. Mawar 3');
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
INSERT INTO emrpasien_t VALUES ('d1', 'EMR-1', '00012345');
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

const char *const Printing = R"({"Status":"Sedang Dicetak!!","by":"tbo@norwik"})";

class ScreeningSheets : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(QString::fromUtf8(Fixture));
        usePrinterFolder(QStringLiteral("EMR-SuratPernyataanPenolakan"));
        usePrinterFolder(QStringLiteral("EMR-TriasePrimer"));
        DocumentTest::SetUp();
    }
};

} // namespace

TEST_F(ScreeningSheets, EachSheetPrintsItsFormsAnswersInItsRangeOnItsPrinter)
{
    const struct {
        const char *key;
        const char *printer;
        QStringList printed;
        QStringList absent;
    } cases[] = {
        {"cetak-emr-smpp",
         "EMR-SuratPernyataanPenolakan",
         {"SKRINING MANAJER PELAYANAN PASIEN", "00012345", "Usia lanjut V", "Tanggal skrining 05-03-2024",
          "Kendala keluarga V Tinggal sendiri tanpa pendamping", "Batas skrining Rujuk ke manajer pelayanan pasien"},
         {"SKRINING DI BAWAH", "SKRINING DIKECUALIKAN", "SKRINING DI ATAS", "Nyeri dada", "14:30"}},
        {"cetak-emr-traseprimer",
         "EMR-TriasePrimer",
         {"TRIASE PRIMER", "00012345", "Jalan napas bebas P", "Waktu triase 05-03-2024 14:30",
          "Keluhan utama V Nyeri dada kiri menjalar", "Batas triase Kategori merah"},
         {"TRIASE DI BAWAH", "TRIASE DI ATAS", "Tinggal sendiri"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(request(QByteArray("/printvb/e-rekammedis?") + c.key + "&nocm=00012345&norec=d1&view=false")
                      .toStdString(),
                  Printing);
        const QStringList printed = printedTexts(QString::fromLatin1(c.printer));
        ASSERT_FALSE(printed.isEmpty()) << program.output().toStdString();
        const QString text = oneLine(printed.last());
        for (const QString &expected : c.printed)
            EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
        for (const QString &absent : c.absent)
            EXPECT_FALSE(text.contains(absent)) << absent.toStdString() << "\n" << text.toStdString();
    }
    EXPECT_EQ(printedTexts(QStringLiteral("EMR-SuratPernyataanPenolakan")).size(), 1);
    EXPECT_EQ(printedTexts(QStringLiteral("EMR-TriasePrimer")).size(), 1);
}
