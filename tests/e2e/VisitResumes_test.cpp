// The outpatient and inpatient visit resumes, requested over HTTP like the web application does.
#include "tests/support/DocumentTest.h"

namespace {

// Two patients: AHMAD with two address rows, a passport, and a second registration without
// a payer group; SITI without a passport. Their ages sit either side of a half year.
const char *const VisitResumesFixture = R"(
INSERT INTO pegawai_m (id, namalengkap) VALUES (11, 'dr. Ratna Wulandari, Sp.PD'), (12, 'dr. Hendra Gunawan');
INSERT INTO jeniskelamin_m VALUES (1, 'Laki-laki', 'L'), (2, 'Perempuan', 'P');
INSERT INTO agama_m VALUES (1, 'Islam');
INSERT INTO kebangsaan_m VALUES (1, 'Indonesia');
INSERT INTO pekerjaan_m VALUES (3, 'Wiraswasta');
INSERT INTO statusperkawinan_m VALUES (2, 'Kawin');
INSERT INTO kotakabupaten_m VALUES (1, 'Kota Wenhaven');
INSERT INTO kecamatan_m VALUES (1, 'Pelabuhan');
INSERT INTO desakelurahan_m VALUES (1, 'Tanjung Batu');
INSERT INTO pasien_m (id, nocm, namapasien, objectjeniskelaminfk, tgllahir, tempatlahir, namakeluarga, noidentitas,
                      paspor, notelepon, nohp, objectagamafk, objectkebangsaanfk, objectpekerjaanfk,
                      objectstatusperkawinanfk) VALUES
  (1, 'RM-0001', 'AHMAD FAUZI', 1, LOCALTIMESTAMP - interval '30 years 5 months', 'Wenhaven', 'FAUZI',
   '3201010101800001', 'B7654321', '0761-221100', '0812-1111-2222', 1, 1, 3, 2),
  (2, 'RM-0002', 'SITI AMINAH', 2, LOCALTIMESTAMP - interval '30 years 7 months', 'Bukittinggi', NULL,
   '3201010101800002', NULL, NULL, NULL, 1, 1, NULL, NULL);
INSERT INTO alamat_m (id, nocmfk, alamatlengkap, objectkotakabupatenfk, objectkecamatanfk, objectdesakelurahanfk)
  VALUES (9, 1, 'Jl. Kenanga No. 2', NULL, NULL, NULL), (7, 1, 'Jl. Melati No. 5', 1, 1, 1);
INSERT INTO departemen_m VALUES (16, 'Rawat Inap'), (18, 'Rawat Jalan');
INSERT INTO ruangan_m VALUES (31, 'Poli Penyakit Dalam', 18), (32, 'Poli Paru', 18), (35, 'Ruang Melati', 16),
                             (36, 'Ruang Anggrek', 16);
INSERT INTO kelompokpasien_m VALUES (1, 'Umum'), (2, 'BPJS');
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi, tglpulang, objectruanganlastfk,
                            objectkelompokpasienlastfk) VALUES
  ('pd1', '2403010001', 1, '2024-03-01 08:00', '2024-03-05 11:30', 36, 1),
  ('pd2', '2403100002', 1, '2024-03-10 09:00', NULL, 32, NULL),
  ('pd3', '2403150003', 2, '2024-03-15 10:00', '2024-03-18 14:00', 35, 2),
  ('pd4', '2403250004', 2, '2024-03-25 08:00', NULL, 31, 2);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk) VALUES
  ('apd1', 'pd1', 31), ('apd2', 'pd2', 32), ('apd3', 'pd1', 35), ('apd4', 'pd3', 35), ('apd5', 'pd4', 31);
