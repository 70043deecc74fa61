// The remuneration report of the closed staff amounts and the recap per staff member,
// asked for over HTTP and read back from the printed PDF.
#include "tests/support/CupsSandbox.h"
#include "tests/support/DocumentTest.h"
#include "tests/support/Patience.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>

namespace {

// One patient's services in a plain and an inpatient room, a cancelled registration, an
// executive room; closings active and inactive; two staff members of one name.
const char *const RemunerationFixture = R"(
INSERT INTO pegawai_m (id, namalengkap) VALUES
  (11, 'Andi Wijaya'), (12, 'Budi Santoso'), (13, 'Andi Wijaya'), (14, 'Citra Lestari');
INSERT INTO departemen_m (id, namadepartemen) VALUES (16, 'Rawat Inap'), (18, 'Rawat Jalan');
INSERT INTO ruangan_m (id, namaruangan, objectdepartemenfk, iseksekutif) VALUES
  (1, 'Poli Penyakit Dalam Eksekutif', 18, true), (2, 'Poli Anak', 18, false), (3, 'Bangsal Melati', 16, false);
INSERT INTO pasien_m (id, nocm, namapasien) VALUES (1, 'RM-001', 'SITI AMINAH'), (2, 'RM-002', 'BUDI HARTONO');
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk) VALUES ('pd1', 'REG-001', 1), ('pd2', 'REG-002', 2);
INSERT INTO batalregistrasi_t (norec, pasiendaftarfk) VALUES ('br1', 'pd2');
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk) VALUES
  ('apd1', 'pd1', 2), ('apd2', 'pd2', 2), ('apd3', 'pd1', 3);
INSERT INTO produk_m (id, namaproduk) VALUES (501, 'Konsultasi Dokter Spesialis'), (502, 'Visite');
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargasatuan, isparamedis, iscito) VALUES
  ('pp1', 'apd1', 501, '2024-03-05 09:00', 3, 10000, true, false),
  ('pp2', 'apd2', 501, '2024-03-06 10:00', 1, 50000, false, false),
  ('pp3', 'apd3', 502, '2024-03-04 08:00', 1, NULL, false, true);
INSERT INTO strukpagu_t (norec, periodeawal) VALUES ('sp1', '2024-03-01'), ('sp2', '2024-04-01');
INSERT INTO strukdetailpagu_t (norec, strukpagufk, pelayananpasienfk, produkfk, dokterid, ruanganfk, jenispagufk,
                               jenispagunilai, tglpelayanan) VALUES
  ('sdp1', 'sp1', 'pp1', 501, 11, 1, 7, 12500.50, '2024-03-05 09:00'),
  ('sdp2', 'sp1', 'pp1', 501, 12, 2, 8, 4000.25, '2024-03-05 09:00'),
  ('sdp3', 'sp1', 'pp3', 502, 13, 2, 7, 7000, '2024-03-04 08:00'),
  ('sdp4', 'sp1', NULL, NULL, 12, 2, 5, 999, '2024-03-05 09:00'),
  ('sdp5', 'sp1', NULL, NULL, 11, 1, 7, 300, '2019-05-31 23:59'),
  ('sdp6', 'sp1', NULL, NULL, 11, 1, 7, 200, '2019-06-01 00:00'),
  ('sdp7', 'sp1', 'pp2', 501, 12, 2, 8, 555, '2024-03-06 10:00'),
  ('sdp8', 'sp2', NULL, NULL, 11, 1, 7, 1, '2024-04-02 10:00'),
  ('sdp9', 'sp1', NULL, NULL, 14, 2, 13, 800, '2024-03-05 09:00');
INSERT INTO strukclosing_t (norec, noclosing, tglclosing, statusenabled) VALUES
  ('sc1', 'CL/2024/03/001', '2024-03-31 17:00', true),
  ('sc2', 'CL/2024/03/002', '2024-03-31 17:00', false),
  ('sc3', 'CL-2024-002', '2024-04-01 08:00', true);
INSERT INTO detailpegawaipagu_t (norec, strukclosingfk, norec_sdp, pegawaiid, jenis, jenispaginilaitotal) VALUES
  ('d1', 'sc1', 'sdp1', 11, 'Jasa Dokter', 12500.50),
  ('d2', 'sc1', 'sdp2', 12, 'Jasa Paramedis', 4000.25),
  ('d3', 'sc1', 'tidak-ada', 12, 'Insentif Manajemen', 750),
  ('d4', 'sc1', 'sdp7', 12, 'Jasa Paramedis', 555),
  ('d5', 'sc2', 'sdp3', 13, 'Jasa Dokter', 7000),
  ('d6', 'sc3', 'sdp3', 13, 'Jasa Dokter', 7000);
)";

