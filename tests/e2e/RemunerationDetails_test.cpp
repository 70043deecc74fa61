// The remuneration summary per room name and the doctor and paramedic details, asked for
// over HTTP and read back from the printed PDF.
#include "tests/support/DocumentTest.h"

#include <QRegularExpression>

namespace {

// Two rooms of one name in two departments, an executive room and a room whose lines are
// of other kinds only; one patient discharged in March, one in April; two services of one
// day and two at one moment; lines before the scheme's start and of an April allocation.
const char *const RemunerationDetailsFixture = R"(
INSERT INTO pegawai_m (id, namalengkap) VALUES (11, 'Andi Wijaya'), (12, 'Budi Santoso'), (13, 'Citra Lestari');
INSERT INTO departemen_m (id, namadepartemen) VALUES (16, 'Rawat Inap'), (18, 'Rawat Jalan');
INSERT INTO ruangan_m (id, namaruangan, objectdepartemenfk, iseksekutif) VALUES
  (1, 'Poli Anak', 18, false), (2, 'Poli Anak', 16, false), (3, 'Poli Jantung Eksekutif', 18, true),
  (4, 'Bangsal Mawar', 16, false);
INSERT INTO pasien_m (id, nocm, namapasien) VALUES (1, 'RM-001', 'SITI AMINAH'), (2, 'RM-002', 'BUDI HARTONO');
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglpulang) VALUES
  ('pd1', 'REG-001', 1, '2024-03-10 12:00'), ('pd2', 'REG-002', 2, '2024-04-05 08:00');
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk) VALUES ('apd1', 'pd1', 1), ('apd2', 'pd2', 1);
INSERT INTO produk_m (id, namaproduk) VALUES (501, 'Konsultasi'), (502, 'Visite');
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargasatuan, isparamedis, iscito) VALUES
  ('pp1', 'apd1', 501, '2024-03-05 09:00', 1, 50000, true, false),
  ('pp2', 'apd1', 501, '2024-03-05 15:00', 1, 50000, true, false),
  ('pp3', 'apd1', 502, '2024-03-06 08:00', 2, 20000, false, true),
  ('pp4', 'apd1', 502, '2024-03-06 08:00', 3, 20000, false, true),
  ('pp5', 'apd2', 501, '2024-04-02 10:00', 1, 50000, false, false),
  ('pp6', 'apd1', 501, '2019-05-31 23:59', 1, 50000, false, false);
INSERT INTO strukpagu_t (norec, periodeawal) VALUES ('sp1', '2024-03-01'), ('sp2', '2024-04-01');
INSERT INTO strukdetailpagu_t (norec, strukpagufk, pelayananpasienfk, produkfk, dokterid, ruanganfk, jenispagufk,
                               jenispagunilai, tglpelayanan) VALUES
  ('s1', 'sp1', 'pp1', 501, 11, 1, 7, 10000.10, '2024-03-05 09:00'),
  ('s2', 'sp1', 'pp2', 501, 11, 1, 7, 5000.05, '2024-03-05 15:00'),
  ('s3', 'sp1', 'pp1', 501, 12, 1, 8, 2500.25, '2024-03-05 09:00'),
  ('s4', 'sp1', 'pp2', 501, 12, 1, 8, 1500.75, '2024-03-05 15:00'),
  ('s5', 'sp1', 'pp3', 502, 11, 2, 7, 3000, '2024-03-06 08:00'),
  ('s6', 'sp1', 'pp3', 502, 12, 2, 8, 700, '2024-03-06 08:00'),
  ('s7', 'sp1', 'pp4', 502, 12, 2, 8, 300, '2024-03-06 08:00'),
  ('s8', 'sp1', 'pp1', 501, 11, 3, 9, 4444.44, '2024-03-05 09:00'),
  ('s9', 'sp1', NULL, NULL, 13, 4, 13, 800, '2024-03-05 09:00'),
  ('s10', 'sp1', 'pp6', 501, 11, 1, 7, 999, '2019-05-31 23:59'),
  ('s11', 'sp1', 'pp5', 501, 11, 1, 7, 123, '2024-04-02 10:00'),
  ('s12', 'sp2', 'pp1', 501, 11, 1, 10, 77, '2024-03-05 09:00');
)";