INSERT INTO resumemedis_t (norec, noregistrasifk, tglresume, pegawaifk, statusenabled, keteranganlainnya,
                           diagnosisawal, icd, jenispemeriksaan, riwayatlalu, ringkasanriwayatpenyakit,
                           pemeriksaanfisik, terapi, kondisiwaktukeluar) VALUES
  ('RJ-1', 'apd1', '2024-03-01 08:30', 11, true, 'RawatJalan', 'Hipertensi esensial', 'I10',
   'Tekanan darah 160/100 mmHg, nadi 88 kali per menit, pernapasan 20 kali per menit, suhu 36,8 derajat, '
   'jantung dan paru dalam batas normal, tidak ada edema tungkai, EKG irama sinus dengan hipertrofi ventrikel '
   'kiri, funduskopi retinopati derajat satu, akhir pemeriksaan.', 'Hipertensi sejak 2015', NULL, NULL, NULL, NULL),
  ('RJ-2', 'apd2', '2024-03-10 09:15', 12, true, 'RawatJalan', 'Infeksi saluran napas atas', 'J06.9',
   'Faring hiperemis', 'Asma masa kecil', NULL, NULL, NULL, NULL),
  ('RJ-4', 'apd5', '2024-03-25 08:30', 11, true, 'RawatJalan', 'Kontrol gastroenteritis', 'Z09.8', NULL, NULL,
   NULL, NULL, NULL, NULL),
  ('RJ-3', 'apd1', '2024-03-01 09:00', 11, false, 'RawatJalan', 'Resume dibatalkan', 'Z00', NULL, NULL, NULL,
   NULL, NULL, NULL),
  ('RI-1', 'apd3', '2024-03-05 10:00', 11, true, 'RawatInap', 'Demam berdarah dengue', 'A91', NULL, NULL,
   'Demam tiga hari disertai nyeri kepala dan mual', 'Ptekie di lengan', 'Infus kristaloid', 'Membaik'),
  ('RI-2', 'apd4', '2024-03-18 13:00', 12, true, 'RawatInap', 'Gastroenteritis akut', 'A09', NULL, NULL, NULL,
   'Turgor menurun', 'Rehidrasi oral', 'Sembuh'),
  ('RI-3', 'apd3', '2024-03-05 10:30', 11, false, 'RawatInap', 'Resume inap dibatalkan', 'A90', NULL, NULL,
   'Ringkasan lama', NULL, NULL, NULL);
INSERT INTO resumemedisdetail_t (norec, resumefk, namaobat, jumlah, dosis, frekuensi, carapemberian) VALUES
  ('dt1', 'RI-1', 'Paracetamol 500 mg', 10, '500 mg', '3 x sehari', 'Oral'),
  ('dt2', 'RI-1', 'Ranitidin 150 mg', 6, '150 mg', '2 x sehari', 'Oral');
)";

// Both kinds of resume answer with this same body, whether they are printed or previewed and even
// when the request matches no resume. The answer therefore shows just that the request was
// handled; what was found has to be read from the printed or previewed text.
const char *const VisitResumesAnswer = R"({"Status":"Sedang Dicetak!!","by":"tbo@norwik"})";

// Requests resumes for the fixture's two patients and reads the printouts back as text.
// outpatient() and inpatient() build the query values, printed() sends them and hands over the
// newest printout, and the preview test sends its requests directly because it needs other view
// values.
class VisitResumes : public DocumentTest {
protected:
    // Gives the rows and the printer folder first and calls the base SetUp last, so whatever the
    // base does there already finds both in place.
    void SetUp() override
    {
        givenRows(QString::fromUtf8(VisitResumesFixture));
        usePrinterFolder(QStringLiteral("PasienDaftar"));
        DocumentTest::SetUp();
    }

    // The one resume printed for a request's values, on one line.
    QString printed(const QString &values)
    {
        // The values go into the URL as they are, without percent encoding, so a caller may pass
        // just characters that are legal in a query, as RM-0001 is.
        const QByteArray answer = request("/printvb/rekammedis?" + values.toUtf8());
        EXPECT_EQ(answer.toStdString(), VisitResumesAnswer);
        const QStringList texts = printedTexts(QStringLiteral("PasienDaftar"));
        // Printouts of one test pile up in the same folder, so a request has printed once when the
        // count has grown by exactly one: the second request of a test expects two texts, not one.
        EXPECT_EQ(texts.size(), printedBefore_ + 1) << program.output().toStdString();
        // Keeps the count that was found, not the one that was expected, so a request that printed
        // nothing or twice does not make the following ones fail as well.
        printedBefore_ = texts.size();
        // The expectations above do not stop the test, so the list can still be empty here, and
        // last() must not be called on an empty list. Taking the last text relies on printedTexts
        // listing them in the order of printing.
        return texts.isEmpty() ? QString() : oneLine(texts.last());
    }