// The two reports print under separate keys, which lets each test also check that nothing landed
// in the other's folder.
const QString ReportKey = QStringLiteral("Billing");
const QString RemunerationRecapKey = QStringLiteral("LaporanRekapRemun");
// These answers don't depend on the outcome: the tests below get the same text when a filter can't
// be read or no printer is found. Success has to be judged by the printed report or the program's
// output.
const char *const ReportAnswer = R"({"Status":"Cetak Laporan Remunerasi!!"})";
const char *const RecapAnswer = R"({"Status":"Cetak Laporan Rekap Remunerasi!!"})";

// The two reports draw on different rows. The report lists the amounts of active closings, the
// recap sums the allocations themselves. So the 750 without an allocation appears only in the
// report, and the 200 of 1 June 2019, which no closing holds, only in the recap.
class Remuneration : public DocumentTest {
protected:
    // The lines of the report: those that begin with a date.
    static QStringList amountLines(const QString &printed)
    {
        // Day, month and year followed by a space at the start of a line; this leaves out the
        // headings and the TOTAL line.
        static const QRegularExpression dated(QStringLiteral("^\\d\\d-\\d\\d-\\d{4} "));
        return linesOf(printed).filter(dated);
    }

    // The staff amount of each line, the last figure of the line.
    static QStringList staffAmounts(const QString &printed)
    {
        // Amounts are printed without inner spaces, as in 12.500,50, so the text after a line's
        // last space is the whole figure.
        QStringList amounts;
        for (const QString &line : amountLines(printed))
            amounts << line.section(u' ', -1);
        return amounts;
    }

    // Both folders are set up even for tests that use one report, so that a report sent to the
    // wrong key would be found there.
    void SetUp() override
    {
        givenRows(QString::fromUtf8(RemunerationFixture));
        usePrinterFolder(ReportKey);
        usePrinterFolder(RemunerationRecapKey);
        DocumentTest::SetUp();
    }

    // The one report that a request printed under a key.
    QString printOne(const QByteArray &target, const char *answer, const QString &key)
    {
        const int before = int(printedTexts(key).size());
        EXPECT_EQ(request(target).toStdString(), answer);
        const QStringList printed = printedTexts(key);
        // Exactly one new report is required, even when a filter matches nothing: an empty list
        // still prints. A request expected to print nothing must therefore call request() itself,
        // as the failure tests do.
        EXPECT_EQ(printed.size(), before + 1) << program.output().toStdString();
        return printed.value(before);
    }

    // In these filters r is the room, d the department, c the closing number and p the staff
    // member.
    QString report(const QByteArray &filters)
    {
        return printOne("/printvb/remun?cetak-laporan-remunerasi=&" + filters + "&view=false", ReportAnswer, ReportKey);
    }

    // Here d is the staff member, not the department as in report(), and s chooses the kind of
    // room. The period is fixed to March 2024, with a time on the end so that its last day is
    // covered.
    QString recap(const QByteArray &status, const QByteArray &staff = "")
    {
        return printOne("/printvb/remun?cetak-laporan-rekap-remunerasi=Dewi+Lestari&a=2024-03-01&b=2024-03-31+23:59:59"
                        "&d=" + staff + "&s=" + status + "&view=false",
                        RecapAnswer, RemunerationRecapKey);
    }
};

} // namespace

