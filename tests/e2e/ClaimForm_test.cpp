// The national insurer's claim form, asked over HTTP and read back from the printed PDF
// and from the preview.
#include "tests/support/DocumentTest.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

// An inpatient registration with one insurance use; an outpatient one whose six uses
// name every accident guarantor code (its form runs over several pages); a patient
// without a birth date or gender.
const char *const ClaimFormFixture = R"(
INSERT INTO jeniskelamin_m VALUES (2, 'Perempuan', 'P');
INSERT INTO pasien_m (id, nocm, namapasien, objectjeniskelaminfk, tgllahir, hubungankeluargapj, noasuransilain) VALUES
  (1, '00012345', 'Siti Aminah', 2, '1990-05-17', 'Suami', 'AXA-778'),
  (2, '00012399', 'Tanpa Tanggal', NULL, NULL, NULL, NULL);
INSERT INTO alamat_m (id, nocmfk, alamatlengkap) VALUES (1, 1, 'Jl. Melati 5 RT 02 RW 03');
INSERT INTO departemen_m VALUES (16, 'Rawat Inap'), (18, 'Rawat Jalan');
INSERT INTO ruangan_m VALUES (35, 'Ruang Melati', 16, NULL, 'MLT'), (31, 'Poli Dalam', 18, NULL, 'INT');
INSERT INTO kelas_m VALUES (2, 'Kelas II');
INSERT INTO diagnosa_m VALUES (1, 'A91', 'Demam berdarah dengue');
INSERT INTO pegawai_m (id, namalengkap, nippns) VALUES (21, 'Dewi Lestari', '198506122010012003'), (22, 'Budi Santoso', NULL);
INSERT INTO asuransipasien_m (id, namapeserta, jenispeserta, nmprovider, objectkelasdijaminfk) VALUES
  (1, 'SITI AMINAH', 'PPU', 'PUSKESMAS SUKAMAJU', 2);
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi, objectruanganlastfk) VALUES
  ('p1', 'REG-INAP', 1, '2024-03-05 08:15', 35), ('p2', 'REG-JALAN', 1, '2024-03-06 09:00', 31),
  ('p3', 'REG-TANPA', 2, '2024-03-07 10:00', 31);
INSERT INTO pemakaianasuransi_t (norec, noregistrasifk, objectasuransipasienfk, diagnosisfk, nosep, penjaminlaka) VALUES
  ('u1', 'p1', 1, 1, 'SEP-INAP-1', NULL),
  ('u21', 'p2', 1, NULL, 'SEP-J-1', '1'), ('u22', 'p2', 1, NULL, 'SEP-J-2', '2'), ('u23', 'p2', 1, NULL, 'SEP-J-3', '3'),
  ('u24', 'p2', 1, NULL, 'SEP-J-4', '4'), ('u25', 'p2', 1, NULL, 'SEP-J-5', '9'), ('u26', 'p2', 1, NULL, 'SEP-J-6', NULL);
)";

const QString Key = QStringLiteral("BlangkoBpjs");

class ClaimForm : public DocumentTest {
protected:
    void SetUp() override
    {
        // Rows and printer folder are in place before DocumentTest::SetUp runs. A subclass with a
        // setting of its own puts it in first and then calls this method.
        givenRows(QString::fromUtf8(ClaimFormFixture));
        usePrinterFolder(Key);
        DocumentTest::SetUp();
    }

    // The pages of the one form printed for a query.
    QStringList printedPages(const QByteArray &query)
    {
        const QDir folder(printerFolder(Key));
        // Clears what an earlier call in the same test left, so that the count of one below speaks
        // of this query's form; the officer test comes through here three times.
        for (const QString &file : folder.entryList({QStringLiteral("*.pdf")}, QDir::Files))
            QFile::remove(folder.filePath(file));
        const QByteArray answer = request("/printvb/Pendaftaran?" + query);
        EXPECT_EQ(answer, QByteArray(R"({"Status":"Sedang Dicetak!!","by":"ir@norwik"})"));
        const QStringList texts = printedTexts(Key);
        // ASSERT_ macros need a function that returns void, so a failure is recorded and the
        // method goes on. Without a file, value(0) is an empty text and pagesOf makes an empty
        // list of it, so callers check the size or use value(0) before reading a page.
        EXPECT_EQ(texts.size(), 1) << program.output().toStdString();
        return pagesOf(texts.value(0));
    }