// The summary and both details print under this one key, so a test can tell a new report only by
// counting what the folder held before its request.
const QString RemunerationDetailsPrintKey = QStringLiteral("Billing");
// Joined between "&" signs by the helpers, so it has none at its own ends. The "+" stands for a
// space in a query string. The end carries a time because a bare 2024-03-31, read as a timestamp,
// means midnight at the start of that day.
const QByteArray RemunerationDetailsPeriod = "a=2024-03-01&b=2024-03-31+23:59:59";

// All three requests go to one path, and the first parameter picks the report. The helpers that
// ask return the whole printed text; the two static ones cut it down to the lines a test compares,
// so headings and page furniture don't matter.
class RemunerationDetails : public DocumentTest {
protected:
    // The rows and the printer folder come before the base SetUp, and the tests send requests
    // straight after it, so the program has to be running by the time this returns.
    void SetUp() override
    {
        givenRows(QString::fromUtf8(RemunerationDetailsFixture));
        usePrinterFolder(RemunerationDetailsPrintKey);
        DocumentTest::SetUp();
    }

    // The one report a request printed; "" when it printed none.
    QString printOne(const QByteArray &target, const std::string &answer)
    {
        // The count before the request doubles as the index of the report it prints, which relies
        // on new reports being listed after the older ones.
        const int before = int(printedTexts(RemunerationDetailsPrintKey).size());
        EXPECT_EQ(request(target).toStdString(), answer);
        const QStringList printed = printedTexts(RemunerationDetailsPrintKey);
        // No report at all is allowed here, since a list compared with an empty text fails in the
        // test itself; a second report is not.
        EXPECT_LE(printed.size(), before + 1);
        // Unlike operator[], value() returns an empty string for an index past the end, which is
        // what happens when nothing was printed.
        return printed.value(before);
    }

    // The filters are the bare middle of the query, such as "d=16&r=&s=", with no "&" at either
    // end. The test picks a department with d, a room with r and executive or other rooms with s.
    QString summary(const QByteArray &filters)
    {
        return printOne("/printvb/remun?cetak-laporan-detail-remunerasi=Dewi+Lestari&" + RemunerationDetailsPeriod + "&" + filters
                            + "&view=false",
                        R"({"Status":"Cetak Laporan Detail Remunerasi!!"})");
    }

    // Only p, the doctor's id, varies; left empty it selects every doctor. Department, room and
    // room kind stay open.
    QString doctors(const QByteArray &doctor)
    {
        return printOne("/printvb/remun?cetak-laporan-detail-remunerasi-dokter=Dewi+Lestari&" + RemunerationDetailsPeriod
                            + "&d=&r=&p=" + doctor + "&s=&view=false",
                        R"({"Status":"Cetak Laporan Detail Remunerasi Dokter!!"})");
    }

    // This request has no p parameter: the paramedic detail is asked for as a whole.
    QString paramedics()
    {
        return printOne("/printvb/remun?cetak-laporan-detail-remunerasi-paramedis=Dewi+Lestari&" + RemunerationDetailsPeriod
                            + "&d=&r=&s=&view=false",
                        R"({"Status":"Cetak Laporan Detail Remunerasi Paramedis!!"})");
    }

    // The lines of a summary that name a room, and its total.
    static QStringList roomLines(const QString &printed)
    {
        // The pattern knows only the first words of this fixture's room names. A new room that
        // begins otherwise must be added here, or its line is dropped before the comparison.
        static const QRegularExpression room(QStringLiteral("^(Poli|Bangsal|TOTAL) "));
        return linesOf(printed).filter(room);
    }

    // The lines of a detail that begin with a service date, and its total.
    static QStringList serviceLines(const QString &printed)
    {
        // Two date forms are needed because the doctor detail prints 03-05-2024 and the paramedic
        // detail 2024-03-05 with a time.
        static const QRegularExpression dated(QStringLiteral("^(\\d\\d-\\d\\d-\\d{4}|\\d{4}-\\d\\d-\\d\\d) |^TOTAL "));
        return linesOf(printed).filter(dated);
    }
};

} // namespace

