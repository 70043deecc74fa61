// The summary list, the triage sheet, the admission sheet and the general consent, asked
// over HTTP like the registration desk does and read back from the printed PDFs.
#include "tests/support/DocumentTest.h"

#include "BuildInfo.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

// Siti has everything recorded (two addresses), an inpatient stay with two diagnoses and two
// prescriptions, two earlier stays, a cancelled one and an outpatient visit. Joko has no
// father's name, no address and a six-character record number, and turns 28 today on the
// database server; Rina's record number has ten characters.
const char *const MedicalRecordFormsFixture = R"(
INSERT INTO jeniskelamin_m VALUES (1, 'Laki-laki', 'L'), (2, 'Perempuan', 'P');
INSERT INTO agama_m VALUES (1, 'Islam');
INSERT INTO pekerjaan_m VALUES (1, 'Guru');
INSERT INTO kebangsaan_m VALUES (1, 'Indonesia');
INSERT INTO statusperkawinan_m VALUES (1, 'Kawin');
INSERT INTO pendidikan_m VALUES (1, 'Sarjana');
INSERT INTO pasien_m (id, nocm, namapasien, objectjeniskelaminfk, tgllahir, namaayah, namakeluarga, tempatlahir,
                      noidentitas, notelepon, nohp, objectagamafk, objectpekerjaanfk, objectkebangsaanfk,
                      objectstatusperkawinanfk, objectpendidikanfk, alamatrmh, penanggungjawab,
                      teleponpenanggungjawab, hubungankeluargapj, statusenabled) VALUES
  (1, '00012345', 'Siti Aminah', 2, '1990-05-17', 'Hasan Basri', 'Aminah', 'Surakarta', '3372015705900001',
   '0271-555123', '081311112222', 1, 1, 1, 1, 1, 'Jl. Mawar 3, Solo', 'Budi Hartono', '081399998888', 'Suami', true),
  (2, '123456', 'Joko Susilo', 1, current_date - interval '28 years', NULL, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, true),
  (3, '2024000123', 'Rina Wati', 2, '2001-09-30', 'Slamet', NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, true);
INSERT INTO alamat_m (id, nocmfk, alamatlengkap, kotakabupaten, kecamatan, namadesakelurahan) VALUES
  (1, 1, 'Jl. Melati 5 RT 02 RW 03', 'Kota Surakarta', 'Laweyan', 'Sondakan'),
  (2, 1, 'Jl. Kenanga 9', 'Kota Surakarta', 'Jebres', 'Mojosongo');
INSERT INTO departemen_m VALUES (16, 'Rawat Inap'), (18, 'Rawat Jalan'), (24, 'Gawat Darurat'), (25, 'Intensif'),
                                (27, 'Laboratorium');
INSERT INTO ruangan_m VALUES (35, 'Ruang Melati', 16), (31, 'Poli Dalam', 18), (33, 'IGD', 24), (36, 'ICU', 25),
                             (34, 'Laboratorium', 27);
INSERT INTO kelas_m VALUES (1, 'Kelas I');
INSERT INTO kelompokpasien_m VALUES (2, 'BPJS');
INSERT INTO pegawai_m (id, namalengkap) VALUES (11, 'dr. Ratna Wulandari, Sp.PD');
INSERT INTO diagnosa_m VALUES (1, 'A91', 'Demam berdarah dengue'), (2, 'I10', 'Hipertensi esensial');
INSERT INTO produk_m (id, namaproduk) VALUES (601, 'Paracetamol 500 mg'), (602, 'Ringer Laktat 500 ml'),
                                             (603, 'Ceftriaxone 1 g');
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi, objectruanganlastfk,
                            objectkelompokpasienlastfk, objectkelasfk, objectruanganasalfk) VALUES
  ('r1', 'REG-RI1', 1, '2024-03-05 08:15', 35, 2, 1, 31),
  ('r2', 'REG-RI2', 1, '2023-01-10 11:00', 36, 2, 1, 33),
  ('r3', 'REG-RI3', 1, '2022-06-01 07:00', 35, 2, 1, 34),
  ('r4', 'REG-BATAL', 1, '2024-02-01 07:00', 35, 2, 1, 31),
  ('r5', 'REG-JALAN', 1, '2024-01-15 09:00', 31, 2, 1, NULL),
  ('r6', 'REG-JOKO', 2, '2024-03-06 10:45', 35, 2, 1, 31),
  ('r7', 'REG-RINA', 3, '2024-03-07 13:20', 35, 2, 1, 31);