    // pdftotext ends every page with a form feed.
    static QStringList pagesOf(const QString &text)
    {
        // A two-page text splits into page one, page two and an empty rest, which removeLast
        // drops. A text without the closing form feed would lose its last page here.
        QStringList pages = text.split(u'\f');
        pages.removeLast();
        return pages;
    }

    // Searches anywhere in the document. With MultilineOption ^ and $ match at each line, so a
    // pattern ending in \s*$ also proves that nothing follows the value on its line. The dot still
    // stops at a line break, so patterns that span lines spell out \n.
    static bool has(const QString &document, const QString &pattern)
    {
        return QRegularExpression(pattern, QRegularExpression::MultilineOption).match(document).hasMatch();
    }
};

} // namespace

TEST_F(ClaimForm, PrintedItIsTwoCopiesOfItsFirstPageWithPatientAndOfficer)
{
    const QStringList pages = printedPages("cetak-blangko-bpjs=1&noreg=REG-INAP&petugas=21&view=false");
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages.at(0), pages.at(1));
    const QString form = pages.at(0);
    // "Nama" followed directly by the colon cannot match "Nama Pasien", so those two patterns look
    // for name rows of their own, one with 35 dots and one with the patient's name. The long
    // Tanggal Lahir pattern wants the birth date on two different lines. Penjamin KLL is a dash
    // because use u1 has no penjaminlaka.
    for (const char *pattern : {
             "Nama Pasien\\s*: Siti Aminah", "Tanggal Lahir\\s*: 17-05-1990", "Jenis Kelamin\\s*: Perempuan",
             "No\\. Rekam Medis\\s*: 00012345", "Tgl\\. Registrasi\\s*: 05-03-2024", "No\\. Asuransi Lain\\s*: AXA-778",
             "Alamat\\s*: Jl\\. Melati 5 RT 02 RW 03", "Hubungan dengan pasien\\s*: Suami",
             "Nama\\s*: \\.{35}\\s*$", "Nama\\s*: Siti Aminah", "Tanggal Lahir\\s*: 17-05-1990[^\\n]*\\n(.*\\n)*.*Tanggal Lahir\\s*: 17-05-1990",
             "\\s+Dewi Lestari\\s*\\n\\s*Nip\\. 198506122010012003\\s*$",
             "No\\. SEP\\s*: SEP-INAP-1", "Jenis Rawat\\s*: R\\. Inap", "Kelas Rawat\\s*: Kelas II",
             "Diagnosa\\s*: A91\\s+Demam berdarah dengue", "Penjamin KLL\\s*: -"})
        EXPECT_TRUE(has(form, QString::fromLatin1(pattern))) << pattern << "\n" << form.toStdString();
}

// The form is dated, by hand, at the hospital's own place.
class ClaimFormOfAPlace : public ClaimForm {
protected:
    void SetUp() override
    {
        setAppSetting(QStringLiteral("RumahSakit"), QStringLiteral("Tempat"), QStringLiteral("Kota Tasikmalaya"));
        ClaimForm::SetUp();
    }
};

TEST_F(ClaimFormOfAPlace, ItIsSignedAtTheHospitalsPlace)
{
    const QString form = printedPages("cetak-blangko-bpjs=1&noreg=REG-INAP&petugas=21&view=false").value(0);
    // At least ten dots must follow the comma, so a date filled in by the program would fail here.
    EXPECT_TRUE(has(form, QStringLiteral("Kota Tasikmalaya, \\.{10,}"))) << form.toStdString();
    EXPECT_FALSE(form.contains(QStringLiteral("Wenhaven")));
}

TEST_F(ClaimForm, TheOfficerReadsADashWhenThereIsNoneOrNoStaffNumber)
{
    // No id, an id without a row in pegawai_m, and a row whose nippns is NULL. In the last case
    // the name must still print and the number alone becomes a dash.
    const struct {
        const char *petugas, *name, *number;
    } cases[] = {
        {"", "-", "-"},
        {"99", "-", "-"},
        {"22", "Budi Santoso", "-"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.petugas);
        const QStringList pages =
            printedPages("cetak-blangko-bpjs=1&noreg=REG-INAP&petugas=" + QByteArray(row.petugas) + "&view=false");
        ASSERT_FALSE(pages.isEmpty());
        const QString form = pages.at(0);
        // The whitespace before the name keeps a lone dash from matching the end of a longer word,
        // and the Nip. row must come next: for 22 that is "Budi Santoso", a line break and "Nip.
        // -".
        EXPECT_TRUE(has(form, QStringLiteral("\\s") + QRegularExpression::escape(QLatin1String(row.name))
                                  + QStringLiteral("\\s*\\n\\s*Nip\\. ") + QRegularExpression::escape(QLatin1String(row.number))
                                  + QStringLiteral("\\s*$")))
            << form.toStdString();
    }
}

