// The insurer's eligibility letters, asked over HTTP and read back from the printed PDFs.
#include "tests/support/DocumentTest.h"
#include "tests/support/PrintedWords.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

// An inpatient registration whose letter names a referral clinic and a traffic-accident
// guarantor, an outpatient one with an unknown guarantor code, no diagnosis and a room
// without an internal clinic code, whose second usage record has no letter number yet.
const char *const EligibilityLettersFixture = R"(
INSERT INTO jeniskelamin_m VALUES (2, 'Perempuan', 'P');
INSERT INTO pasien_m VALUES (1, 'RM-0001', 'SRI HANDAYANI', 2, '1985-11-02'), (2, 'RM-0002', 'NURUL AINI', 2, NULL);
INSERT INTO departemen_m VALUES (16, 'Rawat Inap'), (18, 'Rawat Jalan');
INSERT INTO ruangan_m VALUES (35, 'Ruang Melati', 16, 'MEL', 'MLT'), (31, 'Poli Dalam', 18, 'INT', NULL);
INSERT INTO kelas_m VALUES (2, 'Kelas II');
INSERT INTO kelompokpasien_m VALUES (2, 'BPJS');
INSERT INTO profile_m VALUES (1, 'RSUD WENHAVEN UJI');
INSERT INTO diagnosa_m VALUES (1, 'I10', 'Essential hypertension');
INSERT INTO asuransipasien_m VALUES (1, 'SRI H', 'PPU', '0112U035', 'PUSKESMAS SUKAMAJU', 2, '1985-11-03', '0812345'),
                                    (2, 'NURUL A', 'PBI', '0112U036', 'KLINIK SEHAT', 2, NULL, NULL);
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi, objectruanganlastfk, objectkelompokpasienlastfk)
  VALUES ('p1', 'REG-INAP', 1, '2024-03-05 08:00', 35, 2), ('p2', 'REG-JALAN', 2, '2024-03-06 08:00', 31, 2);
INSERT INTO pemakaianasuransi_t VALUES
  ('u1', 'p1', 1, 1, 'SEP-0001', '2024-03-05', 'KRT-1', 'RJK-1', '0112U035', 'Kontrol', 'ANA', 'Poli Anak', '2', 'PRB'),
  ('u2', 'p2', 2, NULL, 'SEP-0002', '2024-03-06', 'KRT-2', 'RJK-2', '0112U036', NULL, NULL, NULL, '7', NULL),
  ('u3', 'p2', 2, NULL, NULL, NULL, 'KRT-3', NULL, NULL, NULL, NULL, NULL, NULL, NULL);
)";

// Both letter layouts print to the same folder, so letter() empties it before each request, and
// valueOf() picks single fields out of the text it returns. The tests differ mainly in the
// registration and layout they ask for.
class EligibilityLetters : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(QString::fromUtf8(EligibilityLettersFixture));
        usePrinterFolder(QStringLiteral("CetakSep"));
        DocumentTest::SetUp();
    }

    // Requests one letter and returns its text, or an empty string when nothing was printed; the
    // checks inside are not fatal, so the caller goes on with that empty text.
    QString letter(const QByteArray &query)
    {
        // Older PDFs are removed first, so the single file expected below can only come from this
        // request. Without this the loops that print several letters would fail on the second one.
        const QDir folder(printerFolder(QStringLiteral("CetakSep")));
        for (const QString &file : folder.entryList({QStringLiteral("*.pdf")}, QDir::Files))
            QFile::remove(folder.filePath(file));
        const QByteArray answer = request("/printvb/Pendaftaran?" + query);
        // Only the start of the answer is compared, without the closing brace, so further fields
        // may follow the status.
        EXPECT_TRUE(answer.startsWith(R"({"Status":"Sedang Dicetak!!")")) << answer.constData();
        const QStringList texts = printedTexts(QStringLiteral("CetakSep"));
        EXPECT_EQ(texts.size(), 1) << program.output().toStdString();
        return texts.value(0);
    }

    // The value printed after a label, on the label's line.
    static QString valueOf(const QString &letter, const QString &label)
    {
        // The label must start its line or follow two spaces, so "Peserta" is not found inside
        // "Nama Peserta". The value is a run of words one space apart and ends at the wider gap
        // before the next column. escape() keeps the dot of "No. SEP" literal.
        const QRegularExpression pattern(QStringLiteral("(?:^|  )") + QRegularExpression::escape(label)
                                         + QStringLiteral(" *: (\\S+(?: \\S+)*)"),
                                         QRegularExpression::MultilineOption);
        // Without a match captured(1) is an empty string, so a missing label and a label with
        // nothing after it give the same result.
        return pattern.match(letter).captured(1);
    }
};

} // namespace