INSERT INTO batalregistrasi_t VALUES ('b4', 'r4');
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, objectkelasfk, objectpegawaifk,
                                      tglregistrasi) VALUES
  ('v0', 'r1', 31, 1, NULL, '2024-03-05 08:15'), ('v1', 'r1', 35, 1, 11, '2024-03-05 09:30'),
  ('v2', 'r2', 36, 1, NULL, '2023-01-10 11:00'), ('v3', 'r3', 35, 1, NULL, '2022-06-01 07:00'),
  ('v5', 'r5', 31, 1, NULL, '2024-01-15 09:00'), ('v6', 'r6', 35, 1, NULL, '2024-03-06 10:45'),
  ('v7', 'r7', 35, 1, NULL, '2024-03-07 13:20');
INSERT INTO detaildiagnosapasien_t (norec, noregistrasifk, objectdiagnosafk) VALUES ('d1', 'v1', 1), ('d2', 'v1', 2);
INSERT INTO strukresep_t VALUES ('s1', 'v1'), ('s2', 'v1');
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, strukresepfk) VALUES
  ('o1', 'v1', 601, '2024-03-05 10:00', 's1'), ('o2', 'v1', 602, '2024-03-05 10:05', 's1'),
  ('o3', 'v1', 603, '2024-03-05 16:00', 's2');
)";

// Asks the registration endpoint for four medical record forms and checks the text of the
// resulting PDFs. Each form has its own printer key and so its own folder, and printed() clears
// that folder, sends the query and returns the single document found there. valueOf() then reads
// one labelled field and has() tests a pattern where the layout matters. The tests share one set
// of patients, and two of them add rows of their own before they ask.
const char *const Keys[] = {"SummaryList", "CetakTriaseIGD", "CetakRMK", "CetakGeneral"};

class MedicalRecordForms : public DocumentTest {
protected:
    void SetUp() override
    {
        // Rows and printer folders are prepared before the base set-up runs. Rows can still be
        // added later, as the tests with many diagnoses and many medicines do.
        givenRows(QString::fromUtf8(MedicalRecordFormsFixture));
        for (const char *key : Keys)
            usePrinterFolder(QString::fromLatin1(key));
        DocumentTest::SetUp();
    }

    // The one document printed on a printer key's printer, asked for with a query.
    QString printed(const QByteArray &query, const char *printerKey)
    {
        // Left-over PDFs are removed first, because several tests print to the same key more than
        // once and exactly one document is expected below.
        const QDir folder(printerFolder(QString::fromLatin1(printerKey)));
        for (const QString &file : folder.entryList({QStringLiteral("*.pdf")}, QDir::Files))
            QFile::remove(folder.filePath(file));
        const QByteArray answer = request("/printvb/Pendaftaran?" + query);
        // The answer is the same for the different forms and also for numbers that match nothing,
        // so it says nothing about what was printed.
        EXPECT_EQ(answer, QByteArray(R"({"Status":"Sedang Dicetak!!","by":"tbo@norwik"})"));
        const QStringList texts = printedTexts(QString::fromLatin1(printerKey));
        EXPECT_EQ(texts.size(), 1) << program.output().toStdString();
        // value(0) gives an empty string when nothing was printed, so the caller's checks fail
        // with a message instead of reading past the end of the list.
        return texts.value(0);
    }

