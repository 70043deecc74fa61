// The service register, requested over HTTP like the web application does.
#include "tests/support/DocumentTest.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

namespace {

// Two days of services: the period under test is 1 to 2 March 2024.
const char *const ServiceRegisterFixture = R"(
INSERT INTO pegawai_m (id, namalengkap) VALUES (5, 'Dewi Lestari'), (11, 'dr. Ratna'), (12, 'dr. Hendra'), (13, NULL);
INSERT INTO jeniskelamin_m VALUES (1, 'Laki-laki', 'L'), (2, 'Perempuan', 'P');
INSERT INTO pasien_m VALUES (1, 'RM-0001', 'AHMAD', 1), (2, 'RM-0002', 'SITI', 2), (3, 'RM-0003', 'BUDI', 1),
                            (4, 'RM-0004', 'TANPA KELOMPOK', 1);
INSERT INTO departemen_m VALUES (18, 'Rawat Jalan'), (27, 'Laboratorium');
INSERT INTO ruangan_m VALUES (31, 'Poli Dalam', 18), (34, 'Lab Klinik', 27);
INSERT INTO kelas_m VALUES (6, 'Non Kelas');
INSERT INTO kelompokpasien_m VALUES (1, 'Umum'), (2, 'BPJS');
INSERT INTO jenisproduk_m VALUES (1, 'Konsultasi'), (3, 'Laboratorium');
INSERT INTO detailjenisproduk_m VALUES (1, 'Konsul', 1), (3, 'Hematologi', 3);
INSERT INTO produk_m VALUES (501, 'Konsultasi Spesialis', 1), (505, 'Darah Lengkap', 3);
INSERT INTO pasiendaftar_t VALUES
  ('pd1', 'REG-A', 1, '2024-03-01 08:00', NULL, 31, 11, NULL, 1),
  ('pd2', 'REG-B', 2, '2024-03-02 09:00', NULL, 31, 12, NULL, 2),
  ('pd3', 'REG-C', 3, '2024-02-29 10:00', NULL, 34, NULL, NULL, 1),
  ('pd4', 'REG-D', 4, '2024-03-01 11:00', NULL, 31, NULL, NULL, NULL);
INSERT INTO antrianpasiendiperiksa_t VALUES
  ('apd1', 'pd1', 31, 6, 11, NULL), ('apd2', 'pd1', 34, NULL, NULL, NULL),
  ('apd3', 'pd2', 31, 6, 12, NULL), ('apd4', 'pd3', 34, NULL, NULL, NULL), ('apd5', 'pd4', 31, 6, 11, NULL);
INSERT INTO pelayananpasien_t VALUES
  ('pp1', 'apd1', 501, '2024-03-01 08:30', 1, 150000, NULL),
  ('pp2', 'apd2', 505, '2024-03-01 09:00', 1, 85000, 5000),
  ('pp3', 'apd2', 505, '2024-03-01 09:30', 2, 85000, NULL),
  ('pp4', 'apd2', 505, '2024-03-01 09:45', 1, 90000, NULL),
  ('pp5', 'apd3', 501, '2024-03-02 23:59:59', 1, 150000, NULL),
  ('pp6', 'apd3', 501, '2024-03-03 00:00:00', 1, 150000, NULL),
  ('pp7', 'apd4', 505, '2024-02-29 23:59:59', 1, 85000, NULL),
  ('pp8', 'apd5', 501, '2024-03-01 12:00', 1, 150000, NULL);
)";

// The values go into the target as they stand, so a caller writes them already encoded for a
// query: a blank in a time is a "+", as in 2024-03-02+10:00:00.
QByteArray registerTarget(const QString &values)
{
    return "/printvb/laporanPelayanan?cetak-BukuRegisterPelayanan=1&" + values.toUtf8();
}

// Only blanks and tabs are merged. Line breaks stay, so an expected text with single blanks
// matches only what the document prints on one line.
QString serviceRegisterOneSpaced(QString text)
{
    return text.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
}

