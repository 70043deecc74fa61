// The discharged-patient payment list of a run the web application prepared, asked for
// over HTTP and read back from the printed PDF line by line.
#include "tests/support/DocumentTest.h"

#include <QRegularExpression>

namespace {

// Run "lap-1" with three rows, run "lap-2" with one that must not show.
const char *const DischargedPatientListFixture = R"(
INSERT INTO pegawai_m (id, namalengkap) VALUES (5, 'Dewi Lestari'), (6, NULL);
INSERT INTO kelompokpasien_m VALUES (1, 'Umum'), (2, NULL), (3, 'bpjs Mandiri');
INSERT INTO templaporanpasienpulang_t VALUES
  ('lap-1', '2024-03-01 08:00', '2024-03-04 10:00', '0301R0010324V000002', '2403010001', 'Ahmad Fauzi', 'Ruang Melati',
   'BPJS', 'Kelas I', 'B-0001', 150000, 2500000.50, 1000000, 0, 2500000.50, 0, 0, 'BPJS Kesehatan', 'RI'),
  ('lap-1', '2024-03-02 09:00', '2024-03-02 11:00', '0301R0010324V000009', '2403020002', 'Siti Aminah', 'Poli Dalam',
   'Umum', NULL, 'B-0002', 45000.25, 200000, 0, 10000, 0, 190000.25, 5000, NULL, 'RJ'),
  ('lap-1', '2024-03-03 09:00', '2024-03-05 11:00', '0301R0010324V000005', '2403030003', 'Budi Santoso', 'Ruang ICU',
   'Umum', 'Kelas II', 'B-0003', 0, 1000000, 500000, 0, 0, 500000, 0, NULL, 'RI'),
  ('lap-2', '2024-03-03 09:00', '2024-03-05 11:00', '0301R0010324V000099', '2403039999', 'Orang Lain', 'Ruang ICU',
   'Umum', NULL, 'B-0099', 0, 777000, 0, 0, 0, 777000, 0, NULL, 'RI');
)";

QString dischargedPatientListOneSpaced(QString text)
{
    return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")).trimmed();
}

class DischargedPatientList : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(QString::fromUtf8(DischargedPatientListFixture));
        usePrinterFolder(QStringLiteral("LaporanPasienPulang"));
        DocumentTest::SetUp();
    }

    // The lines of the list one request printed; none when nothing was printed.
    QStringList print(const QString &query)
    {
        const qsizetype before = printedTexts(QStringLiteral("LaporanPasienPulang")).size();
        EXPECT_EQ(request("/printvb/kasir?cetak-LaporanPasienPulang=" + query.toUtf8()).toStdString(),
                  R"({"Status":"Cetak Laporan Pasien Pulang"})");
        const QStringList printed = printedTexts(QStringLiteral("LaporanPasienPulang"));
        QStringList lines;
        if (printed.size() > before) {
            for (const QString &line : printed.value(before).split(u'\n'))
                lines << dischargedPatientListOneSpaced(line);
        }
        return lines;
    }

    static QStringList containing(const QStringList &lines, const QString &part)
    {
        QStringList found;
        for (const QString &line : lines) {
            if (line.contains(part))
                found << line;
        }
        return found;
    }
};

} // namespace

TEST_F(DischargedPatientList, PrintsTheRowsOfOneRunByDescendingEligibilityNumber)
{
    // Department, room and company values label nothing and filter nothing.
    const QStringList lines = print(QStringLiteral("false&a=2024-03-01&b=2024-03-31+23:59&c=lap-1&d=x&e=7&f=&g=5&h=abc"));
    // The page's text as one run: a row's fields may sit on two lines of pdftotext's layout.
    const QString text = lines.join(u' ').simplified();
    // Each row's registration and discharge dates, its eligibility and registration numbers,
    // and its patient and guarantor stand one above the other: the discharge date, the
    // registration number and the guarantor come after the row's first line.
    const char *const rows[] = {
        "02/03/2024 0301R0010324V000009 Siti Aminah Poli Dalam Umum B-0002 45.000,25 200.000,00 "
        "0,00 10.000,00 0,00 190.000,25 5.000,00 RJ 02/03/2024 2403020002",
        "03/03/2024 0301R0010324V000005 Budi Santoso Ruang ICU Umum Kelas II B-0003 0,00 1.000.000,00 500.000,00 "
        "0,00 0,00 500.000,00 0,00 RI 05/03/2024 2403030003",
        "01/03/2024 0301R0010324V000002 Ahmad Fauzi Ruang Melati BPJS Kelas I B-0001 150.000,00 "
        "2.500.000,50 1.000.000,00 0,00 2.500.000,50 0,00 0,00 RI 04/03/2024 2403010001 BPJS Kesehatan",
    };
    qsizetype previous = -1;
    for (const char *row : rows) {
        SCOPED_TRACE(row);
        const qsizetype at = text.indexOf(QLatin1String(row));
        EXPECT_GT(at, previous) << text.toStdString();
        previous = at;
    }
    EXPECT_TRUE(containing(lines, QStringLiteral("Orang Lain")).isEmpty());
    EXPECT_EQ(containing(lines, QStringLiteral("TOTAL")),
              QStringList(QStringLiteral("TOTAL 195.000,25 3.700.000,50 1.500.000,00 10.000,00 2.500.000,50 "
                                         "690.000,25 5.000,00")));
    EXPECT_TRUE(lines.contains(QStringLiteral("01/03/2024 00:00 s/d 31/03/2024 23:59"))) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("SEMUA TIPE PASIEN")));
    EXPECT_EQ(containing(lines, QStringLiteral("Dicetak oleh")).value(0).section(QStringLiteral(" Tanggal"), 0, 0)
                  .toStdString(),
              "Dicetak oleh : DEWI LESTARI");
}

TEST_F(DischargedPatientList, HeadsTheListWithThePatientTypeAndThePrintingEmployee)
{
    const struct {
        const char *group, *employee, *heading, *printedBy;
    } cases[] = {
        {"", "5", "SEMUA TIPE PASIEN", "DEWI LESTARI"},
        {"1", "6", "TIPE PASIEN UMUM", "-"},
        {"2", "99", "TIPE PASIEN SEMUA", "-"},
        {"3", "", "TIPE PASIEN BPJS MANDIRI", "-"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.group);
        const QStringList lines = print(QStringLiteral("false&a=2024-03-01&b=2024-03-31&c=lap-2&d=&e=&f=%1&g=%2&h=")
                                            .arg(QLatin1String(c.group), QLatin1String(c.employee)));
        EXPECT_TRUE(lines.contains(QLatin1String(c.heading))) << lines.join(u'\n').toStdString();
        EXPECT_EQ(containing(lines, QStringLiteral("Dicetak oleh")).value(0).section(QStringLiteral(" Tanggal"), 0, 0),
                  QStringLiteral("Dicetak oleh : ") + QLatin1String(c.printedBy));
        EXPECT_EQ(containing(lines, QStringLiteral("0301R0010324V0000")).size(), 1);
    }
}

TEST_F(DischargedPatientList, PrintsNothingForAPatientGroupThatDoesNotExist)
{
    EXPECT_TRUE(print(QStringLiteral("false&a=2024-03-01&b=2024-03-31&c=lap-1&d=&e=&f=9&g=5&h=")).isEmpty());
}