    // The text after a label and its colon, up to the next wide gap or the line's end.
    static QString valueOf(const QString &document, const QString &label)
    {
        // The label has to start a line or follow two blanks, so "Telepon" would not match inside
        // "No. Telepon", and the colon must come next, so "Alamat" does not match "Alamat Rumah".
        // The value is made of words parted by single blanks: in "Agama : Islam   Pekerjaan :
        // Guru" the label Agama gives "Islam". The label is escaped because some contain dots.
        const QRegularExpression pattern(QStringLiteral("(?:^|  )") + QRegularExpression::escape(label)
                                         + QStringLiteral(" *: (\\S+(?: \\S+)*)"),
                                         QRegularExpression::MultilineOption);
        // Only the first match counts. A missing label and a label with nothing after its colon
        // both give an empty string.
        return pattern.match(document).captured(1);
    }

    static bool has(const QString &document, const QString &pattern)
    {
        // ^ and $ match at every line of the document, while \s also matches line breaks, so a
        // pattern can run on from one line to the next.
        return QRegularExpression(pattern, QRegularExpression::MultilineOption).match(document).hasMatch();
    }
};

} // namespace

TEST_F(MedicalRecordForms, TheSummaryListPrintsThePatientsIdentityAgeAndAddress)
{
    const QString list = printed("cetak-summarylist=1&norm=00012345&view=false", "SummaryList");
    // The birth date is expected twice, under two labels and in two formats. The address is the
    // first of the patient's two rows in alamat_m, not the alamatrmh column, which holds Jl.
    // Mawar.
    const QList<QPair<QString, QString>> expected = {
        {"Nama Pasien", "Siti Aminah"}, {"Nama Keluarga", "Aminah"}, {"Tempat Lahir", "Surakarta"},
        {"Tanggal Lahir", "17 Mei 1990"}, {"Tgl. Lahir", "1990/05/17"}, {"Jenis Kelamin", "Perempuan"},
        {"Agama", "Islam"}, {"Status Perkawinan", "Kawin"}, {"Pekerjaan", "Guru"}, {"Kewarganegaraan", "Indonesia"},
        {"No. KTP / Identitas", "3372015705900001"}, {"No. Telepon", "0271-555123"},
        {"Alamat", "Jl. Melati 5 RT 02 RW 03"}, {"Desa / Kelurahan", "Sondakan"}, {"Kecamatan", "Laweyan"},
        {"Kota / Kabupaten", "Kota Surakarta"},
    };
    for (const auto &[label, value] : expected)
        EXPECT_EQ(valueOf(list, label), value) << label.toStdString() << "\n" << list.toStdString();
    // The record number has no label of its own here, so it is looked for as the only text of a
    // line.
    EXPECT_TRUE(has(list, "^\\s*00012345\\s*$")) << list.toStdString();
    // This patient's birth date is fixed and her age grows from day to day, so only the form of
    // the age is checked. Exact numbers are left to the patient whose birthday moves with the
    // current date.
    EXPECT_TRUE(has(list, "Umur\\s*: \\d+ thn \\d+ bln \\d+ hari")) << list.toStdString();
    EXPECT_TRUE(list.contains(QStringLiteral("RIWAYAT KUNJUNGAN")));
}

TEST_F(MedicalRecordForms, TheTriageSheetPrintsTheArrivalAndTheBirthDateInSpacedParts)
{
    const QString sheet = printed("cetak-triage=1&noreg=REG-RI1&view=false", "CetakTriaseIGD");
    // The arrival is the registration's 08:15, not the 09:30 of the ward visit that the admission
    // sheet prints. The telephone number is the one from nohp; notelepon holds a different one.
    const QList<QPair<QString, QString>> expected = {
        {"Nama Pasien", "Siti Aminah"}, {"No. Rekam Medis", "00012345"}, {"Jenis Kelamin", "Perempuan"},
        {"Tanggal Datang", "2024/03/05"}, {"Jam Datang", "08:15"}, {"No. HP", "081311112222"},
        {"Alamat", "Jl. Melati 5 RT 02 RW 03"},
    };
    for (const auto &[label, value] : expected)
        EXPECT_EQ(valueOf(sheet, label), value) << label.toStdString() << "\n" << sheet.toStdString();
    // The parts stand apart, where the printed form has a box for each.
    EXPECT_TRUE(has(sheet, "Tgl\\. Lahir.*: 1990\\s+05\\s+17")) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(QStringLiteral("KATEGORI TRIASE")));
}

