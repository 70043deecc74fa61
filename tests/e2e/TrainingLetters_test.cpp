// The letters and evaluation forms of a training plan, requested over HTTP from the staff
// endpoint like the web application does, and read back from the printed PDF.
#include "tests/support/DocumentTest.h"

#include "text/DateWords.h"

#include <QDate>
#include <QDir>

namespace {

// PL-01: the full plan. Its unit's head (11) holds two positions; participant 21 holds two
// positions, 22 none and has no education row, 23 is no employee on record. Its agenda
// holds one line twice. Its first speaker evaluation names another speaker (2) and has two
// score rows with fractions; a second evaluation follows.
// PL-02: inactive. PL-03: no speaker, no unit, no agenda, no last day. PL-04: no
// participants, a speaker missing from narasumber_m, a training into the next year. PL-05: an evaluation without date,
// total, suggestion and material.
const char *const TrainingLettersFixture = R"(
INSERT INTO pegawai_m (id, namalengkap, nippns, objectpendidikanterakhirfk) VALUES
  (11, 'dr. Maria Goretti Sulistyaningsih Wibowo, Sp.PD-KKV, FINASIM', '196703121995032001', NULL),
  (21, 'Ns. Theresia Avila Kusumawardhani Setyaningrum, S.Kep., M.Kep.', '198511232010012003', 3),
  (22, 'Bambang Sutrisno', NULL, 9);
INSERT INTO pendidikan_m (id, pendidikan) VALUES (3, 'S2 Keperawatan Medikal Bedah');
INSERT INTO jabatan_m (id, namajabatan) VALUES
  (1, 'Kepala Instalasi Pendidikan dan Pelatihan'), (2, 'Ketua Komite Medik'),
  (3, 'Kepala Ruang Intensive Cardiovascular Care Unit (ICVCU)'), (4, 'Perawat Pelaksana');
INSERT INTO mappegawaijabatantounitkerja_m (id, objectpegawaifk, objectjabatanfk) VALUES
  (1, 11, 2), (2, 11, 1), (3, 21, 4), (4, 21, 3);
INSERT INTO ruangan_m (id, namaruangan, objectpegawaikepalafk) VALUES (31, 'Instalasi Diklat', 11);
INSERT INTO asalproduk_m (id, asalproduk) VALUES (1, 'Internal');
INSERT INTO narasumber_m (id, namalengkap) VALUES
  (1, 'Prof. Dr. dr. Bartholomeus Hadiwijaya Prawirodirdjo, Sp.JP(K), FIHA'), (2, 'Tamu Lain');
INSERT INTO strukplanning_t (norec, noplanning, statusenabled, tglpengajuan, namaplanning, deskripsiplanning,
                             tempat, keteranganlainnya, tglsiklusawal, tglsiklusakhir, objectruanganfk, narasumberfk)
VALUES
  ('sp1', 'PL-01', true, '2025-02-10 09:00',
   'Pelatihan Bantuan Hidup Dasar dan Penanganan Kegawatdaruratan Kardiovaskular bagi Tenaga Kesehatan',
   'Instalasi Diklat', 'Aula Serbaguna Lantai 3 Gedung Pendidikan dan Pelatihan Terpadu RSUD Wenhaven',
   'Peserta membawa laptop', '2025-03-28 08:00', '2025-04-02 16:00', 31, 1),
  ('sp2', 'PL-02', false, '2025-02-10', 'Pelatihan Batal', 'Diklat', 'Aula', NULL,
   '2025-03-03', '2025-03-05', 31, 1),
  ('sp3', 'PL-03', true, '2025-05-01', 'Pelatihan Pencegahan Infeksi', 'Komite PPI', 'Ruang Rapat 2', NULL,
   '2025-06-09 08:00', NULL, NULL, NULL),
  ('sp4', 'PL-04', true, '2025-05-01', 'Seminar Gizi', 'Instalasi Gizi', 'Aula', NULL,
   '2026-12-31', '2027-01-01', NULL, 99),
  ('sp5', 'PL-05', true, '2025-05-01', 'Lokakarya', 'Diklat', 'Aula', NULL, '2025-07-05', '2025-07-05', NULL, 1);
INSERT INTO strukplanningdetail_t (norec, noplanningfk, pegawaifk, asalprodukfk) VALUES
  ('d1', 'sp1', 21, 1), ('d2', 'sp1', 22, 1), ('d3', 'sp1', 23, NULL), ('d4', 'sp2', 22, 1), ('d5', 'sp3', 22, 1);
INSERT INTO strukagenda_t (norec, noplanningfk) VALUES ('AG-0001', 'sp1');
INSERT INTO strukagendadetail_t (norec, strukagendafk, tglpelatihan, sesikegiatan, keterangan, jpl) VALUES
  ('ad2', 'AG-0001', '2025-03-29', 'Praktik resusitasi jantung paru pada manekin dewasa dan anak', NULL, 4),
  ('ad1', 'AG-0001', '2025-03-28', 'Pembukaan', 'Direktur', 1),
  ('ad3', 'AG-0001', '2025-03-28', 'Pembukaan', 'Direktur', 1);
INSERT INTO evaluasinarasumber_t (norec, noplanningfk, tglevaluasi, materi, narasumberfk, saran, totalnilai) VALUES
  ('en1', 'sp1', '2025-01-05 10:00', 'BHD', 2, 'Waktu praktik ditambah', 85.5),
  ('en2', 'sp1', '2025-03-03 10:00', 'BHD', 1, 'Saran kedua', 70),
  ('en3', 'sp5', NULL, NULL, 1, NULL, NULL);
INSERT INTO evaluasinarasumberdetail_t VALUES
  ('ed1', 'en1', 4, 3, 2.5, 3.5, 1, 2, 3, 4, 1, 2, 3, 10, 11, 12),
  ('ed2', 'en1', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1),
  ('ed3', 'en2', 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2),
  ('ed4', 'en3', 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3);
INSERT INTO evaluasipenyelenggara_t (norec, noplanningfk, tglevaluasi, materi, narasumberfk, saran, totalnilai) VALUES
  ('ep1', 'sp1', '2025-03-03', 'Kegawatdaruratan kardiovaskular', 1, 'Konsumsi', 31),
  ('ep2', 'sp5', NULL, NULL, 1, NULL, NULL);
INSERT INTO evaluasipenyelenggaradetail_t VALUES
  ('pd1', 'ep1', 5, 4, 3, 2, 1, 4.5, 2.4), ('pd2', 'ep1', 1, 2, 3, 4, 5, 6, 7), ('pd3', 'ep2', 1, 1, 1, 1, 1, 1, 1);
)";

