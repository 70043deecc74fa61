// The patient identity sheet and the inpatient admission sheet of the registration
// endpoint, requested over HTTP and read back from the printed PDF.
#include "tests/support/CameraPhotoTimes.h"
#include "tests/support/DocumentTest.h"
#include "tests/support/PdfPages.h"
#include "tests/support/TestPictures.h"

#include <QDir>

namespace {

// AHMAD has two addresses, his own photo and five registrations: three inpatient stays
// that count (departments 16, 25 and 26), a cancelled one and an outpatient visit. BUDI
// has a photo of his own, CITRA none and is no longer enabled; DENI's stored photo is no
// picture.
const char *const IdentitySheetsFixture = R"(
INSERT INTO pegawai_m (id, namalengkap) VALUES (11, 'dr. Ratna');
INSERT INTO jeniskelamin_m VALUES (1, 'Laki-laki', 'L'), (2, 'Perempuan', 'P');
INSERT INTO agama_m VALUES (1, 'Islam');
INSERT INTO statusperkawinan_m VALUES (2, 'Kawin');
INSERT INTO propinsi_m VALUES (1, 'Riau');
INSERT INTO pasien_m (id, nocm, namapasien, objectjeniskelaminfk, tgllahir, tempatlahir, objectagamafk,
                      objectstatusperkawinanfk, penanggungjawab, pekerjaanpenangggungjawab, alamatrmh, statusenabled) VALUES
  (1, 'RM-0001', 'AHMAD FAUZI', 1, '1968-04-17', 'Wenhaven', 1, 2, 'SITI AMINAH', 'Guru', 'Jl. Merdeka 12', true),
  (2, 'RM-0002', 'BUDI SANTOSO', 1, '1990-01-01', 'Dumai', NULL, NULL, NULL, NULL, NULL, true),
  (3, 'RM-0003', 'CITRA DEWI', 2, '2000-02-02', 'Siak', NULL, NULL, 'ANDI', NULL, NULL, false),
  (4, 'RM-0004', 'DENI', 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, true);
UPDATE pasien_m SET foto = decode('00ff00ff', 'hex') WHERE id = 4;
INSERT INTO alamat_m (id, nocmfk, alamatlengkap, namadesakelurahan, kecamatan, kotakabupaten, kodepos, objectpropinsifk) VALUES
  (1, 1, 'Jl. Merdeka 12', 'Sukajadi', 'Kota Tengah', 'Wenhaven', '28121', 1),
  (2, 1, 'Jl. Pesisir 99', 'Tanjung', 'Kota Pantai', 'Wenhaven', '28122', 1);
INSERT INTO departemen_m VALUES (16, 'Rawat Inap'), (18, 'Rawat Jalan'), (24, 'Gawat Darurat'), (25, 'Intensif'),
  (26, 'Rawat Sehari');
INSERT INTO ruangan_m VALUES (31, 'Poli Dalam', 18), (33, 'IGD', 24), (35, 'Ruang Melati', 16), (36, 'ICU', 25),
  (37, 'One Day Care', 26);
INSERT INTO kelas_m VALUES (1, 'Kelas I');
INSERT INTO kamar_m VALUES (1, 'Melati 01');
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi, objectruanganlastfk, objectpegawaifk,
                            objectkelasfk, objectruanganasalfk) VALUES
  ('pd1', 'REG-1', 1, '2024-03-01 08:05:09', 35, 11, 1, 31),
  ('pd2', 'REG-2', 1, '2024-02-01 22:10:00', 36, NULL, NULL, 33),
  ('pd3', 'REG-3', 1, '2024-01-01 07:00:00', 37, NULL, NULL, NULL),
  ('pd4', 'REG-4', 1, '2023-12-01 07:00:00', 35, NULL, NULL, NULL),
  ('pd5', 'REG-5', 1, '2023-11-01 07:00:00', 31, NULL, NULL, NULL),
  ('pd6', 'REG-6', 3, '2024-03-02 10:00:00', 35, NULL, NULL, NULL);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, objectkamarfk, tglregistrasi) VALUES
  ('apd1', 'pd1', 31, NULL, '2024-03-01 08:05'), ('apd2', 'pd1', 35, 1, '2024-03-01 11:00'),
  ('apd3', 'pd2', 36, NULL, '2024-02-01 22:10'), ('apd5', 'pd5', 31, NULL, '2023-11-01 07:00'),
  ('apd6', 'pd6', 35, NULL, '2024-03-02 10:00');