TEST_F(MedicalRecordForms, TheAgeIsCountedToTheDatabaseServersDate)
{
    // Joko's birth date is stored as the database's current date less 28 years, so the age is
    // exact on whatever day the test runs. This holds on a leap day too: 29 February 2028 goes
    // back to 29 February 2000.
    const struct {
        const char *query, *printerKey;
    } cases[] = {
        {"cetak-summarylist=1&norm=123456&view=false", "SummaryList"},
        {"cetak-triage=1&noreg=REG-JOKO&view=false", "CetakTriaseIGD"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.query);
        const QString document = printed(row.query, row.printerKey);
        EXPECT_EQ(valueOf(document, QStringLiteral("Umur")), QStringLiteral("28 thn 0 bln 0 hari")) << document.toStdString();
        EXPECT_TRUE(document.contains(QStringLiteral("Joko Susilo")));
    }
}

TEST_F(MedicalRecordForms, ANumberThatMatchesNothingPrintsTheEmptyFormWithADashForTheAge)
{
    // The fixed heading shows that the form itself was printed and not an empty page. The dash for
    // the age is what tells an unknown patient from one aged 0.
    const struct {
        const char *query, *printerKey, *fixedText;
    } cases[] = {
        {"cetak-summarylist=1&norm=NOPE&view=false", "SummaryList", "RINGKASAN RIWAYAT PASIEN RAWAT JALAN"},
        {"cetak-triage=1&noreg=NOPE&view=false", "CetakTriaseIGD", "LEMBAR TRIASE"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.query);
        const QString document = printed(row.query, row.printerKey);
        EXPECT_TRUE(document.contains(QLatin1String(row.fixedText)));
        EXPECT_EQ(valueOf(document, QStringLiteral("Umur")), QStringLiteral("-")) << document.toStdString();
        // The form must not fall back on some other patient's data when its number finds nobody.
        EXPECT_FALSE(document.contains(QStringLiteral("Siti")));
    }
}