// Setup, reading back and emptying the folder share this key, so it has to stay the same in all
// three; otherwise a test would look for its letter in a folder that nothing prints to.
const QString TrainingLettersPrinterKey = QStringLiteral("PasienDaftar");

// Each test asks for a document through print() and compares the text read back from the PDF. The
// database rows are the fixture above, so an expected text can be traced to its plan: PL-01 for
// the full document, the others for one kind of gap or more.
class TrainingLetters : public DocumentTest {
protected:
    void SetUp() override
    {
        // Rows, printer folder and place name are set before the base class's SetUp runs. A test
        // may add rows afterwards with givenRows(), as the long-list test does.
        givenRows(QString::fromUtf8(TrainingLettersFixture));
        usePrinterFolder(TrainingLettersPrinterKey);
        // The place stands before today's date in the letters, which is why the tests look for
        // "Wenhaven, " followed by today().
        setAppSetting(QStringLiteral("RumahSakit"), QStringLiteral("Tempat"), QStringLiteral("Wenhaven"));
        DocumentTest::SetUp();
    }

    // The printed text of one document on one line; "" when nothing was printed. The
    // printer's folder is emptied for the next request.
    QString print(const char *key, const char *plan, const char *view = "false")
    {
        // The document's key is itself the parameter name and carries the view, for example
        // cetak-surat-tugas=false&noPlanning=PL-01. The plan is not encoded here, so a caller
        // writes it as it goes into the URL, with + for a space.
        const QByteArray answer =
            request("/printvb/sdm?" + QByteArray(key) + '=' + view + "&noPlanning=" + QByteArray(plan));
        // The answer is the same whether a document was printed, previewed or not made at all. It
        // tells a test nothing about the outcome; only the returned text and the previews do.
        EXPECT_EQ(answer.toStdString(), R"({"Status":"Sedang Dicetak!!","by":"ir@norwik"})");
        const QStringList printed = printedTexts(TrainingLettersPrinterKey);
        // None is a valid outcome, for an inactive plan or a preview. Two would mean that one
        // request printed twice or that a file of an earlier request was left behind.
        EXPECT_LE(printed.size(), 1);
        // The texts are already held in printed, so the files can go. Left in place, they would
        // count towards the next request of the same test and break the limit of one.
        QDir folder(printerFolder(TrainingLettersPrinterKey));
        for (const QString &file : folder.entryList(QDir::Files))
            folder.remove(file);
        // On one line, an expected text can run across a line break of the page, from one table
        // cell into the next, or from an empty field straight into the label after it.
        return printed.isEmpty() ? QString() : oneLine(printed.constFirst());
    }