INSERT INTO batalregistrasi_t VALUES ('br4', 'pd4');
)";

// The colour tells where a picture came from: SetUp stores red as patient 1's own photo, green as
// patient 2's, and blue as the photopasien_m row, which the tests expect where a patient has no
// photo.
enum class Photo { Red, Green, Blue };

// Judges the pixel at the centre and compares its channels with each other, because JPEG
// compression keeps colours only roughly: (254, 0, 0) is still Red. An even grey or black falls
// through to Blue.
Photo colourOf(const QImage &picture)
{
    const QColor centre = picture.pixelColor(picture.width() / 2, picture.height() / 2);
    if (centre.red() > centre.green() && centre.red() > centre.blue())
        return Photo::Red;
    return centre.green() > centre.blue() ? Photo::Green : Photo::Blue;
}

// Starts from the fixture's rows, three coloured photos and a folder for each of the two printer
// keys. identitySheet and admissionSheet choose key and flag; print makes the request and turns
// the PDF into a Sheet.
class IdentitySheets : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(QString::fromUtf8(IdentitySheetsFixture));
        // These updates need the patients inserted just before: an UPDATE that matches no row is
        // no error, and the sheets would then show the wrong picture. CITRA's foto stays null,
        // DENI keeps his four bytes.
        givenRows(QStringLiteral("UPDATE pasien_m SET foto = %1 WHERE id = 1; UPDATE pasien_m SET foto = %2 WHERE id = 2;"
                                 "INSERT INTO photopasien_m VALUES (1, %3);")
                      .arg(TestPictures::jpegLiteral(Qt::red), TestPictures::jpegLiteral(Qt::green),
                           TestPictures::jpegLiteral(Qt::blue)));
        usePrinterFolder(QStringLiteral("CetakLembarIdentitas"));
        usePrinterFolder(QStringLiteral("LembarRawatInap"));
        DocumentTest::SetUp();
    }

    // The text is one line, so a label and its value can be sought as one string. Both members
    // stay empty when the folder did not hold exactly one PDF.
    struct Sheet {
        QString text;
        QList<QImage> pictures;
    };

    // The one sheet printed on printerKey for the query, blanks made one; the printer's
    // folder is emptied for the next request.
    Sheet print(const QString &printerKey, const QByteArray &query)
    {
        const QByteArray answer = request("/printvb/Pendaftaran?" + query);
        EXPECT_EQ(answer.toStdString(), R"({"Status":"Sedang Dicetak!!","by":"tbo@norwik"})");
        QDir folder(printerFolder(printerKey));
        const QFileInfoList files = folder.entryInfoList({QStringLiteral("*.pdf")}, QDir::Files);
        EXPECT_EQ(files.size(), 1) << query.constData() << "\n" << program.output().toStdString();
        Sheet sheet;
        // The EXPECT_EQ above does not stop the function, and constFirst needs a list that is not
        // empty. On a wrong count an empty Sheet goes back, so callers check the number of
        // pictures before taking one.
        if (files.size() == 1) {
            sheet.text = oneLine(pdfTexts(folder.path()).constFirst());
            sheet.pictures = pdfPictures(files.constFirst().filePath());
        }
        // A PDF left behind would make the next print in the same test count two files and read
        // neither.
        for (const QString &file : folder.entryList(QDir::Files))
            folder.remove(file);
        return sheet;
    }

    // The values are already in query form: pairs joined with &, blanks written as +. They stand
    // between the document's flag and view=false, so they need no & of their own at either end.
    Sheet identitySheet(const QByteArray &values)
    {
        return print(QStringLiteral("CetakLembarIdentitas"), "cetak-lembar-identitas=1&" + values + "&view=false");
    }
    Sheet admissionSheet(const QByteArray &values)
    {
        return print(QStringLiteral("LembarRawatInap"), "cetak-lembar-ranap=1&" + values + "&view=false");
    }
};

} // namespace