// The room printed is that of the patient's visit, not the one on the allocation: the 12.500,50 is
// allocated to room 1 but its service took place in Poli Anak. The marks after the quantity are
// isparamedis, then iscito. A service without a unit price counts as 0,00.
TEST_F(Remuneration, ListsEveryAmountOfTheActiveClosingsWithItsService)
{
    const QString printed = report("r=&d=&c=&p=");
    // Without a service the closing's date and the amount's own kind come first; the
    // amounts of the cancelled registration and of the inactive closing are left out.
    const QStringList expected = {
        "31-03-2024 - - - Insentif Manajemen - - 0,00 750,00",
        "04-03-2024 RM-001 REG-001 SITI AMINAH Bangsal Melati Visite Andi Wijaya 1 - v 0,00 7.000,00",
        "05-03-2024 RM-001 REG-001 SITI AMINAH Poli Anak Konsultasi Dokter Spesialis Andi Wijaya 3 v - 30.000,00 "
        "12.500,50",
        "05-03-2024 RM-001 REG-001 SITI AMINAH Poli Anak Konsultasi Dokter Spesialis Budi Santoso 3 v - 30.000,00 "
        "4.000,25",
    };
    // The whole list is compared, so the order counts too: the amount without a service leads
    // although its date is the latest, and the others follow by service date.
    EXPECT_EQ(amountLines(printed), expected) << printed.toStdString();
    // The service shared by two staff members is listed for each and priced once in the TOTAL.
    EXPECT_TRUE(linesOf(printed).contains(QStringLiteral("TOTAL 30.000,00 24.250,75"))) << printed.toStdString();
    // The printed note explains why the columns don't add up: the lines show 30.000,00 twice,
    // 60.000,00 in all, but the total has 3 x 10.000 once. The staff amounts do add up: 750 +
    // 7.000 + 12.500,50 + 4.000,25 = 24.250,75.
    EXPECT_TRUE(printed.contains(QStringLiteral("harga layanannya dihitung sekali dalam total"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("LAPORAN REMUNERASI")));
    EXPECT_TRUE(printedTexts(RemunerationRecapKey).isEmpty());
}

TEST_F(Remuneration, EachFilterNarrowsTheListOnItsOwn)
{
    // The 750 has no service and so no room, which is why a department or room filter drops it.
    // The staff filter still finds it under id 12, though its line names nobody. The last closing
    // is inactive and gives an empty list, which is still printed.
    const struct {
        const char *filters;
        QStringList amounts;
    } cases[] = {
        {"r=3&d=&c=&p=", {"7.000,00"}},
        {"r=&d=18&c=&p=", {"12.500,50", "4.000,25"}},
        {"r=&d=&c=&p=12", {"750,00", "4.000,25"}},
        {"r=&d=&c=CL-2024-002&p=", {"7.000,00"}},
        // The "/" of a closing number, sent as it is or escaped, selects the same closing.
        {"r=&d=&c=CL/2024/03/001&p=", {"750,00", "12.500,50", "4.000,25"}},
        {"r=&d=&c=CL%2F2024%2F03%2F001&p=", {"750,00", "12.500,50", "4.000,25"}},
        {"r=&d=&c=CL/2024/03/002&p=", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.filters);
        EXPECT_EQ(staffAmounts(report(c.filters)), c.amounts);
    }
}

TEST_F(Remuneration, AFilterTheDatabaseCannotReadPrintsNothingAndSaysWhy)
{
    // The room is a word where the database needs a number. The HTTP answer stays the usual one,
    // so the cause is looked for in the program's output.
    EXPECT_EQ(request("/printvb/remun?cetak-laporan-remunerasi=&r=tiga&d=&c=&p=&view=false").toStdString(),
              ReportAnswer);
    EXPECT_TRUE(printedTexts(ReportKey).isEmpty());
    const QString output = program.output();
    EXPECT_TRUE(output.contains(QStringLiteral("cetak-laporan-remunerasi"))) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("frmLaporanRemunerasi"))) << output.toStdString();
}