    // Worked out when called, because the letters carry the day they are printed. The other dates
    // in the expectations come from the fixture and are fixed.
    static QString today() { return DateInWords(QDate::currentDate()); }
};

// Whether the texts stand in the text in this order.
bool inOrder(const QString &text, const QStringList &parts)
{
    // Where the next search starts. Other text may stand between the parts, and an empty list of
    // parts is in order by definition.
    qsizetype at = 0;
    for (const QString &part : parts) {
        at = text.indexOf(part, at);
        if (at < 0)
            return false;
        // Moving past the match makes a repeated part need an occurrence of its own: "NIP. ..."
        // listed twice for two signatures is not satisfied by one. In "a b a" the parts "a", "a"
        // match at 0 and then, searching from 1, at 4.
        at += part.size();
    }
    return true;
}

// The query parameters that choose the document. Each takes the view as its value, and only
// "false" sends the document to the printer.
const char *const Invitation = "cetak-undangan-pelatihan";
const char *const Assignment = "cetak-surat-tugas";
const char *const SpeakerRequest = "cetak-permohonan-narasumber";
const char *const DocumentationRequest = "cetak-permohonan-mc";
const char *const SpeakerEvaluation = "cetak-evaluasi-narasumber";
const char *const OrganiserEvaluation = "cetak-evaluasi-penyelenggara";

} // namespace