class ServiceRegister : public DocumentTest {
protected:
    // These rows are the base of each test here. A test that needs more calls givenRows again in
    // its body, with ids that follow on from the ones above, such as pd5 after pd4.
    void SetUp() override
    {
        givenRows(QString::fromUtf8(ServiceRegisterFixture));
        usePrinterFolder(QStringLiteral("RegisterPelayanan"));
        DocumentTest::SetUp();
    }

    // The one register printed for these filter values (room, department, payer group,
    // doctor), as text with every run of blanks made one.
    QString printRegister(const QString &filters, const QString &pegawai = QStringLiteral("5"))
    {
        // The period's end carries a time of day on purpose: the first test expects the whole last
        // day all the same. Both texts go into one arg() call, which fills %1 and %2 in a single
        // pass, so a percent sign within the filters is not taken for a place to fill.
        const QByteArray answer = request(registerTarget(
            QStringLiteral("tglAwal=2024-03-01&tglAkhir=2024-03-02+10:00:00&%1&idPegawai=%2&view=false").arg(filters, pegawai)));
        // This answer also comes when nothing is printed, so it proves only that the key was
        // recognised; the count of documents below proves the printing.
        EXPECT_EQ(answer.toStdString(), R"({"Status":"Cetak Buku Register Pelayanan!!"})");
        const QStringList printed = printedTexts(QStringLiteral("RegisterPelayanan"));
        // The folder keeps the documents of earlier calls in the same test, so each call must add
        // exactly one. Without this check a call that printed nothing would hand back the document
        // of the case before it.
        EXPECT_EQ(printed.size(), printedBefore_ + 1) << program.output().toStdString();
        // Takes the real count and not the expected one, so a case that printed too few or too
        // many does not make the cases after it fail as well.
        printedBefore_ = printed.size();
        // EXPECT_EQ does not end the function, so the list can be empty here, and last() must not
        // be called on an empty list. The empty text then fails the caller's checks for texts that
        // must be there.
        return printed.isEmpty() ? QString() : serviceRegisterOneSpaced(printed.last());
    }

private:
    // GoogleTest builds a new fixture object for each test, so the count starts at 0 every time.
    qsizetype printedBefore_ = 0;
};

} // namespace

TEST_F(ServiceRegister, PrintsTheLinesOfThePeriodAddedUpWithItsTexts)
{
    // Four empty filters let every room, department, payer group and doctor through; the staff id
    // stays at the default 5.
    const QString text = printRegister(QStringLiteral("r=&d=&k=&dr="));

    EXPECT_TRUE(text.contains(QStringLiteral("BUKU REGISTER PELAYANAN PASIEN")));
    EXPECT_TRUE(text.contains(QStringLiteral("01/03/2024 00:00:00 s/d 02/03/2024 23:59:59"))) << text.toStdString();
    // The staff row holds "Dewi Lestari"; the register prints the name in capitals.
    EXPECT_TRUE(text.contains(QStringLiteral("DEWI LESTARI")));
    // One product at one price in one room adds up: 1 + 2 lines of 85.000 (one with 5.000 off).
    EXPECT_TRUE(text.contains(QStringLiteral("Darah Lengkap 3 85.000,00 5.000,00 250.000,00"))) << text.toStdString();
    // Same product, room and registration as the line above, but a different price, so pp4 keeps a
    // line of its own and is not added to the other three.
    EXPECT_TRUE(text.contains(QStringLiteral("Darah Lengkap 1 90.000,00 0,00 90.000,00")));
    EXPECT_TRUE(text.contains(QStringLiteral("AHMAD ( L )")));
    // 23:59:59 on the last day is in; midnight after it and the day before the period are not.
    EXPECT_EQ(text.count(QStringLiteral("SITI ( P )")), 1);
    // BUDI's one service, pp7, lies a single second before the period starts.
    EXPECT_FALSE(text.contains(QStringLiteral("BUDI")));
    // Without a payer group a registration is not in the register.
    EXPECT_FALSE(text.contains(QStringLiteral("TANPA KELOMPOK")));
    // Adds up pp1 150.000, pp2 85.000 - 5.000, pp3 2 × 85.000, pp4 90.000 and pp5 150.000: 640.000
    // for 1 + 1 + 2 + 1 + 1 = 6. It guards the period's end too: with pp6 let in it would read 7
    // and 790.000.
    EXPECT_TRUE(text.contains(QStringLiteral("TOTAL 6 5.000,00 640.000,00"))) << text.toStdString();
}