TEST_F(MedicalRecordForms, TheAdmissionSheetListsEachDiagnosisTheMedicinesAndTheStays)
{
    // The age is sent by the caller, with plus signs for the blanks, and is printed as it came.
    // The sheet is asked for by visit, here v1, and not by registration.
    const QString sheet = printed("cetak-lembarmasukkeluar-byNorec=1&norec=v1&umur=33+thn+9+bln+17+hari&view=false",
                                  "CetakRMK");
    // Most texts come out in capitals here, but the origin and the doctor's name keep their case.
    // The stay is the third because r1, r2 and r3 count, while the cancelled r4 and the outpatient
    // r5 do not. The origin is the department of the room the patient came from: room 31 belongs
    // to Rawat Jalan.
    const QList<QPair<QString, QString>> expected = {
        {"Nama Pasien", "SITI AMINAH"}, {"Tanggal Lahir", "17-05-1990"}, {"Umur", "33 thn 9 bln 17 hari"},
        {"Jenis Kelamin", "PEREMPUAN"}, {"Agama", "ISLAM"}, {"Pendidikan", "SARJANA"}, {"Pekerjaan", "GURU"},
        {"Status Perkawinan", "KAWIN"}, {"Alamat", "JL. MELATI 5 RT 02 RW 03"}, {"Alamat Rumah", "JL. MAWAR 3, SOLO"},
        {"Nama", "BUDI HARTONO"}, {"Hubungan", "SUAMI"}, {"No. Telepon", "081399998888"}, {"Cara Bayar", "BPJS"},
        {"Dirawat yang ke-", "3"}, {"Tanggal Masuk", "05-03-2024"}, {"Jam Masuk", "09:30:00"},
        {"Ruang - Kelas", "RUANG MELATI - KELAS I"}, {"Asal Pasien", "Rawat Jalan"},
        {"DPJP", "dr. Ratna Wulandari, Sp.PD"},
    };
    for (const auto &[label, value] : expected)
        EXPECT_EQ(valueOf(sheet, label), value) << label.toStdString() << "\n" << sheet.toStdString();
    // The record number stands at the end of the line below its heading, so valueOf(), which wants
    // a colon, cannot read it.
    EXPECT_TRUE(has(sheet, "No\\. Rekam Medis\\s*\\n.*\\s00012345\\s*$")) << sheet.toStdString();
    EXPECT_TRUE(has(sheet, "No\\. Reg\\.\\s+REG-RI1"));
    // Each diagnosis once, with the first of the patient's two addresses.
    EXPECT_EQ(sheet.count(QRegularExpression(QStringLiteral("A91\\s+Demam berdarah dengue"))), 1) << sheet.toStdString();
    // Case is ignored because the sheet prints addresses in capitals, while the second address is
    // stored as "Jl. Kenanga 9".
    EXPECT_FALSE(sheet.contains(QStringLiteral("KENANGA"), Qt::CaseInsensitive));
    EXPECT_EQ(sheet.count(QRegularExpression(QStringLiteral("I10\\s+Hipertensi esensial"))), 1);
    // The medicines of both prescriptions form one list in the order of their times: 10:00, 10:05
    // and 16:00. The pattern allows one blank line under the heading and none between the names.
    EXPECT_TRUE(has(sheet, "OBAT-OBATAN\\s*\\n\\s*\\n?\\s*Paracetamol 500 mg\\s*\\n\\s*Ringer Laktat 500 ml\\s*\\n"
                           "\\s*Ceftriaxone 1 g\\s*\\n"))
        << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(QStringLiteral(TOLVANE_BUILD_COMMENT)));
    // The extracted text has a form feed at the end of a page, so a single one means a single
    // page.
    EXPECT_EQ(sheet.count(u'\f'), 1) << "the sheet is one page";
}

TEST_F(MedicalRecordForms, TheAdmissionSheetsLaterPageNamesThePatientAndContinuesTheDiagnosisHeading)
{
    // Thirty diagnoses more than one page holds with the discharge part.
    QString rows;
    // The numbers 10 to 39 stay clear of the two diagnoses already stored. One arg() call replaces
    // every %1 of the text, so for 10 it yields code Z10, name "Diagnosa uji 10" and record dx10.
    for (int i = 10; i < 40; ++i)
        rows += QStringLiteral("INSERT INTO diagnosa_m VALUES (%1, 'Z%1', 'Diagnosa uji %1');"
                               "INSERT INTO detaildiagnosapasien_t (norec, noregistrasifk, objectdiagnosafk)"
                               " VALUES ('dx%1', 'v1', %1);")
                    .arg(i);
    // The rows are attached to visit v1, whose sheet is asked for next, and come on top of its two
    // own diagnoses, 32 in all.
    givenRows(rows);
    const QString sheet = printed("cetak-lembarmasukkeluar-byNorec=1&norec=v1&umur=33+thn&view=false", "CetakRMK");
    const QStringList pages = sheet.split(u'\f', Qt::SkipEmptyParts);
    // Stops here on another count, because the checks below read pages[0] and pages[1].
    ASSERT_EQ(pages.size(), 2) << sheet.toStdString();
    // The word for a continued list belongs to the repeated heading only, so the page on which the
    // list starts must not have it.
    EXPECT_FALSE(pages[0].contains(QStringLiteral("(lanjutan)")));
    EXPECT_TRUE(has(pages[0], "Halaman\\s+1\\s+dari\\s+2")) << pages[0].toStdString();
    // The page carries the name, the record number and the registration itself, in this order on
    // one line, so a loose second sheet can still be matched to its patient.
    EXPECT_TRUE(has(pages[1], "^\\s*Nama Pasien :\\s+SITI AMINAH\\s+No\\. RM :\\s+00012345\\s+No\\. Reg\\. :\\s+REG-RI1"))
        << pages[1].toStdString();
    EXPECT_TRUE(has(pages[1], "Kode ICD-10\\s+Diagnosa \\(lanjutan\\)")) << pages[1].toStdString();
    EXPECT_TRUE(has(pages[1], "Halaman\\s+2\\s+dari\\s+2"));
}