    // Names the patient alone: one printout carries all the enabled outpatient resumes of that
    // patient, so RM-0001 gets RJ-1 and RJ-2 together.
    QString outpatient(const char *noCm)
    {
        return printed(QStringLiteral("cetak-resume-rj=%1&view=false").arg(QLatin1String(noCm)));
    }

    // Names one resume by its norec beside the patient's number, and both must fit: RM-0002 with
    // RI-2 prints that resume, RM-0001 with RI-2 prints a form without one.
    QString inpatient(const char *noCm, const char *norec)
    {
        // The two-argument arg() fills both places in one pass, so a value that itself contained a
        // percent sign and a digit would not be filled again.
        return printed(QStringLiteral("cetak-resume-ri=%1&norec=%2&view=false")
                           .arg(QLatin1String(noCm), QLatin1String(norec)));
    }

private:
    // Googletest builds a new fixture object for each test, so the count starts at zero with every
    // test.
    qsizetype printedBefore_ = 0;
};

} // namespace

// RM-0001 brings the awkward rows together: two addresses that could double a resume in a join, a
// registration whose payer group is NULL, a disabled resume on the same examination row as an
// enabled one, and inpatient resumes besides.
TEST_F(VisitResumes, TheOutpatientResumePrintsEachEnabledResumeOnceWithThePatientsIdentity)
{
    const QString text = outpatient("RM-0001");

    EXPECT_TRUE(text.contains(QStringLiteral("RESUME MEDIS RAWAT JALAN")));
    EXPECT_TRUE(text.contains(QStringLiteral("No. Rekam Medis : RM-0001"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Nama Pasien : AHMAD FAUZI")));
    EXPECT_TRUE(text.contains(QStringLiteral("3201010101800001 / B7654321")));
    // The birth date lies 30 years and 5 months before the current time, which rounds down to 30.
    // Because the fixture counts back from now, the expected age stays right on whatever day the
    // test runs.
    EXPECT_TRUE(text.contains(QStringLiteral("Umur : 30 tahun"))) << text.toStdString();
    // The first address row recorded, with its masters; each resume once however many rows.
    EXPECT_TRUE(text.contains(QStringLiteral("Jl. Melati No. 5")));
    // Address 9 is inserted before address 7, so printing number 7 shows that the lowest id is
    // chosen and not the row inserted first. Address 9 has no district masters either.
    EXPECT_FALSE(text.contains(QStringLiteral("Kenanga")));
    for (const char *value : {"Tanjung Batu", "Pelabuhan", "Kota Wenhaven", "Islam", "Indonesia", "Wiraswasta",
                              "Kawin", "Umum", "0812-1111-2222", "0761-221100", "FAUZI"})
        EXPECT_TRUE(text.contains(QLatin1String(value))) << value;
    // Counted rather than searched for: a join with both address rows would print this diagnosis
    // twice.
    EXPECT_EQ(text.count(QStringLiteral("Hipertensi esensial")), 1);
    // The resume's own time, stored as 2024-03-01 08:30 and printed with the day first; the
    // registration began at 08:00.
    EXPECT_TRUE(text.contains(QStringLiteral("01-03-2024 08:30")));
    EXPECT_TRUE(text.contains(QStringLiteral("Poli Penyakit Dalam")));
    EXPECT_TRUE(text.contains(QStringLiteral("dr. Ratna Wulandari, Sp.PD")));
    EXPECT_TRUE(text.contains(QStringLiteral("Hipertensi sejak 2015")));
    // A long examination grows to its last words.
    EXPECT_TRUE(text.contains(QStringLiteral("akhir pemeriksaan."))) << text.toStdString();
    // The registration without a payer group keeps its resume.
    EXPECT_EQ(text.count(QStringLiteral("Infeksi saluran napas atas")), 1);
    EXPECT_TRUE(text.contains(QStringLiteral("J06.9")));
    // Neither a disabled resume nor an inpatient one.
    EXPECT_FALSE(text.contains(QStringLiteral("dibatalkan")));
    EXPECT_FALSE(text.contains(QStringLiteral("Demam berdarah")));
    // In the order they were written.
    EXPECT_LT(text.indexOf(QStringLiteral("I10")), text.indexOf(QStringLiteral("J06.9")));
}

// The birth date lies 30 years and 7 months back, so the age is rounded to the nearest year, 31,
// and not cut to 30. Both kinds of resume are asked, since both print age and identity.
TEST_F(VisitResumes, AnAgeOverHalfAYearRoundsUpAndAnIdentityWithoutPassportIsEmpty)
{
    const QString text = inpatient("RM-0002", "RI-2");

    EXPECT_TRUE(text.contains(QStringLiteral("Umur : 31 tahun"))) << text.toStdString();
    // Her identity number is stored, but the passport is NULL, and then the whole "number /
    // passport" pair is left blank instead of printing the half that exists.
    EXPECT_FALSE(text.contains(QStringLiteral("3201010101800002")));
    const QString outpatientText = outpatient("RM-0002");
    EXPECT_TRUE(outpatientText.contains(QStringLiteral("Nama Pasien : SITI AMINAH"))) << outpatientText.toStdString();
    EXPECT_TRUE(outpatientText.contains(QStringLiteral("Umur : 31 tahun")));
    EXPECT_FALSE(outpatientText.contains(QStringLiteral("3201010101800002")));
    // Only her own resumes.
    EXPECT_TRUE(outpatientText.contains(QStringLiteral("Kontrol gastroenteritis")));
    // This diagnosis belongs to RM-0001; it would show up here if the outpatient resumes were not
    // narrowed to the patient.
    EXPECT_FALSE(outpatientText.contains(QStringLiteral("Hipertensi")));
}

TEST_F(VisitResumes, TheInpatientResumePrintsItsStayItsSummaryAndItsMedicineLines)
{
    const QString text = inpatient("RM-0001", "RI-1");

    EXPECT_TRUE(text.contains(QStringLiteral("RESUME MEDIS RAWAT INAP")));
    EXPECT_TRUE(text.contains(QStringLiteral("Umur : 30 tahun"))) << text.toStdString();
    // Arrival and departure come from registration pd1, not from the resume, which was written on
    // 5 March at 10:00, before the patient left at 11:30.
    EXPECT_TRUE(text.contains(QStringLiteral("Tanggal Masuk : 01-03-2024 08:00")));
    EXPECT_TRUE(text.contains(QStringLiteral("Tanggal Keluar : 05-03-2024 11:30")));
    // The last room is the one on the registration, 36. The examination row that RI-1 hangs on is
    // in room 35, Ruang Melati, so taking the room from there would print the wrong ward.
    EXPECT_TRUE(text.contains(QStringLiteral("Ruang Terakhir : Ruang Anggrek")));
    EXPECT_TRUE(text.contains(QStringLiteral("Kelompok Pasien : Umum")));
    EXPECT_TRUE(text.contains(QStringLiteral("Ringkasan Riwayat Penyakit : Demam tiga hari disertai nyeri kepala")));
    // RI-1 has two medicine rows; a summary repeated for each of them would be counted twice.
    EXPECT_EQ(text.count(QStringLiteral("Demam tiga hari")), 1);
    EXPECT_TRUE(text.contains(QStringLiteral("Diagnosis Awal : Demam berdarah dengue")));
    EXPECT_TRUE(text.contains(QStringLiteral("Pemeriksaan Fisik : Ptekie di lengan")));
    EXPECT_TRUE(text.contains(QStringLiteral("Terapi : Infus kristaloid")));
    EXPECT_TRUE(text.contains(QStringLiteral("Kondisi Waktu Keluar : Membaik")));
    // One line per medicine, the resume's texts once.
    EXPECT_TRUE(text.contains(QStringLiteral("Paracetamol 500 mg 10 500 mg 3 x sehari Oral"))) << text.toStdString();
    // The cells of a medicine line read name, quantity, dose, frequency and route, so the 6 is the
    // quantity and the 150 mg after it the dose.
    EXPECT_TRUE(text.contains(QStringLiteral("Ranitidin 150 mg 6 150 mg 2 x sehari Oral")));
    EXPECT_EQ(text.count(QStringLiteral("Ptekie")), 1);
    // RI-3 hangs on the same examination row as RI-1 but is disabled, so finding a resume by that
    // row alone would mix the two.
    EXPECT_FALSE(text.contains(QStringLiteral("Ringkasan lama")));
}

TEST_F(VisitResumes, AnInpatientResumeWithoutSummaryOrMedicinesPrintsDashes)
{
    const QString text = inpatient("RM-0002", "RI-2");

    EXPECT_TRUE(text.contains(QStringLiteral("Ringkasan Riwayat Penyakit : -"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Gastroenteritis akut")));
    // Its registration has a payer group; its one row has no medicine.
    EXPECT_TRUE(text.contains(QStringLiteral("Kelompok Pasien : BPJS")));
    // The route is the last column, so on the flattened page its heading is followed directly by
    // the first cell of the medicine table, which is a dash.
    EXPECT_TRUE(text.contains(QStringLiteral("Cara Pemberian -"))) << text.toStdString();
}

// The form is still printed for a norec that does not fit, with its heading and dashes but without
// any patient data, not even the name of the patient who was asked for.
TEST_F(VisitResumes, AnInpatientResumeOfAnotherPatientOrKindOrDisabledPrintsNoResume)
{
    // In turn: an inpatient resume of RM-0002, an outpatient resume of RM-0001 itself, a disabled
    // inpatient resume of RM-0001, and a norec that no row has.
    for (const char *norec : {"RI-2", "RJ-1", "RI-3", "TIDAK-ADA"}) {
        SCOPED_TRACE(norec);
        const QString text = inpatient("RM-0001", norec);
        EXPECT_TRUE(text.contains(QStringLiteral("RESUME MEDIS RAWAT INAP")));
        EXPECT_TRUE(text.contains(QStringLiteral("Ringkasan Riwayat Penyakit : -"))) << text.toStdString();
        // The words cover what each case could let through: Gastroenteritis from RI-2, Hipertensi
        // from RJ-1, Ringkasan lama from RI-3, and the medicines of the patient's valid resume
        // RI-1.
        for (const char *value : {"AHMAD", "SITI", "Gastroenteritis", "Hipertensi", "Ringkasan lama", "Paracetamol"})
            EXPECT_FALSE(text.contains(QLatin1String(value))) << value;
    }
}

// Printing without a preview needs the exact lower-case word false. Other spellings, an empty
// value and true all open the preview.
TEST_F(VisitResumes, ShowsAPreviewForAnyViewButFalse)
{
    for (const char *view : {"False", "FALSE", "", "true"}) {
        SCOPED_TRACE(view);
        EXPECT_EQ(request(QByteArray("/printvb/rekammedis?cetak-resume-rj=RM-0001&view=") + view).toStdString(),
                  VisitResumesAnswer);
        EXPECT_EQ(request(QByteArray("/printvb/rekammedis?cetak-resume-ri=RM-0001&norec=RI-1&view=") + view)
                      .toStdString(),
                  VisitResumesAnswer);
    }
    const QStringList previews = previewTexts();
    // Four view values times two kinds of resume make eight previews. The stop here keeps the
    // counts below from being judged on an incomplete list.
    ASSERT_EQ(previews.size(), 8);
    // filter() keeps the previews that contain the text, so four hits mean one outpatient preview
    // for each view value, and the next line says the same of the inpatient ones.
    EXPECT_EQ(previews.filter(QStringLiteral("Hipertensi esensial")).size(), 4);
    EXPECT_EQ(previews.filter(QStringLiteral("Paracetamol 500 mg")).size(), 4);
    EXPECT_TRUE(printedTexts(QStringLiteral("PasienDaftar")).isEmpty());
}