TEST_F(IdentitySheets, PrintsThePatientsParticularsOnEveryPart)
{
    const Sheet sheet = identitySheet("nocm=RM-0001&noreg=REG-1&bayar=BPJS&umur=55+thn&petugas=Dewi+Lestari");
    const QString &text = sheet.text;

    // "Pekerjaan" is expected with two values: the fixture gives the patient no occupation, so his
    // is a dash, while the responsible person's is "Guru". The birth date 1968-04-17 is turned
    // into 17-04-1968.
    for (const char *shown : {"LEMBAR IDENTITAS PASIEN", "No. Rekam Medis : RM-0001", "Nama Pasien : AHMAD FAUZI",
                              "Wenhaven 17-04-1968", "Umur : 55 thn", "Status Perkawinan : Kawin", "Agama : Islam",
                              "Pekerjaan : -", "Alamat : Jl. Merdeka 12", "Propinsi : Riau", "Cara Bayar : BPJS",
                              "PERSETUJUAN UMUM", "Dewi Lestari", "Tanggal Pendaftaran : 01-03-2024",
                              "Jam Pendaftaran : 08:05:09", "SURAT PERNYATAAN PENANGGUNG JAWAB PASIEN",
                              "Pekerjaan : Guru"}) {
        EXPECT_TRUE(text.contains(QLatin1String(shown))) << shown << "\n" << text.toStdString();
    }
    EXPECT_EQ(text.count(QStringLiteral("SITI AMINAH")), 5) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Jl. Pesisir")));
    ASSERT_EQ(sheet.pictures.size(), 1);
    EXPECT_EQ(colourOf(sheet.pictures.constFirst()), Photo::Red);
}

TEST_F(IdentitySheets, FillsTheCallersEmptyTextsAndTheRegistrationTimeByRule)
{
    // An empty registration number leaves date and time blank after their labels, while REG-9,
    // which no row has, gives a dash for each. An empty age becomes 0, an empty way of payment or
    // clerk a dash. For the last row, with quotes in both numbers, only the title is checked.
    const struct {
        const char *values;
        QStringList shown;
    } cases[] = {
        {"nocm=RM-0002&noreg=&bayar=&umur=&petugas=",
         {"Umur : 0", "Cara Bayar : -", "Tanggal Pendaftaran : Jam Pendaftaran : ", "Pasien / Penanggung Jawab -"}},
        {"nocm=RM-0002&noreg=REG-9&bayar=Umum&umur=&petugas=Rina",
         {"Umur : 0", "Cara Bayar : Umum", "Rina", "Tanggal Pendaftaran : - Jam Pendaftaran : -"}},
        // Another patient's registration shows its time all the same.
        {"nocm=RM-0002&noreg=REG-2&bayar=Umum&umur=34+thn&petugas=Rina",
         {"Umur : 34 thn", "Tanggal Pendaftaran : 01-02-2024 Jam Pendaftaran : 22:10:00"}},
        {"nocm=RM-0001'--&noreg=REG-1'&bayar=&umur=&petugas=", {"LEMBAR IDENTITAS PASIEN"}},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.values);
        const QString text = identitySheet(QByteArray(row.values)).text;
        for (const QString &shown : row.shown)
            EXPECT_TRUE(text.contains(shown)) << shown.toStdString() << "\n" << text.toStdString();
    }
}

TEST_F(IdentitySheets, PrintsANotFoundPatientWithTheDefaultPhotoAndNoParts)
{
    // An unknown number, an empty one, and one whose quote would end an SQL string and leave
    // RM-0001 to be matched. AHMAD's absence shows that the third is compared as a whole value.
    for (const char *noCm : {"RM-9999", "", "RM-0001'--"}) {
        SCOPED_TRACE(noCm);
        const Sheet sheet = identitySheet(QByteArray("nocm=") + noCm + "&noreg=REG-1&bayar=BPJS&umur=1&petugas=Rina");
        EXPECT_TRUE(sheet.text.contains(QStringLiteral("LEMBAR IDENTITAS PASIEN")));
        // BPJS is in the request and must still be absent: the caller's values are printed inside
        // the parts, and without a patient those are left out.
        for (const char *absent : {"PERSETUJUAN UMUM", "LEMBAR MASUK", "AHMAD", "BPJS"})
            EXPECT_FALSE(sheet.text.contains(QLatin1String(absent))) << absent;
        ASSERT_EQ(sheet.pictures.size(), 1);
        EXPECT_EQ(colourOf(sheet.pictures.constFirst()), Photo::Blue);
    }
}