TEST_F(MedicalRecordForms, TheAdmissionSheetKeepsItsDiagnosesOnThePageTheMedicinesLeave)
{
    // The count includes the three medicines of the fixture. With 7 the statement below adds
    // numbers 4 to 7, and with 25 it adds 4 to 25, so the totals are exactly 7 and 25.
    const struct {
        int medicines;
        int pages;
    } cases[] = {{7, 1}, {25, 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.medicines);
        // Removes the rows added by the previous case, whose keys start with m; the fixture's o1
        // to o3 stay. The new rows are dated a day later and a minute apart, so they have times of
        // their own after the fixture's.
        givenRows(QStringLiteral("DELETE FROM pelayananpasien_t WHERE norec LIKE 'm%';"
                                 "INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, strukresepfk)"
                                 " SELECT 'm' || n, 'v1', 601, '2024-03-06 08:00'::timestamp + n * interval '1 minute', 's1'"
                                 " FROM generate_series(4, %1) n;")
                      .arg(c.medicines));
        const QString sheet = printed("cetak-lembarmasukkeluar-byNorec=1&norec=v1&umur=33+thn&view=false", "CetakRMK");
        const QStringList pages = sheet.split(u'\f', Qt::SkipEmptyParts);
        // The page count must hold before pages[1] is read in the case of two pages.
        ASSERT_EQ(pages.size(), c.pages) << sheet.toStdString();
        // Both diagnoses stand on the first page; a second page goes on with the medicines, and
        // no diagnosis heading stands there without a diagnosis under it.
        EXPECT_TRUE(has(pages[0], "A91\\s+Demam berdarah dengue")) << pages[0].toStdString();
        EXPECT_TRUE(has(pages[0], "I10\\s+Hipertensi esensial")) << pages[0].toStdString();
        if (c.pages == 2) {
            // The diagnoses fit on the first page, so their heading has no reason to be repeated
            // on the second.
            EXPECT_FALSE(pages[1].contains(QStringLiteral("Kode ICD-10"))) << pages[1].toStdString();
            EXPECT_TRUE(has(pages[1], "OBAT-OBATAN")) << pages[1].toStdString();
            EXPECT_TRUE(has(pages[1], "DATA KELUAR")) << pages[1].toStdString();
        }
    }
}

TEST_F(MedicalRecordForms, TheAdmissionSheetPrintsTheCallersAgeAndWhereThePatientCameFrom)
{
    // The ages are not worked out from the birth date: "45 thn" is printed for a patient born in
    // 1990 on a stay of 2023, and a bare "1" stays "1". An empty age becomes a dash. The origins
    // are rooms 31, 33 and 34; the last belongs to the laboratory, for which a dash is printed.
    const struct {
        const char *visit, *umur, *age, *origin;
    } cases[] = {
        {"v1", "", "-", "Rawat Jalan"},
        {"v2", "45+thn", "45 thn", "Gawat Darurat"},
        {"v3", "1", "1", "-"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.visit);
        // The age goes into the URL unchanged, so the table holds it already encoded, with a plus
        // for the blank.
        const QString sheet = printed("cetak-lembarmasukkeluar-byNorec=1&norec=" + QByteArray(row.visit) + "&umur="
                                          + QByteArray(row.umur) + "&view=false",
                                      "CetakRMK");
        EXPECT_EQ(valueOf(sheet, QStringLiteral("Umur")), QLatin1String(row.age)) << sheet.toStdString();
        EXPECT_EQ(valueOf(sheet, QStringLiteral("Asal Pasien")), QLatin1String(row.origin));
    }
}