TEST_F(EligibilityLetters, EachLayoutPrintsTheTextsOfTheRegistrationsLetter)
{
    // The norec parameter carries the registration number, not the norec column. The layouts read
    // different sources: the newer one takes the birth date of asuransipasien_m (03/11/1985) and
    // the code MLT with the referral clinic, the older one the date of pasien_m (02/11/1985) and
    // MEL with the room. Guarantor code 2 prints a name, the unknown 7 a dash. REG-JALAN has two
    // usage records, and SEP-0002 shows that the one with a letter number is printed.
    const struct {
        const char *query;
        // Label and expected value; a label that is not listed for a case is not checked.
        QList<QPair<const char *, const char *>> values;
    } cases[] = {
        {"cetak-sep-new=1&norec=REG-INAP&view=false",
         {{"No. SEP", "SEP-0001"}, {"Tgl. SEP", "05/03/2024"}, {"No. Kartu", "KRT-1"}, {"Nama Peserta", "SRI H"},
          {"Tgl. Lahir", "03/11/1985"}, {"Jenis Kelamin", "Perempuan"}, {"No. Telepon", "0812345"},
          {"Poli Tujuan", "MLT / Poli Anak"}, {"Asal Faskes", "PUSKESMAS SUKAMAJU"},
          {"Diagnosa Awal", "Essential hypertension"}, {"Catatan", "Kontrol"}, {"Peserta", "PPU"},
          {"Jenis Rawat", "R. Inap"}, {"Kelas Rawat", "Kelas II"}, {"No. RM", "RM-0001"},
          {"No. Registrasi", "REG-INAP"}, {"Penjamin KLL", "BPJS Ketenagakerjaan"}, {"Prolanis PRB", "PRB"}}},
        {"cetak-sep-new=1&norec=REG-JALAN&view=false",
         {{"No. SEP", "SEP-0002"}, {"Tgl. Lahir", "-"}, {"No. Telepon", "-"}, {"Poli Tujuan", "/ Poli Dalam"},
          {"Diagnosa Awal", "-"}, {"Catatan", "-"}, {"Jenis Rawat", "R. Jalan"}, {"Kelas Rawat", "-"},
          {"Penjamin KLL", "-"}, {"Prolanis PRB", "-"}}},
        {"cetak-sep=1&norec=REG-INAP&kdProfile=1&view=false",
         {{"No. SEP", "SEP-0001"}, {"Tgl. SEP", "05/03/2024"}, {"Tgl. Lahir", "02/11/1985"},
          {"Poli Tujuan", "MEL / Ruang Melati"}, {"Jenis Rawat", "Rawat Inap"}, {"Kelas Rawat", "Kelas II"},
          {"No. RM", "RM-0001"}}},
        {"cetak-sep=1&norec=REG-JALAN&kdProfile=&view=false",
         {{"No. SEP", "SEP-0002"}, {"Jenis Rawat", "Rawat Jalan"}, {"Kelas Rawat", "Kelas II"}}},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.query);
        const QString printed = letter(row.query);
        for (const auto &[label, value] : row.values)
            EXPECT_EQ(valueOf(printed, QLatin1String(label)), QLatin1String(value)) << label << "\n"
                                                                                    << printed.toStdString();
    }
}