TEST_F(TrainingLetters, TheInvitationListsEveryParticipantWithEachPositionHeld)
{
    const QString text = print(Invitation, "PL-01");
    // Stops here when nothing was printed, showing the program's output, since every check below
    // would fail for that one reason.
    ASSERT_FALSE(text.isEmpty()) << program.output().toStdString();
    const std::string shown = text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Wenhaven, ") + today())) << shown;
    // Once after the place name, as checked above, and once more elsewhere in the letter.
    EXPECT_EQ(text.count(today()), 2) << shown;
    // From the plan's first day, 2025-03-28 08:00: the weekday is worked out, the month is in
    // words and the time is dropped.
    EXPECT_TRUE(text.contains(QStringLiteral("Hari / Tanggal : Jumat, 28 Maret 2025"))) << shown;
    EXPECT_TRUE(text.contains(QStringLiteral("Tanggal pelatihan : 28-03-2025 s.d. 02-04-2025"))) << shown;
    // One of the three is the period's start, just checked. A further one would mean that a date
    // field had taken the wrong day.
    EXPECT_EQ(text.count(QStringLiteral("28-03-2025")), 3) << shown;
    EXPECT_TRUE(text.contains(QStringLiteral("Pelatihan Bantuan Hidup Dasar dan Penanganan Kegawatdaruratan "
                                             "Kardiovaskular bagi Tenaga Kesehatan")))
        << shown;
    EXPECT_TRUE(text.contains(QStringLiteral("Aula Serbaguna Lantai 3 Gedung Pendidikan dan Pelatihan Terpadu RSUD "
                                             "Wenhaven")))
        << shown;
    // Participant then position; an employee not on record keeps the participant's id. The
    // long name wraps beside its position.
    EXPECT_TRUE(inOrder(text, {QStringLiteral("21 Ns. Theresia Avila Kusumawardhani Setyaningrum, Kepala Ruang "
                                              "Intensive Cardiovascular Care S.Kep., M.Kep. Unit (ICVCU)"),
                               QStringLiteral("21 Ns. Theresia Avila Kusumawardhani Setyaningrum, Perawat Pelaksana "
                                              "S.Kep., M.Kep."),
                               QStringLiteral("22 Bambang Sutrisno 23 Mohon")}))
        << shown;
    // One row for each of the two positions of participant 21. They are stored with Perawat
    // Pelaksana first, but the letter lists Kepala Ruang first, so the order is not that of
    // storage. Participant 22 without a position and 23 without a name still get one row each, as
    // "22 Bambang Sutrisno 23 Mohon" shows.
    EXPECT_EQ(text.count(QStringLiteral("Theresia")), 2) << shown;
}

TEST_F(TrainingLetters, TheAssignmentLetterGivesTheTitleInCapitalsThePeriodAndEachAssignedEducation)
{
    const QString text = print(Assignment, "PL-01");
    ASSERT_FALSE(text.isEmpty()) << program.output().toStdString();
    const std::string shown = text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Wenhaven, ") + today())) << shown;
    // The plan's name is stored in mixed case; this letter puts it in capitals both times, while
    // the invitation keeps it as stored.
    EXPECT_EQ(text.count(QStringLiteral("PELATIHAN BANTUAN HIDUP DASAR DAN PENANGANAN KEGAWATDARURATAN "
                                        "KARDIOVASKULAR BAGI TENAGA KESEHATAN")),
              2)
        << shown;
    // Into the next month: both months named.
    EXPECT_EQ(text.count(QStringLiteral("28 Maret s.d. 02 April 2025")), 2) << shown;
    // The same last day is in figures here but in words in the speaker request, so the two
    // expectations are not interchangeable.
    EXPECT_TRUE(text.contains(QStringLiteral("Sampai dengan : 02-04-2025"))) << shown;
    EXPECT_TRUE(text.contains(QStringLiteral("S2 Keperawatan Medikal Bedah"))) << shown;
    // Both come from participant 21: participant 22 refers to education 9, which has no row, and
    // 23 is no employee on record.
    EXPECT_EQ(text.count(QStringLiteral("S2 Keperawatan")), 2) << shown;
    // A missing education or employee leaves the cell empty but does not drop the participant from
    // the list.
    EXPECT_TRUE(inOrder(text, {QStringLiteral("21 Ns. Theresia"), QStringLiteral("22 Bambang Sutrisno"),
                               QStringLiteral("23")}))
        << shown;

    // Without a last day: nothing between " s.d. " and the month, and an empty date field.
    const QString open = print(Assignment, "PL-03");
    ASSERT_FALSE(open.isEmpty());
    // PL-03 starts on 2025-06-09 and has no end, so the month and year after the gap are those of
    // the first day.
    EXPECT_EQ(open.count(QStringLiteral("09 s.d. Juni 2025")), 2) << open.toStdString();
    // "Tempat" is the next label; following the colon directly, it shows that the date field is
    // empty.
    EXPECT_TRUE(open.contains(QStringLiteral("Sampai dengan : Tempat"))) << open.toStdString();
}