TEST_F(MedicalRecordForms, AnAdmissionSheetOfNoVisitKeepsTheAgeTheBuildCommentAndNoStays)
{
    const QString sheet = printed("cetak-lembarmasukkeluar-byNorec=1&norec=NOPE&umur=20+thn&view=false", "CetakRMK");
    EXPECT_EQ(valueOf(sheet, QStringLiteral("Umur")), QStringLiteral("20 thn")) << sheet.toStdString();
    // No patient is found, so the count of stays is zero and not one.
    EXPECT_EQ(valueOf(sheet, QStringLiteral("Dirawat yang ke-")), QStringLiteral("0"));
    // Nothing follows the label here. This differs from the dash of a visit that exists but came
    // from a department such as the laboratory.
    EXPECT_EQ(valueOf(sheet, QStringLiteral("Asal Pasien")), QString());
    EXPECT_TRUE(sheet.contains(QStringLiteral(TOLVANE_BUILD_COMMENT)));
    EXPECT_FALSE(sheet.contains(QStringLiteral("SITI")));
}

TEST_F(MedicalRecordForms, TheConsentSpreadsTheRecordNumberOverEightBoxesAndStrikesTheOtherGender)
{
    // Eight digits fill the eight boxes one by one. Six digits fill the first six. Ten digits go
    // in pairs, so 2024000123 becomes 20 24 00 01 23 and takes five boxes. A missing father's name
    // prints as a dash, and so does the gender that does not apply. Joko's birth date is left
    // unchecked because it moves with the current day.
    const struct {
        const char *registration, *boxes, *name, *father, *genders, *birthDate;
    } cases[] = {
        {"REG-RI1", "0 0 0 1 2 3 4 5", "Siti Aminah", "Hasan Basri", "- / Perempuan", "1990/05/17"},
        {"REG-JOKO", "1 2 3 4 5 6", "Joko Susilo", "-", "Laki-laki / -", nullptr},
        {"REG-RINA", "20 24 00 01 23", "Rina Wati", "Slamet", "- / Perempuan", "2001/09/30"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.registration);
        const QString consent = printed("cetak-lembarpersetujuan=1&noreg=" + QByteArray(row.registration) + "&view=false",
                                        "CetakGeneral");
        // Blanks become \s+ so that the distance between boxes does not matter. The pattern is
        // tied to the line's end, which proves that the boxes after the last digits are empty.
        const QString boxes = QString::fromLatin1(row.boxes).replace(u' ', QStringLiteral("\\s+"));
        EXPECT_TRUE(has(consent, QStringLiteral("No\\. RM\\s+") + boxes + QStringLiteral("\\s*$"))) << consent.toStdString();
        EXPECT_EQ(valueOf(consent, QStringLiteral("Nama Pasien")), QLatin1String(row.name));
        EXPECT_EQ(valueOf(consent, QStringLiteral("Nama Ayah")), QLatin1String(row.father)) << consent.toStdString();
        // The parts are escaped one by one and then joined with \s*, so that the gaps between the
        // dash, the slash and the gender may have any width, or none.
        QStringList genderParts;
        for (const QString &part : QString::fromLatin1(row.genders).split(u' '))
            genderParts << QRegularExpression::escape(part);
        const QString genders = genderParts.join(QStringLiteral("\\s*"));
        // Tied to the line's end, so that a second gender printed after the expected parts would
        // fail the check.
        EXPECT_TRUE(has(consent, QStringLiteral("Jenis Kelamin\\s*:\\s*") + genders + QStringLiteral("\\s*$")))
            << consent.toStdString();
        EXPECT_EQ(valueOf(consent, QStringLiteral("Ruang Rawat")), QStringLiteral("Ruang Melati"));
        EXPECT_EQ(valueOf(consent, QStringLiteral("Kelas")), QStringLiteral("Kelas I"));
        if (row.birthDate)
            EXPECT_EQ(valueOf(consent, QStringLiteral("Tanggal Lahir")), QLatin1String(row.birthDate));
    }
}