TEST_F(IdentitySheets, PrintsEachPatientsOwnPhotoOneSheetAfterAnother)
{
    // The order matters: CITRA, who has no photo, follows two patients who have one, and RM-0001
    // comes again at the end. A picture kept from an earlier request would show up as the wrong
    // colour.
    const struct {
        const char *noCm;
        Photo photo;
    } cases[] = {{"RM-0001", Photo::Red}, {"RM-0002", Photo::Green}, {"RM-0003", Photo::Blue}, {"RM-0001", Photo::Red}};
    for (const auto &row : cases) {
        SCOPED_TRACE(row.noCm);
        const Sheet sheet = identitySheet(QByteArray("nocm=") + row.noCm + "&noreg=&bayar=&umur=&petugas=");
        ASSERT_EQ(sheet.pictures.size(), 1);
        EXPECT_EQ(colourOf(sheet.pictures.constFirst()), row.photo);
    }
    EXPECT_TRUE(QDir(program.driveRoot()).entryList({QStringLiteral("*.jpg")}, QDir::Files).isEmpty());

    // DENI's foto is not null but cannot be read as a picture. The default does not step in for
    // it: the sheet has his name and no picture at all, unlike CITRA's, whose foto is null.
    const Sheet unreadable = identitySheet("nocm=RM-0004&noreg=&bayar=&umur=&petugas=");
    EXPECT_TRUE(unreadable.text.contains(QStringLiteral("Nama Pasien : DENI")));
    EXPECT_TRUE(unreadable.pictures.isEmpty());
}

TEST_F(IdentitySheets, PrintsTheInpatientStayWithTheCountOfStays)
{
    // REG-1 has two rows in antrianpasiendiperiksa_t. "Melati 01" comes from the one in room 35,
    // the registration's last room; the time of admission, 08:05:09, is the registration's and not
    // that row's 11:00. The origin is shown as the department of room 31, Rawat Jalan, not as the
    // room's name.
    const Sheet sheet = admissionSheet("nocm=RM-0001&bayar=BPJS&umur=55+thn&petugas=Dewi&noreg=REG-1");
    const QString &text = sheet.text;
    for (const char *shown : {"SURAT PERNYATAAN PERSETUJUAN RAWAT INAP", "Ruangan / Kelas : Ruang Melati Kelas I",
                              "LEMBAR IDENTITAS PASIEN RAWAT INAP", "Umur : 55 thn", "Dirawat Ke- : 3",
                              "RINGKASAN MASUK RAWAT INAP", "Tanggal Masuk : 01-03-2024", "Jam Masuk : 08:05:09",
                              "DPJP : dr. Ratna", "Kamar / Kelas : Melati 01 , Kelas I", "Asal Masuk : Rawat Jalan",
                              "Cara Bayar : BPJS"}) {
        EXPECT_TRUE(text.contains(QLatin1String(shown))) << shown << "\n" << text.toStdString();
    }
    EXPECT_EQ(text.count(QStringLiteral("Dirawat Ke- : 3")), 2);
}