TEST_F(TrainingLetters, NoActivePlanOrNoParticipantGivesNoInvitationOrAssignment)
{
    for (const char *key : {Invitation, Assignment}) {
        // PL-02 has a participant but is inactive, PL-04 is active without participants, and PL-99
        // does not exist. The last value decodes to PL-01' OR '1'='1 and must be compared as one
        // plan number: read as a condition, it would match plans and print a letter.
        for (const char *plan : {"PL-02", "PL-04", "PL-99", "PL-01'+OR+'1'='1"}) {
            SCOPED_TRACE(std::string(key) + " " + plan);
            EXPECT_TRUE(print(key, plan).isEmpty());
        }
    }
    // An empty printer folder alone would also fit a document that went to the preview; this rules
    // that out for all eight requests.
    EXPECT_TRUE(previewTexts().isEmpty());
}

TEST_F(TrainingLetters, TheSpeakerRequestIsSignedOnceForEachPositionOfTheUnitsHead)
{
    const QString text = print(SpeakerRequest, "PL-01");
    ASSERT_FALSE(text.isEmpty()) << program.output().toStdString();
    const std::string shown = text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Wenhaven, ") + today())) << shown;
    EXPECT_TRUE(text.contains(QStringLiteral("Prof. Dr. dr. Bartholomeus Hadiwijaya Prawirodirdjo, Sp.JP(K), FIHA")))
        << shown;
    // The number is the speaker's id in narasumber_m, here the plan's own speaker 1.
    EXPECT_TRUE(text.contains(QStringLiteral("No. Narasumber : 1"))) << shown;
    EXPECT_TRUE(text.contains(QStringLiteral("Sampai dengan : 02 April 2025"))) << shown;
    // The period names only what differs: both months with one year here, and both years for PL-04
    // below.
    EXPECT_EQ(text.count(QStringLiteral("28 Maret s.d. 02 April 2025")), 2) << shown;
    EXPECT_TRUE(text.contains(QStringLiteral("Keterangan : Peserta membawa laptop"))) << shown;
    // The head's positions are stored with Ketua Komite Medik first, yet Kepala Instalasi signs
    // first. Name and number are listed twice because each position has a signature block of its
    // own.
    EXPECT_TRUE(inOrder(text, {QStringLiteral("Kepala Instalasi Pendidikan dan Pelatihan"),
                               QStringLiteral("dr. Maria Goretti Sulistyaningsih Wibowo, Sp.PD-KKV, FINASIM"),
                               QStringLiteral("NIP. 196703121995032001"), QStringLiteral("Ketua Komite Medik"),
                               QStringLiteral("dr. Maria Goretti"), QStringLiteral("NIP. 196703121995032001")}))
        << shown;

    // A speaker missing from the speakers: empty speaker fields; into the next year: both
    // years named. No last day: no letter.
    const QString missing = print(SpeakerRequest, "PL-04");
    // PL-04 has no participants, which stops the invitation and the assignment letter but not this
    // request.
    ASSERT_FALSE(missing.isEmpty());
    // The labels follow each other with nothing between them: speaker 99 has no row, so both name
    // and number are empty.
    EXPECT_TRUE(missing.contains(QStringLiteral("Kepada Yth. No. Narasumber : di tempat"))) << missing.toStdString();
    EXPECT_EQ(missing.count(QStringLiteral("31 Desember 2026 s.d. 01 Januari 2027")), 2) << missing.toStdString();
    EXPECT_TRUE(missing.contains(QStringLiteral("Sampai dengan : 01 Januari 2027"))) << missing.toStdString();
    // The assignment letter does print for this plan, with a gap where the last day would be; this
    // letter needs the date.
    EXPECT_TRUE(print(SpeakerRequest, "PL-03").isEmpty());
    EXPECT_TRUE(print(SpeakerRequest, "PL-02").isEmpty());
}