// Kind 7 of Poli Anak is 10.000,10 + 5.000,05 + 3.000 + 123 = 18.123,15 and kind 8 is 2.500,25 +
// 1.500,75 + 700 + 300 = 5.001,00. The 800 of kind 13 reaches no column, yet its room still gets a
// line of zeros.
TEST_F(RemunerationDetails, TheSummarySumsEachRoomNameByFeeKindOverTheAllocationPeriod)
{
    // Each repeat begins with a space, so the zeros can be appended straight to a name or a
    // figure. A line has six amount columns, for kinds 7 to 12.
    const QString zeros4 = QStringLiteral(" 0,00").repeated(4);
    const QString zeros6 = QStringLiteral(" 0,00").repeated(6);
    // An empty s takes all rooms, "true" only the executive one and "True" only the others, so the
    // case of the letter matters. Department 16 and room 1 split the merged Poli Anak line again:
    // 3.000,00 + 15.123,15 = 18.123,15.
    const struct {
        const char *filters;
        QStringList lines;
    } cases[] = {
        // Both rooms called Poli Anak make one line; lines up to the scheme's start and of
        // the April allocation are left out, a line of a patient discharged in April is not.
        {"d=&r=&s=",
         {"Bangsal Mawar" + zeros6, "Poli Anak 18.123,15 5.001,00" + zeros4,
          "Poli Jantung Eksekutif 0,00 0,00 4.444,44 0,00 0,00 0,00", "TOTAL 18.123,15 5.001,00 4.444,44 0,00 0,00 0,00"}},
        {"d=&r=&s=true", {"Poli Jantung Eksekutif 0,00 0,00 4.444,44 0,00 0,00 0,00",
                          "TOTAL 0,00 0,00 4.444,44 0,00 0,00 0,00"}},
        {"d=&r=&s=True", {"Bangsal Mawar" + zeros6, "Poli Anak 18.123,15 5.001,00" + zeros4,
                          "TOTAL 18.123,15 5.001,00" + zeros4}},
        {"d=16&r=&s=", {"Bangsal Mawar" + zeros6, "Poli Anak 3.000,00 1.000,00" + zeros4,
                        "TOTAL 3.000,00 1.000,00" + zeros4}},
        {"d=&r=1&s=", {"Poli Anak 15.123,15 4.001,00" + zeros4, "TOTAL 15.123,15 4.001,00" + zeros4}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.filters);
        const QString printed = summary(c.filters);
        EXPECT_EQ(roomLines(printed), c.lines) << printed.toStdString();
        EXPECT_TRUE(linesOf(printed).contains(QStringLiteral("Periode : 2024-03-01 s/d 2024-03-31 23:59:59")));
    }
}