// The longest name, clinic, diagnosis and note a letter carries grow to more lines on the
// letter, whole, where a line does not hold them.
TEST_F(EligibilityLetters, LongTextsPrintWholeOnMoreLines)
{
    // The order matters: these fill %1 to %4 below as name, clinic, diagnosis and note, and the
    // same list is later searched for in the PDF.
    const QStringList longValues = {
        QStringLiteral("MUHAMMAD ABDURRAHMAN WICAKSONO HADIKUSUMO SAPUTRA PRAWIRANEGARA"),
        QStringLiteral("KLINIK PRATAMA RAWAT INAP PERMATA BUNDA KECAMATAN SUKAJADI KOTA WENHAVEN"),
        QStringLiteral("Type 2 diabetes mellitus with peripheral circulatory complications and diabetic foot ulcer"),
        QStringLiteral("Kontrol ulang pasca rawat inap dengan rujukan balik dari dokter spesialis penyakit dalam"),
    };
    // The long name goes into both the patient and the insurance row, so it is the name to print
    // whichever of the two a layout reads. The multi-argument arg() fills the places in one pass,
    // so inserted text is never taken for a placeholder.
    givenRows(QStringLiteral(
        "INSERT INTO pasien_m VALUES (3, '0000012345', '%1', 2, '1968-04-17');"
        "INSERT INTO diagnosa_m VALUES (3, 'E11.5', '%3');"
        "INSERT INTO asuransipasien_m VALUES (3, '%1', 'PPU', '0001234567890123', '%2', 2, '1968-04-17', '0812-3456-7890');"
        "INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi, objectruanganlastfk, objectkelompokpasienlastfk)"
        "  VALUES ('p3', '261217000004', 3, '2024-03-07 08:00', 35, 2);"
        "INSERT INTO pemakaianasuransi_t VALUES ('u4', 'p3', 3, 3, '0112R0350324V000123', '2024-03-07', '0001234567890123',"
        "  'RJK-3', '0112U035', '%4', 'INT', 'Poli Penyakit Dalam', '2', NULL);")
                  .arg(longValues.at(0), longValues.at(1), longValues.at(2), longValues.at(3)));
    for (const char *query : {"cetak-sep-new=1&norec=261217000004&view=false",
                              "cetak-sep=1&norec=261217000004&kdProfile=1&view=false"}) {
        SCOPED_TRACE(query);
        // The returned text is not needed; the call is made for its own checks and for the one PDF
        // it leaves in the folder.
        letter(query);
        const QStringList pdfs = QDir(printerFolder(QStringLiteral("CetakSep"))).entryList({QStringLiteral("*.pdf")});
        // This has to be fatal, since first() below must not be called on an empty list.
        ASSERT_EQ(pdfs.size(), 1);
        // Plain text cannot show where words stand, so the PDF file itself is examined for words
        // off the page, overlapping or cut, and for long values that are not complete.
        const PrintedWords printed = PrintedWords::of(QDir(printerFolder(QStringLiteral("CetakSep"))).filePath(pdfs.first()));
        EXPECT_TRUE(printed.outsideThePage().isEmpty()) << printed.outsideThePage().join(' ').toStdString();
        EXPECT_TRUE(printed.overlapping().isEmpty()) << printed.overlapping().join(", ").toStdString();
        EXPECT_TRUE(printed.cut().isEmpty()) << printed.cut().join(' ').toStdString();
        EXPECT_TRUE(printed.notWhole(longValues).isEmpty()) << printed.notWhole(longValues).join(" / ").toStdString();
        // These numbers must be found as unbroken strings, leading zeros included.
        for (const QString &whole : QStringList{QStringLiteral("0000012345"), QStringLiteral("261217000004"),
                                                QStringLiteral("0001234567890123")})
            EXPECT_TRUE(printed.text().contains(whole)) << whole.toStdString() << ": " << printed.text().toStdString();
    }
}

TEST_F(EligibilityLetters, TheOlderLetterIsHeadedByTheHospitalOfTheProfile)
{
    // A known profile prints its name, an unknown one a dash, and an empty parameter leaves the
    // line under the title blank.
    const struct {
        const char *profile;
        const char *heading;
    } cases[] = {{"1", "RSUD WENHAVEN UJI"}, {"99", "-"}, {"", ""}};
    for (const auto &row : cases) {
        SCOPED_TRACE(row.profile);
        const QString printed = letter("cetak-sep=1&norec=REG-INAP&kdProfile=" + QByteArray(row.profile) + "&view=false");
        const QStringList lines = printed.split(u'\n');
        // indexOf() with a regular expression matches whole list entries, so the ".*" on both
        // sides is needed to allow for indentation and other text on the title's line.
        const qsizetype title = lines.indexOf(QRegularExpression(QStringLiteral(".*SURAT ELIGIBILITAS PESERTA.*")));
        // Stops here when the title is missing: indexOf() would give -1, and the first line of the
        // page would be compared as the heading.
        ASSERT_GE(title, 0) << printed.toStdString();
        EXPECT_EQ(lines.value(title + 1).trimmed(), QLatin1String(row.heading)) << printed.toStdString();
    }
}

TEST_F(EligibilityLetters, ARegistrationWithoutALetterPrintsTheBareLayout)
{
    // No registration has this number, yet a document is still expected from both layouts. The
    // title proves that the page was drawn, so the empty letter number means missing data and not
    // an empty page. "RM-000" is the common start of both fixture patients' numbers, so neither
    // may appear.
    for (const char *query : {"cetak-sep-new=1&norec=REG-NONE&view=false",
                              "cetak-sep=1&norec=REG-NONE&kdProfile=1&view=false"}) {
        SCOPED_TRACE(query);
        const QString printed = letter(query);
        EXPECT_TRUE(printed.contains(QStringLiteral("SURAT ELIGIBILITAS PESERTA")));
        EXPECT_EQ(valueOf(printed, QStringLiteral("No. SEP")), QString()) << printed.toStdString();
        EXPECT_FALSE(printed.contains(QStringLiteral("RM-000")));
    }
}