TEST_F(TrainingLetters, TheDocumentationRequestListsEachDistinctAgendaLineByDate)
{
    const QString text = print(DocumentationRequest, "PL-01");
    ASSERT_FALSE(text.isEmpty()) << program.output().toStdString();
    const std::string shown = text.toStdString();
    // Unlike the invitation, this request carries no date of printing.
    EXPECT_FALSE(text.contains(today())) << shown;
    EXPECT_TRUE(text.contains(QStringLiteral("Hari / Tanggal : Jumat, 28 Maret 2025"))) << shown;
    EXPECT_TRUE(text.contains(QStringLiteral("Tanggal pelatihan : 28 Maret s.d. 02 April 2025"))) << shown;
    EXPECT_TRUE(text.contains(QStringLiteral("Mulai tanggal : 28-03-2025"))) << shown;
    // The line held twice comes once, though the unit's head holds two positions, and the
    // agenda's record key is not printed.
    EXPECT_EQ(text.count(QStringLiteral("28-03-2025 Pembukaan")), 1) << shown;
    // The second agenda line, dated a day later, though the fixture stores it first.
    EXPECT_EQ(text.count(QStringLiteral("29-03-2025 Praktik resusitasi jantung paru pada manekin dewasa dan anak")), 1)
        << shown;
    EXPECT_FALSE(text.contains(QStringLiteral("AG-0001"))) << shown;
    EXPECT_TRUE(text.contains(QStringLiteral("Tanggal Sesi Kegiatan"))) << shown;
    // The head signs once, with both positions.
    EXPECT_TRUE(text.contains(QStringLiteral("Kepala Instalasi Pendidikan dan Pelatihan, Ketua Komite Medik"))) << shown;
    // Checks that the lines are sorted by date: in storage order the 29th would come before the
    // 28th.
    EXPECT_TRUE(inOrder(text, {QStringLiteral("Pembukaan"), QStringLiteral("Praktik resusitasi")})) << shown;

    // Without an agenda, speaker or unit: one empty agenda line.
    const QString bare = print(DocumentationRequest, "PL-03");
    ASSERT_FALSE(bare.isEmpty());
    EXPECT_TRUE(bare.contains(QStringLiteral("Hari / Tanggal : Senin, 09 Juni 2025"))) << bare.toStdString();
    // The sentence after the table follows its heading directly, so the one agenda line is there
    // without any text.
    EXPECT_TRUE(bare.contains(QStringLiteral("Sesi Kegiatan Demikian permohonan"))) << bare.toStdString();
    EXPECT_TRUE(print(DocumentationRequest, "PL-02").isEmpty());
}

TEST_F(TrainingLetters, TheSpeakerEvaluationShowsTheFirstEvaluationsTextsAndEveryScoreRow)
{
    const QString text = print(SpeakerEvaluation, "PL-01");
    ASSERT_FALSE(text.isEmpty()) << program.output().toStdString();
    const std::string shown = text.toStdString();
    // The speaker is taken from the plan (1), not from the evaluation: the first evaluation names
    // speaker 2, "Tamu Lain", who must not appear.
    EXPECT_TRUE(text.contains(QStringLiteral("Narasumber : Prof. Dr. dr. Bartholomeus Hadiwijaya Prawirodirdjo, "
                                             "Sp.JP(K), FIHA")))
        << shown;
    EXPECT_FALSE(text.contains(QStringLiteral("Tamu Lain"))) << shown;
    EXPECT_TRUE(text.contains(QStringLiteral("Tanggal evaluasi : Minggu, 05 Januari 2025"))) << shown;
    // The total keeps its fraction, while the scores in the rows are rounded to whole numbers.
    EXPECT_TRUE(text.contains(QStringLiteral("Total Nilai : 85.5"))) << shown;
    EXPECT_TRUE(text.contains(QStringLiteral("Saran : Waktu praktik ditambah"))) << shown;
    // The second evaluation gives no texts, but its score row is still printed, after the two of
    // the first. In the first row 2.5 becomes 3 and 3.5 becomes 4, and the last three values,
    // stored as 10, 11, 12, come out as 12 11 10 because the form's columns run in another order
    // than the table's.
    EXPECT_FALSE(text.contains(QStringLiteral("Saran kedua"))) << shown;
    // Halves away from zero; the scores in the form's order.
    EXPECT_TRUE(inOrder(text, {QStringLiteral("4 3 3 4 1 2 3 4 1 2 3 12 11 10"),
                               QStringLiteral("1 1 1 1 1 1 1 1 1 1 1 1 1 1"),
                               QStringLiteral("2 2 2 2 2 2 2 2 2 2 2 2 2 2")}))
        << shown;

    // No speaker on record, none at all, or no evaluation: printed with the texts for nothing found.
    for (const char *plan : {"PL-04", "PL-03", "PL-99"}) {
        SCOPED_TRACE(plan);
        const QString none = print(SpeakerEvaluation, plan);
        // A dash for the speaker and nothing for the date, followed at once by the table's
        // headings. The form is printed even for PL-99, which is no plan at all, where the letters
        // print nothing.
        EXPECT_TRUE(none.contains(QStringLiteral("Narasumber : - Tanggal evaluasi : Penggunaan Dapat")))
            << none.toStdString();
        EXPECT_TRUE(none.contains(QStringLiteral("Total Nilai : 0 Saran : -"))) << none.toStdString();
    }
    // A first evaluation without date, total and suggestion.
    const QString empty = print(SpeakerEvaluation, "PL-05");
    EXPECT_TRUE(empty.contains(QStringLiteral("Tanggal evaluasi : Penggunaan Dapat"))) << empty.toStdString();
    EXPECT_TRUE(empty.contains(QStringLiteral("Total Nilai : 0 Saran : -"))) << empty.toStdString();
    // The evaluation's own fields are all empty, but its score row does not depend on them.
    EXPECT_TRUE(empty.contains(QStringLiteral("3 3 3 3 3 3 3 3 3 3 3 3 3 3"))) << empty.toStdString();
}