TEST_F(ClaimForm, AFormOfSeveralPagesPrintsPageOneTwiceAndPreviewsThemAll)
{
    const QStringList printed = printedPages("cetak-blangko-bpjs=1&noreg=REG-JALAN&petugas=21&view=false");
    ASSERT_EQ(printed.size(), 2);
    EXPECT_EQ(printed.at(0), printed.at(1));
    // The sixth use belongs to a later page, so its absence shows that the second printed page is
    // a copy and not a continuation.
    EXPECT_FALSE(printed.at(0).contains(QStringLiteral("SEP-J-6")));

    EXPECT_EQ(request("/printvb/Pendaftaran?cetak-blangko-bpjs=1&noreg=REG-JALAN&petugas=21&view=true"),
              QByteArray(R"({"Status":"Sedang Dicetak!!","by":"ir@norwik"})"));
    const QStringList previews = previewTexts();
    ASSERT_EQ(previews.size(), 1) << program.output().toStdString();
    const QStringList pages = pagesOf(previews.at(0));
    ASSERT_GT(pages.size(), 1);
    EXPECT_EQ(pages.at(0), printed.at(0));
    // Joined without a separator, so a use whose rows are split by a page break can still be
    // matched across it.
    const QString both = pages.join(QString());
    // Each insurance use names its accident guarantor by its code.
    const QStringList guarantors = {QStringLiteral("Jasa Raharja PT"), QStringLiteral("BPJS Ketenagakerjaan"),
                                    QStringLiteral("TASPEN PT"),       QStringLiteral("ASABRI PT"),
                                    QStringLiteral("-"),               QStringLiteral("-")};
    // Uses u21 to u24 carry the codes 1 to 4 and get a name each; u25 carries 9 and u26 NULL, and
    // both must show a dash.
    for (int use = 0; use < guarantors.size(); ++use) {
        SCOPED_TRACE(use + 1);
        // The guarantor must follow within one to six line breaks of its own SEP number, which
        // keeps the match from reaching a distant use: SEP-J-2, for example, must be followed by
        // BPJS Ketenagakerjaan at the end of a row.
        EXPECT_TRUE(has(both, QStringLiteral("No\\. SEP\\s*: SEP-J-%1(.*\\n){1,6}.*Penjamin KLL\\s*: %2\\s*$")
                                  .arg(use + 1)
                                  .arg(QRegularExpression::escape(guarantors.at(use)))))
            << both.toStdString();
    }
    EXPECT_TRUE(has(both, "Jenis Rawat\\s*: R\\. Jalan"));
    EXPECT_TRUE(has(both, "Kelas Rawat\\s*: -"));
    EXPECT_TRUE(has(pages.last(), "^\\s*Nip\\. 198506122010012003\\s*$"));
}

TEST_F(ClaimForm, GapsInThePatientRecordAreMarkedAndANumberThatMatchesNothingLeavesTheFormBlank)
{
    // Patient 2 has NULL in the columns behind these fields and no row at all in alamat_m, so both
    // a missing value and a missing row must end in a dash.
    const QString gaps = printedPages("cetak-blangko-bpjs=1&noreg=REG-TANPA&petugas=21&view=false").value(0);
    for (const char *pattern : {"Nama Pasien\\s*: Tanpa Tanggal", "Tanggal Lahir\\s*: -", "Jenis Kelamin\\s*: -",
                                "No\\. Asuransi Lain\\s*: -", "Alamat\\s*: -", "Hubungan dengan pasien\\s*: -"})
        EXPECT_TRUE(has(gaps, QString::fromLatin1(pattern))) << pattern << "\n" << gaps.toStdString();

    const QStringList blank = printedPages("cetak-blangko-bpjs=1&noreg=NOPE&petugas=21&view=false");
    ASSERT_EQ(blank.size(), 2);
    EXPECT_TRUE(blank.at(0).contains(QStringLiteral("BLANGKO PENGAJUAN KLAIM")));
    // Officer 21 exists and was asked for, yet neither name nor number may appear: without a
    // registration the form keeps its title and drops the signature.
    EXPECT_FALSE(blank.at(0).contains(QStringLiteral("Nip.")));
    EXPECT_FALSE(blank.at(0).contains(QStringLiteral("Dewi Lestari")));
}