TEST_F(MedicalRecordForms, TheConsentOfARegistrationWithoutInpatientVisitKeepsTheBlankForm)
{
    // REG-JALAN exists and belongs to Siti, but its only visit is to an outpatient room, and the
    // consent is filled in for inpatient visits only.
    const QString consent = printed("cetak-lembarpersetujuan=1&noreg=REG-JALAN&view=false", "CetakGeneral");
    EXPECT_TRUE(consent.contains(QStringLiteral("PERSETUJUAN UMUM")));
    // Neither gender is replaced by a dash, because there is no patient to choose between them.
    EXPECT_TRUE(has(consent, "Jenis Kelamin\\s*:\\s*Laki-laki\\s*/\\s*Perempuan\\s*$")) << consent.toStdString();
    // Nothing may follow the label on its line: the boxes stay empty.
    EXPECT_TRUE(has(consent, "No\\. RM\\s*$")) << consent.toStdString();
    // Even the name stays out, although the registration itself could be found.
    EXPECT_FALSE(consent.contains(QStringLiteral("Siti")));
}

// The sheets signed on paper date their signatures at the hospital's own place.
class MedicalRecordFormsOfAPlace : public MedicalRecordForms {
protected:
    void SetUp() override
    {
        // The place is set before the common set-up runs, which then adds the rows and the printer
        // folders as for the other tests.
        setAppSetting(QStringLiteral("RumahSakit"), QStringLiteral("Tempat"), QStringLiteral("Kota Tasikmalaya"));
        MedicalRecordForms::SetUp();
    }
};

TEST_F(MedicalRecordFormsOfAPlace, TheAdmissionSheetAndTheConsentAreSignedAtTheHospitalsPlace)
{
    const struct {
        const char *query, *key;
    } cases[] = {
        {"cetak-lembarmasukkeluar-byNorec=1&norec=v1&umur=33+thn&view=false", "CetakRMK"},
        {"cetak-lembarpersetujuan=1&noreg=REG-RI1&view=false", "CetakGeneral"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.key);
        const QString sheet = printed(row.query, row.key);
        // The place is followed by a comma and at least ten dots, the room left for a date written
        // by hand.
        EXPECT_TRUE(has(sheet, QStringLiteral("Kota Tasikmalaya, \\.{10,}"))) << sheet.toStdString();
        // No other place name may be left on the sheet beside the one that was set.
        EXPECT_FALSE(sheet.contains(QStringLiteral("Wenhaven")));
    }
}

TEST_F(MedicalRecordForms, AViewOtherThanFalsePreviewsAndPrintsNothing)
{
    // Sent with request() and not printed(), which would report the missing printed document as a
    // failure. "False" with a capital letter is not "false", so it asks for a preview.
    const QByteArray answer = request("/printvb/Pendaftaran?cetak-lembarpersetujuan=1&noreg=REG-RI1&view=False");
    EXPECT_EQ(answer, QByteArray(R"({"Status":"Sedang Dicetak!!","by":"tbo@norwik"})"));
    EXPECT_TRUE(printedTexts(QStringLiteral("CetakGeneral")).isEmpty());
    const QStringList previews = previewTexts();
    // Checked before previews.at(0) is read, which must not happen on an empty list.
    ASSERT_EQ(previews.size(), 1) << program.output().toStdString();
    EXPECT_TRUE(previews.at(0).contains(QStringLiteral("Hasan Basri")));
}