TEST_F(TrainingLetters, TheOrganiserEvaluationShowsTheFirstEvaluationsTextsAndEveryScoreRow)
{
    const QString text = print(OrganiserEvaluation, "PL-01");
    ASSERT_FALSE(text.isEmpty()) << program.output().toStdString();
    const std::string shown = text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Materi pelatihan : Kegawatdaruratan kardiovaskular"))) << shown;
    EXPECT_TRUE(text.contains(QStringLiteral("Tanggal evaluasi : Senin, 03 Maret 2025"))) << shown;
    EXPECT_TRUE(text.contains(QStringLiteral("Total Nilai : 31"))) << shown;
    // 4.5 is rounded up to 5 and 2.4 down to 2; here the columns keep the table's order.
    EXPECT_TRUE(inOrder(text, {QStringLiteral("5 4 3 2 1 5 2"), QStringLiteral("1 2 3 4 5 6 7")})) << shown;

    // PL-05 has an evaluation without date, material and total, PL-99 has none; both must give the
    // same empty fields.
    for (const char *plan : {"PL-05", "PL-99"}) {
        SCOPED_TRACE(plan);
        const QString none = print(OrganiserEvaluation, plan);
        EXPECT_TRUE(none.contains(QStringLiteral("Materi pelatihan : Tanggal evaluasi : Efektivitas")))
            << none.toStdString();
        // The page footer follows the label directly: this form leaves a missing total empty,
        // where the speaker evaluation shows 0. It also shows that the form fits one page.
        EXPECT_TRUE(none.endsWith(QStringLiteral("Total Nilai : Halaman 1 dari 1"))) << none.toStdString();
    }
}

TEST_F(TrainingLetters, OnlyTheExactFalsePrintsEveryOtherViewPreviews)
{
    // Previews pile up over the four requests of this test, so the expected number grows by one
    // with each request instead of starting again.
    int previews = 0;
    for (const char *key : {Invitation, SpeakerEvaluation}) {
        // "False" differs from the printing value only in its capital, which shows that the
        // comparison is case-sensitive; the other value is empty.
        for (const char *view : {"False", ""}) {
            SCOPED_TRACE(std::string(key) + " " + view);
            // Empty because nothing reached the printer's folder; the preview is looked for
            // separately below.
            EXPECT_TRUE(print(key, "PL-01", view).isEmpty());
            const QStringList shown = previewTexts();
            ASSERT_EQ(shown.size(), ++previews);
            // The newest preview is the last one. Theresia marks the invitation's participant and
            // Bartholomeus the evaluation's speaker, so one condition serves both documents.
            EXPECT_TRUE(shown.constLast().contains(QStringLiteral("Theresia")) ||
                        shown.constLast().contains(QStringLiteral("Bartholomeus")));
        }
    }
}