// Here the patient's discharge decides, not the allocation's period: the 77 allocated in April
// counts, the 123 of the patient discharged in April does not. The first line is 10.000,10 +
// 5.000,05 + 2.500,25 + 1.500,75 + 77 = 19.078,15. The 999 of 2019 stays out here as well.
TEST_F(RemunerationDetails, TheDoctorDetailMergesTheServicesOfADayAndNamesTheDoctor)
{
    // Dates are printed month first, so 03-06-2024 is 6 March. The merged Konsultasi line keeps
    // quantity 1 instead of adding up to 2. For doctor 11 it loses the 4.001,00 of doctor 12. An
    // unknown id such as 99 still prints a report, with "-" for the name and a zero total.
    const struct {
        const char *doctor;
        const char *doctorText;
        QStringList lines;
    } cases[] = {
        // Every doctor and kind of the patients discharged in March, a day's two services
        // in one line, two quantities at one moment apart.
        {"", nullptr,
         {"03-05-2024 RM-001 REG-001 SITI AMINAH Poli Anak Konsultasi V 50.000,00 1 19.078,15",
          "03-05-2024 RM-001 REG-001 SITI AMINAH Poli Jantung Eksekutif Konsultasi V 50.000,00 1 4.444,44",
          "03-06-2024 RM-001 REG-001 SITI AMINAH Poli Anak Visite V 20.000,00 2 3.700,00",
          "03-06-2024 RM-001 REG-001 SITI AMINAH Poli Anak Visite V 20.000,00 3 300,00", "TOTAL 27.522,59"}},
        {"11", "Dokter : Andi Wijaya",
         {"03-05-2024 RM-001 REG-001 SITI AMINAH Poli Anak Konsultasi V 50.000,00 1 15.077,15",
          "03-05-2024 RM-001 REG-001 SITI AMINAH Poli Jantung Eksekutif Konsultasi V 50.000,00 1 4.444,44",
          "03-06-2024 RM-001 REG-001 SITI AMINAH Poli Anak Visite V 20.000,00 2 3.000,00", "TOTAL 22.521,59"}},
        {"99", "Dokter : -", {"TOTAL 0,00"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.doctor);
        const QString printed = doctors(c.doctor);
        EXPECT_EQ(serviceLines(printed), c.lines) << printed.toStdString();
        const QStringList doctorLines = linesOf(printed).filter(QRegularExpression(QStringLiteral("^Dokter :")));
        // A null doctorText means that no "Dokter :" line may appear at all, as when no doctor was
        // chosen.
        EXPECT_EQ(doctorLines, c.doctorText ? QStringList{QString::fromUtf8(c.doctorText)} : QStringList{});
        EXPECT_TRUE(printed.contains(QStringLiteral("LAPORAN DETAIL REMUNERASI DOKTER")));
    }
}

// Only kind 8 is listed. The two Konsultasi services of 5 March differ in time and stay apart,
// while the two Visite services of 08:00 become one line with quantity 2 + 3 = 5 and 700 + 300 =
// 1.000,00.
TEST_F(RemunerationDetails, TheParamedicDetailMergesOnlyOneMomentAndAddsItsQuantities)
{
    const QString printed = paramedics();
    const QStringList expected = {
        "2024-03-05 09:00:00 RM-001 REG-001 SITI AMINAH Poli Anak Konsultasi V 50.000,00 1 2.500,25",
        "2024-03-05 15:00:00 RM-001 REG-001 SITI AMINAH Poli Anak Konsultasi V 50.000,00 1 1.500,75",
        "2024-03-06 08:00:00 RM-001 REG-001 SITI AMINAH Poli Anak Visite V 20.000,00 5 1.000,00",
        "TOTAL 5.001,00",
    };
    EXPECT_EQ(serviceLines(printed), expected) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("LAPORAN DETAIL REMUNERASI PARAMEDIS")));
    EXPECT_FALSE(printed.contains(QStringLiteral("Dokter :")));
}

TEST_F(RemunerationDetails, AFailingLookupOrQueryPrintsNothingAndSaysWhich)
{
    // Each target carries one value the database can't read as a number or a date: the doctor, the
    // room and the start of the period. The member is the text the program's output must then
    // contain.
    const struct {
        const char *target;
        const char *member;
    } cases[] = {
        {"/printvb/remun?cetak-laporan-detail-remunerasi-dokter=Dewi&a=2024-03-01&b=2024-03-31&d=&r=&p=sebelas&s="
         "&view=false",
         "CetakLaporanDetailDokter"},
        {"/printvb/remun?cetak-laporan-detail-remunerasi=Dewi&a=2024-03-01&b=2024-03-31&d=&r=satu&s=&view=false",
         "frmLaporanDetailRemunerasi.CetakLaporan"},
        {"/printvb/remun?cetak-laporan-detail-remunerasi-paramedis=Dewi&a=kemarin&b=2024-03-31&d=&r=&s=&view=false",
         "CetakLaporanDetailParamedis"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.target);
        // Only output written after this point is searched, so a message left by an earlier case
        // can't satisfy a later one.
        const qsizetype before = program.output().size();
        EXPECT_FALSE(request(c.target).isEmpty());
        const QString output = program.output().mid(before);
        EXPECT_TRUE(output.contains(QString::fromUtf8(c.member))) << output.toStdString();
    }
    // Checked once after the loop, so it covers all three requests.
    EXPECT_TRUE(printedTexts(RemunerationDetailsPrintKey).isEmpty());
}