TEST_F(IdentitySheets, FillsTheAdmissionFromTheRegistrationOrHidesItsParts)
{
    // REG-2 has no bed room and no class: the first falls back to the ward's name, ICU, the second
    // to a dash. The last three rows keep the consent's title but lose the other parts: an
    // outpatient visit, no registration number, and a real registration asked for with a patient
    // who does not exist.
    const struct {
        const char *values;
        QStringList shown, absent;
    } cases[] = {
        {"nocm=RM-0001&bayar=&umur=&petugas=&noreg=REG-2",
         {"Ruangan : ICU", "Kelas : -", "Ruangan / Kelas : ICU -", "Kamar / Kelas : ICU , -", "DPJP : -",
          "Asal Masuk : Gawat Darurat", "Cara Bayar : -", "Umur : 0"},
         {}},
        // Not enabled any more: no stay counts.
        {"nocm=RM-0003&bayar=Umum&umur=24&petugas=Rina&noreg=REG-6",
         {"Dirawat Ke- : 0", "Asal Masuk : -", "Kamar / Kelas : Ruang Melati , -"},
         {}},
        {"nocm=RM-0001&bayar=Umum&umur=1&petugas=Rina&noreg=REG-5",
         {"SURAT PERNYATAAN PERSETUJUAN RAWAT INAP"},
         {"LEMBAR IDENTITAS PASIEN RAWAT INAP", "RINGKASAN MASUK", "Umum"}},
        {"nocm=RM-0001&bayar=Umum&umur=1&petugas=Rina&noreg=",
         {"SURAT PERNYATAAN PERSETUJUAN RAWAT INAP"},
         {"LEMBAR IDENTITAS PASIEN RAWAT INAP", "AHMAD"}},
        {"nocm=RM-9999&bayar=Umum&umur=1&petugas=Rina&noreg=REG-1",
         {"SURAT PERNYATAAN PERSETUJUAN RAWAT INAP"},
         {"LEMBAR IDENTITAS PASIEN RAWAT INAP", "Ruang Melati"}},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.values);
        const QString text = admissionSheet(QByteArray(row.values)).text;
        for (const QString &shown : row.shown)
            EXPECT_TRUE(text.contains(shown)) << shown.toStdString() << "\n" << text.toStdString();
        for (const QString &absent : row.absent)
            EXPECT_FALSE(text.contains(absent)) << absent.toStdString();
    }
}

// A camera's photo goes onto the sheet as a JPEG of no more than 300 dpi of its place, so
// the sheet stays small and quick to print.
TEST_F(IdentitySheets, PrintsACamerasPhotoAsASmallJpegQuickly)
{
    CameraPhotoTimes times;
    // Without a photo above 2 MiB the size check further down would prove little: a PDF holding
    // the picture unchanged could pass it too.
    ASSERT_GT(times.photo.size(), 2 * 1024 * 1024);
    const QString printed = printerFolder(QStringLiteral("CetakLembarIdentitas"));
    const auto givenPhoto = [&](const QByteArray &picture) {
        givenRows(QStringLiteral("UPDATE pasien_m SET foto = %1 WHERE id = 1;").arg(TestPictures::byteaLiteral(picture)));
        for (const QFileInfo &file : QDir(printed).entryInfoList({"*.pdf"}, QDir::Files))
            QFile::remove(file.filePath());
    };
    // Hides the fixture's print, which would read the PDF and delete it. This one makes the
    // request and checks the answer, and leaves the file for the checks on its size and pictures.
    const auto print = [&] {
        EXPECT_EQ(request("/printvb/Pendaftaran?cetak-lembar-identitas=1&nocm=RM-0001&noreg=REG-1&bayar=BPJS"
                          "&umur=55+thn&petugas=Dewi+Lestari&view=false"),
                  R"({"Status":"Sedang Dicetak!!","by":"tbo@norwik"})");
    };
    for (const char *round : {"first", "again", "third"}) {
        SCOPED_TRACE(round);
        times.round(givenPhoto, print);
        const QFileInfoList files = QDir(printed).entryInfoList({"*.pdf"}, QDir::Files);
        ASSERT_EQ(files.size(), 1) << program.output().toStdString();
        EXPECT_LT(files.first().size(), 2 * 1024 * 1024);
        const QList<PdfPictureEntry> pictures = pdfPictureList(files.first().filePath());
        ASSERT_FALSE(pictures.isEmpty());
        EXPECT_EQ(pictures.first().encoding, "jpeg");
        EXPECT_LE(pictures.first().xPpi, 301);
        // The resolution alone would let a larger place hold more pixels; this bounds the picture
        // itself. At 300 dpi, 4000 pixels would be over 13 inches wide, wider than an A4 page.
        EXPECT_LT(pictures.first().width, 4000);
    }
    times.expectQuick();
}