// The first Andi Wijaya gets 12.500,50 + 200 = 12.700,50: the service of 2019-06-01 00:00 counts,
// the 300 of a minute earlier does not. Budi Santoso gets 4.000,25 + 555 = 4.555,25; unlike the
// report, the recap keeps the amount of the cancelled registration.
TEST_F(Remuneration, RecapsEachStaffMemberByFeeKindOverThePeriod)
{
    // Four zeros fill kinds 9 to 12; the first two columns, kinds 7 and 8, are written out in each
    // line.
    const QString zeros = QStringLiteral(" 0,00").repeated(4);
    const QString printed = recap("");
    // Two people of one name keep a line each; kinds outside 7 to 12 count in no column,
    // services up to the scheme's start and allocations of another period not at all.
    const QStringList expected = {
        "Andi Wijaya 12.700,50 0,00" + zeros,
        "Andi Wijaya 7.000,00 0,00" + zeros,
        "Budi Santoso 0,00 4.555,25" + zeros,
        "Citra Lestari 0,00 0,00" + zeros,
        "TOTAL 19.700,50 4.555,25" + zeros,
    };
    // Lines are looked up one by one, because the order of the two people called Andi Wijaya is
    // not fixed here. Only the order of Andi before Budi is checked below.
    const QStringList lines = linesOf(printed);
    for (const QString &line : expected)
        EXPECT_TRUE(lines.contains(line)) << line.toStdString() << "\n" << printed.toStdString();
    EXPECT_LT(lines.indexOf(expected[0]), lines.indexOf(expected[2]));
    EXPECT_TRUE(lines.contains(QStringLiteral("Periode : 2024-03-01 s/d 2024-03-31 23:59:59"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("Dewi Lestari")));
    EXPECT_TRUE(printedTexts(ReportKey).isEmpty());
}

TEST_F(Remuneration, TheRecapChoosesRoomsByTheExactTextTrue)
{
    // The room kind is taken from the allocation's own room. Room 1 is the executive one and holds
    // just the 12.500,50 and the 200 of the first Andi Wijaya; the rest belongs to room 2. The
    // last case leaves the rooms open and selects by staff id.
    const struct {
        const char *status;
        const char *staff;
        QStringList names;
    } cases[] = {
        {"true", "", {"Andi Wijaya 12.700,50"}},
        {"True", "", {"Andi Wijaya 7.000,00", "Budi Santoso 0,00", "Citra Lestari 0,00"}},
        {"", "12", {"Budi Santoso 0,00"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.status);
        // The first three words are the two words of a name and the kind 7 amount. The amount is
        // what tells the two people called Andi Wijaya apart.
        QStringList names;
        for (const QString &line : linesOf(recap(c.status, c.staff)))
            if (line.startsWith(QStringLiteral("Andi")) || line.startsWith(QStringLiteral("Budi"))
                || line.startsWith(QStringLiteral("Citra")))
                names << line.section(u' ', 0, 2);
        EXPECT_EQ(names, c.names);
    }
}

// The recap's key is not one the printer settings window writes: without it the recap goes
// to the workstation's current printer, the system's default (the sandbox's PDF queue).
TEST_F(Remuneration, ARecapWithoutItsPrinterKeyPrintsOnTheDefaultPrinter)
{
    SKIP_WITHOUT_CUPS_SANDBOX();
    const QString document = QStringLiteral("crLaporanRekapRemunerasi");
    // The queue may already hold jobs of this title from earlier runs or tests, so they are noted
    // now and taken away from the later list.
    const QList<int> before = CupsSandbox::jobsTitled(CupsSandbox::pdfQueue(), document);
    // The new settings hold only the Billing key. The program is not restarted after the write, so
    // the test also depends on the printer keys being read afresh for the request.
    program.writeFile(QStringLiteral("drive/Setting.ini"),
                      "[Printer]\r\nBilling=file:" + printerFolder(ReportKey).toUtf8() + "~\r\n");
    EXPECT_EQ(request("/printvb/remun?cetak-laporan-rekap-remunerasi=Dewi&a=2024-03-01&b=2024-03-31&d=&s=&view=false")
                  .toStdString(),
              RecapAnswer);

    QList<int> jobs = CupsSandbox::jobsTitled(CupsSandbox::pdfQueue(), document);
    for (int job : before)
        jobs.removeOne(job);
    // This must stop the test on failure, because the next line takes the first element of the
    // list. Exactly one job also rules out a report printed twice.
    ASSERT_EQ(jobs.size(), 1) << program.output().toStdString();
    const QString output = CupsSandbox::waitForOutput(CupsSandbox::pdfQueue(), jobs[0]);
    ASSERT_FALSE(output.isEmpty()) << "job " << jobs[0] << " never came out";
    // Citra Lestari has no amount in any column, so finding her shows that the recap's own lines
    // came out, not just its heading.
    EXPECT_TRUE(CupsSandbox::pdfText(output).contains(QStringLiteral("Citra Lestari")));
    EXPECT_TRUE(printedTexts(ReportKey).isEmpty());
}

TEST_F(Remuneration, ARecapWithoutItsPrinterKeyOrADefaultPrinterPrintsNothingAndSaysSo)
{
    // A print system that cannot be reached has no default printer.
    program.stop();
    // A process gets its environment when it starts, so the variable is set between stop and
    // start. It points CUPS at a socket path inside the program's folder where the test puts
    // nothing.
    program.setEnvironment(QStringLiteral("CUPS_SERVER"), QDir(program.root()).filePath(QStringLiteral("no-cups.sock")));
    ASSERT_TRUE(program.start()) << program.output().toStdString();
    // The restart ended the old connection, and the port is asked for again because the new
    // process need not have the same one.
    ASSERT_TRUE(client.connectTo(program.port()));
    program.writeFile(QStringLiteral("drive/Setting.ini"),
                      "[Printer]\r\nBilling=file:" + printerFolder(ReportKey).toUtf8() + "~\r\n");
    EXPECT_EQ(request("/printvb/remun?cetak-laporan-rekap-remunerasi=Dewi&a=2024-03-01&b=2024-03-31&d=&s=&view=false")
                  .toStdString(),
              RecapAnswer);
    EXPECT_TRUE(printedTexts(RemunerationRecapKey).isEmpty());
    EXPECT_TRUE(printedTexts(ReportKey).isEmpty());
    const QString cause = QStringLiteral("printer key LaporanRekapRemun: crLaporanRekapRemunerasi: no printer is set");
    // The message may be written after the HTTP answer has come back, so the output is polled for
    // it instead of being read once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return program.output().contains(cause); }, Patience::UntilHungMs))
        << program.output().toStdString();
    EXPECT_TRUE(program.output().contains(QStringLiteral("cetak-laporan-rekap-remunerasi")));
}