TEST_F(TrainingLetters, ALongListRepeatsItsHeadingsAndNamesTheTrainingOnEveryLaterPage)
{
    // PL-01 with eighty participants, agenda lines and score rows more: more than a page each.
    givenRows(QStringLiteral(
        "INSERT INTO strukplanningdetail_t (norec, noplanningfk, pegawaifk, asalprodukfk)"
        "  SELECT 'dn' || n, 'sp1', 21, 1 FROM generate_series(1, 80) n;"
        "INSERT INTO strukagendadetail_t (norec, strukagendafk, tglpelatihan, sesikegiatan, keterangan, jpl)"
        "  SELECT 'adn' || n, 'AG-0001', date '2025-03-28' + n, 'Sesi ' || n, NULL, 1 FROM generate_series(1, 80) n;"
        "INSERT INTO evaluasipenyelenggaradetail_t SELECT 'pdn' || n, 'ep1', 3, 3, 3, 3, 3, 3, 3"
        "  FROM generate_series(1, 80) n;"));
    // The plan's name as stored. The assignment letter and the documentation request repeat it in
    // capitals, so their cases convert it.
    const QString training = QStringLiteral(
        "Pelatihan Bantuan Hidup Dasar dan Penanganan Kegawatdaruratan Kardiovaskular bagi Tenaga Kesehatan");
    // heading is expected on every page, named only from the second page on. The organiser's form
    // names the evaluation's material there instead of the plan.
    const struct {
        const char *key;
        QString named, heading;
    } cases[] = {
        {Invitation, QStringLiteral("Undangan pelatihan : ") + training, QStringLiteral("ID Pegawai Nama Pegawai Jabatan")},
        {Assignment, QStringLiteral("Surat Tugas, pelatihan : ") + training.toUpper(),
         QStringLiteral("ID Pegawai Nama Pegawai Pendidikan Terakhir")},
        {DocumentationRequest, QStringLiteral("Permohonan dokumentasi pelatihan : ") + training.toUpper(),
         QStringLiteral("Tanggal Sesi Kegiatan")},
        {OrganiserEvaluation, QStringLiteral("Evaluasi Penyelenggaraan Pelatihan : Kegawatdaruratan kardiovaskular"),
         QStringLiteral("Persiapan")},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.key);
        // Asked for directly, because print() would join the pages into one line and these checks
        // need them apart.
        request("/printvb/sdm?" + QByteArray(row.key) + "=false&noPlanning=PL-01");
        const QStringList pages = pagesOf(printedTexts(TrainingLettersPrinterKey));
        // The pages are already read; without this the next document's pages would be counted
        // together with these.
        removePdfs(printerFolder(TrainingLettersPrinterKey));
        // With a single page the checks for later pages would pass without testing anything, so
        // the test stops here.
        ASSERT_GE(pages.size(), 2) << program.output().toStdString();
        for (qsizetype page = 0; page < pages.size(); ++page) {
            SCOPED_TRACE(page + 1);
            const QString &text = pages.at(page);
            EXPECT_TRUE(text.contains(row.heading)) << text.toStdString();
            // Pages are counted from 0 here and from 1 in print: for two pages the texts are
            // "Halaman 1 dari 2" and "Halaman 2 dari 2".
            EXPECT_TRUE(text.contains(QStringLiteral("Halaman %1 dari %2").arg(page + 1).arg(pages.size())));
            // Checks both directions at once: the line must be missing on the first page and
            // present on each later one.
            EXPECT_EQ(text.contains(row.named), page > 0) << text.toStdString();
        }
    }
}