TEST_F(ServiceRegister, PrintsThePricesCentsSoItsLinesAddUpToItsTotal)
{
    // All three registrations belong to AHMAD and differ in their doctor, so the doctor filter
    // alone picks the rows of one case and gives each its own total.
    givenRows(QStringLiteral(R"(
INSERT INTO pegawai_m (id, namalengkap) VALUES (14, 'dr. Sen'), (15, 'dr. Miliar'), (16, 'dr. Ribu');
INSERT INTO pasiendaftar_t VALUES
  ('pd5', 'REG-E', 1, '2024-03-01 13:00', NULL, 31, 14, NULL, 1),
  ('pd6', 'REG-F', 1, '2024-03-01 15:00', NULL, 31, 15, NULL, 1),
  ('pd7', 'REG-G', 1, '2024-03-01 16:00', NULL, 31, 16, NULL, 1);
INSERT INTO antrianpasiendiperiksa_t VALUES ('apd6', 'pd5', 31, 6, 14, NULL), ('apd7', 'pd6', 31, 6, 15, NULL),
  ('apd8', 'pd7', 31, 6, 16, NULL);
INSERT INTO pelayananpasien_t VALUES
  ('pp9', 'apd6', 501, '2024-03-01 13:30', 1, 175000.50, NULL),
  ('pp10', 'apd6', 505, '2024-03-01 14:00', 3, 175000.50, 0.25),
  ('pp11', 'apd7', 505, '2024-03-01 15:30', 4, 2250000000, NULL),
  ('pp12', 'apd7', 501, '2024-03-01 15:45', 1, 9876543210.50, NULL),
  ('pp13', 'apd8', 505, '2024-03-01 16:30', 600, 1000, NULL),
  ('pp14', 'apd8', 501, '2024-03-01 16:45', 400, 1000, NULL);
)"));
    const struct {
        const char *doctor;
        QStringList lines;
    } cases[] = {
        // Rounded to whole rupiahs the lines would read 175.001 and 525.001 over a total of 700.001.
        {"14",
         {"Konsultasi Spesialis 1 175.000,50 0,00 175.000,50", "Darah Lengkap 3 175.000,50 0,75 525.000,75",
          "TOTAL 4 0,75 700.001,25"}},
        // Amounts of billions keep their cents, to the last one.
        {"15",
         {"Darah Lengkap 4 2.250.000.000,00 0,00 9.000.000.000,00",
          "Konsultasi Spesialis 1 9.876.543.210,50 0,00 9.876.543.210,50", "TOTAL 5 0,00 18.876.543.210,50"}},
        // A month's count of thousands stands whole on its line.
        {"16", {"Darah Lengkap 600 1.000,00 0,00 600.000,00", "TOTAL 1.000 0,00 1.000.000,00"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.doctor);
        // The filters end in "dr=", so the doctor's id is simply put behind them.
        const QString text = printRegister(QStringLiteral("r=&d=&k=&dr=") + QLatin1String(c.doctor));
        for (const QString &line : c.lines)
            EXPECT_TRUE(text.contains(line)) << line.toStdString() << "\n" << text.toStdString();
    }
}

TEST_F(ServiceRegister, PrintsTheNameOfAPatientWhoseSexHasNoShortText)
{
    // The new patient points to a sex whose short text is NULL. In SQL a text joined to NULL with
    // || becomes NULL as a whole, so a plain join would lose the name along with the missing
    // letter.
    givenRows(QStringLiteral(R"(
INSERT INTO jeniskelamin_m VALUES (3, 'Tidak Diketahui', NULL);
INSERT INTO pasien_m VALUES (5, 'RM-0005', 'TANPA SINGKATAN', 3);
INSERT INTO pasiendaftar_t VALUES ('pd5', 'REG-E', 5, '2024-03-01 13:00', NULL, 31, 11, NULL, 1);
INSERT INTO antrianpasiendiperiksa_t VALUES ('apd6', 'pd5', 31, 6, 11, NULL);
INSERT INTO pelayananpasien_t VALUES ('pp9', 'apd6', 501, '2024-03-01 13:30', 1, 150000, NULL);
)"));
    const QString text = printRegister(QStringLiteral("r=&d=&k=&dr="));

    EXPECT_TRUE(text.contains(QStringLiteral("TANPA SINGKATAN"))) << text.toStdString();
    // The bracket must go together with the letter: no empty "( )" may follow the name.
    EXPECT_FALSE(text.contains(QStringLiteral("TANPA SINGKATAN (")));
    // The other patients still have their letter, so the missing one changes only its own line.
    EXPECT_TRUE(text.contains(QStringLiteral("AHMAD ( L )")));
}

TEST_F(ServiceRegister, NarrowsToEachFilterOnlyWhenItHasAValue)
{
    // Four rows set one filter each and the last sets all of them. Room 34 finds AHMAD through
    // apd2 although his registration pd1 names room 31, so the filter looks at the room of the
    // service. Department 18 holds room 31, where both patients were served.
    const struct {
        const char *filters;
        bool ahmad, siti;
    } cases[] = {
        {"r=34&d=&k=&dr=", true, false},
        {"r=&d=18&k=&dr=", true, true},
        {"r=&d=&k=2&dr=", false, true},
        {"r=&d=&k=&dr=12", false, true},
        {"r=31&d=18&k=1&dr=11", true, false},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.filters);
        const QString text = printRegister(QString::fromLatin1(row.filters));
        EXPECT_EQ(text.contains(QStringLiteral("AHMAD")), row.ahmad);
        EXPECT_EQ(text.contains(QStringLiteral("SITI")), row.siti);
    }
}

TEST_F(ServiceRegister, PrintsADashForAPrinterWithoutAName)
{
    // Three ways to have no name: staff row 13 holds NULL, id 999 has no row, and the last id is
    // empty.
    for (const char *pegawai : {"13", "999", ""}) {
        SCOPED_TRACE(pegawai);
        const QString text = printRegister(QStringLiteral("r=&d=&k=&dr="), QString::fromLatin1(pegawai));
        EXPECT_TRUE(text.contains(QStringLiteral("Dicetak oleh : -"))) << text.toStdString();
    }
}

TEST_F(ServiceRegister, ShowsAPreviewForAnyViewButFalse)
{
    // The comparison with "false" is exact in its case, so "False" and "FALSE" preview like any
    // other value, and so does an empty one.
    for (const char *view : {"False", "FALSE", "", "true"}) {
        SCOPED_TRACE(view);
        request(registerTarget(QStringLiteral("tglAwal=2024-03-01&tglAkhir=2024-03-02&r=&d=&k=&dr=&p=5&view=")
                               + QString::fromLatin1(view)));
    }
    const QStringList previews = previewTexts();
    // Stops the test here if a preview is missing, since first() below needs a list that is not
    // empty.
    ASSERT_EQ(previews.size(), 4);
    // The end date comes without a time here, and the total still includes pp5 of 23:59:59, so the
    // last day counts in full as in the print.
    EXPECT_TRUE(serviceRegisterOneSpaced(previews.first()).contains(QStringLiteral("TOTAL 6 5.000,00 640.000,00")));
    EXPECT_TRUE(printedTexts(QStringLiteral("RegisterPelayanan")).isEmpty());
}

TEST_F(ServiceRegister, PrintsNothingWithoutAPrinterOrAPeriodButStillAnswers)
{
    // An empty name stands for a printer that has not been set up; it holds for all the cases
    // below.
    setPrinterName(QStringLiteral("RegisterPelayanan"), QString());
    // The second case has a word where the start date belongs. The third leaves view out
    // altogether and must open no preview, whereas an empty view does open one.
    const struct {
        const char *values;
    } cases[] = {
        {"tglAwal=2024-03-01&tglAkhir=2024-03-02&r=&d=&k=&dr=&p=5&view=false"},
        {"tglAwal=kemarin&tglAkhir=2024-03-02&r=&d=&k=&dr=&p=5&view=false"},
        {"tglAwal=2024-03-01&tglAkhir=2024-03-02&r=&d=&k=&dr=&p=5"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.values);
        EXPECT_EQ(request(registerTarget(QString::fromLatin1(row.values))).toStdString(),
                  R"({"Status":"Cetak Buku Register Pelayanan!!"})");
    }
    EXPECT_TRUE(printedTexts(QStringLiteral("RegisterPelayanan")).isEmpty());
    EXPECT_TRUE(previewTexts().isEmpty());
    // The answer does not tell that nothing was printed, so the program's output must name the
    // printer key and the report concerned.
    const QString output = program.output();
    EXPECT_TRUE(output.contains(QStringLiteral("printer key RegisterPelayanan: crBukuRegisterPelayananPasien")))
        << output.toStdString();
}

// The hospital's own copy in the drive root's reports, edited so that the room's column stands
// over the patient's name: the document fails, its line naming the copy and both columns.
TEST_F(ServiceRegister, AHospitalsCopyWhoseColumnsOverlapFailsNamingTheFileAndBothColumns)
{
    // Starts from the built-in definition and changes only what the overlap needs, so the copy
    // follows later changes to the report's other columns.
    QFile builtIn(QStringLiteral(TOLVANE_SOURCE_DIR "/reports/crBukuRegisterPelayananPasien.json"));
    ASSERT_TRUE(builtIn.open(QIODevice::ReadOnly));
    QJsonObject definition = QJsonDocument::fromJson(builtIn.readAll()).object();
    QJsonArray columns = definition.value("columns").toArray();
    for (int i = 0; i < columns.size(); ++i) {
        QJsonObject column = columns[i].toObject();
        if (column.value("name") == "ruanganTindakan") {
            column.remove("gap");
            column.insert("x", 60);
        }
        // The room over the names leaves the name column less than its minimum: the overlap
        // is what this copy is to show.
        column.remove("minWidth");
        // toObject() gave a copy, so the edited column has to be put back into the array, and the
        // array into the definition after the loop. Without either step the written file would
        // hold the unchanged layout.
        columns[i] = column;
    }
    definition.insert("columns", columns);
    program.writeFile(QStringLiteral("drive/reports/crBukuRegisterPelayananPasien.json"), QJsonDocument(definition).toJson());

    request(registerTarget(QStringLiteral("tglAwal=2024-03-01&tglAkhir=2024-03-02&r=&d=&k=&dr=&p=5&view=false")));
    // Reads the log anew on each call, which lets the wait below see lines that are written
    // meanwhile.
    const auto failed = [&] { return program.logLines().filter(QStringLiteral(", FAILED, ")); };
    // The failure may be logged after the request has been answered, so the test waits for it, up
    // to 30 seconds, and shows the whole log if it never comes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !failed().isEmpty(); }, 30000)) << program.logLines().join(u'\n').toStdString();
    const QString line = failed().first();
    // The path under the drive root shows that the hospital's copy was used and not the built-in
    // report of the same file name.
    EXPECT_TRUE(line.contains(program.driveRoot() + QStringLiteral("/reports/crBukuRegisterPelayananPasien.json"))) << line.toStdString();
    EXPECT_TRUE(line.contains(QStringLiteral("the texts of columns \"namapasienjk\" and \"ruanganTindakan\" overlap")))
        << line.toStdString();
    EXPECT_TRUE(printedTexts(QStringLiteral("RegisterPelayanan")).isEmpty());
}

TEST_F(ServiceRegister, AnswersTheEndpointsOtherKeys)
{
    // A key counts by its presence, with no value behind it. Without any key the answer is empty
    // and not an error status.
    EXPECT_EQ(request("/printvb/laporanPelayanan?cetak-rekapRadiologi").toStdString(),
              R"({"Status":"Cetak Laporan Rekap Pemeriksaan"})");
    EXPECT_EQ(request("/printvb/laporanPelayanan?cek-konek").toStdString(), R"({"Status":"Error"})");
    EXPECT_EQ(request("/printvb/laporanPelayanan?").toStdString(), "");
}
