// Form RL 3.15, a year's activity by payment method, filled over HTTP as the web application
// asks for it.
#include "tests/support/WorkbookTest.h"

#include <QDir>
#include <QFile>

namespace {

QByteArray requestOfYear(const char *year)
{
    return QByteArray("/printvb/rekammedis?cetak-data-kegiatan-pelayanan-rs-cara-bayar=x&tahun=") + year;
}

// Twelve methods (one pair listed twice). Of 2024: method 1 with a stay inside the year, stays
// across either year end and a visit of 2023; the twelfth method's stay; single visits of
// methods 2, 3, 7 and 11. The first profile by id has no code.
const char *const TwelveMethods = R"(
INSERT INTO profile_m (id, namalengkap, kodeexternal) VALUES (2, 'RS KEDUA', 'K2'), (1, '  RSUD WENHAVEN ', NULL);
INSERT INTO v_masterrl_3_15 SELECT n, 'Cara ' || n FROM generate_series(1, 12) n;
INSERT INTO v_masterrl_3_15 VALUES (1, 'Cara 1');
INSERT INTO v_rl_3_15_ri VALUES
  (1, 501, '2024-02-01 08:00', '2024-02-05 10:00', 4), (1, 502, '2023-12-30 08:00', '2024-01-02 10:00', 3),
  (1, 503, '2024-12-30 08:00', '2025-01-03 10:00', 4), (12, 504, '2024-06-01 08:00', '2024-06-11 09:00', 10),
  (2, 505, '2023-05-01 08:00', '2023-05-03 09:00', 2);
INSERT INTO v_rl_3_15_rj VALUES (1, 501, '2024-01-10 09:00'), (1, 506, '2024-12-31 23:00'),
  (1, 507, '2023-12-31 23:59'), (2, 508, '2024-07-01 09:00');
INSERT INTO v_rl_3_15_lab VALUES (3, 501, '2024-02-02 09:00');
INSERT INTO v_rl_3_15_rad VALUES (7, 501, '2024-02-03 09:00');
INSERT INTO v_rl_3_15_lain2 VALUES (11, 501, '2024-02-04 09:00');
)";

class PaymentMethodWorkbook : public WorkbookTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        installTemplate(QStringLiteral("3.15"));
    }
};

// The rows of methods 1 to n: from row 15, passing over rows 17 and 22.
const int MethodRows[] = {15, 16, 18, 19, 20, 21, 23, 24, 25, 26, 27, 28};

} // namespace

TEST_F(PaymentMethodWorkbook, CountsEachMethodsStaysAndVisitsOfTheYearInItsRow)
{
    givenRows(QString::fromUtf8(TwelveMethods));
    QList<ExpectedCell> expected{
        {"D7", R"("0")"}, {"D8", R"("RSUD WENHAVEN")"},
        {"E15", "1"}, {"F15", "4"}, {"G15", "2"}, {"H15", "0"}, {"I15", "0"}, {"J15", "0"},
        {"E16", "0"}, {"F16", "0"}, {"G16", "1"}, {"H18", "1"}, {"I23", "1"}, {"J27", "1"},
        {"E28", "1"}, {"F28", "10"}, {"G28", "0"},
        // The form's headings and the rows after the last method as the template has them.
        {"A17", R"("3")"}, {"B17", R"("Asuransi")"}, {"E17", "null"}, {"J17", "null"}, {"B22", R"("Gratis")"},
        {"E22", "null"}, {"E29", "null"}, {"E31", "\"=SUM(E15:E30)\""},
    };
    expectCells(fill(requestOfYear("2024"), QStringLiteral("3.15")), expected);
}

TEST_F(PaymentMethodWorkbook, TenMethodsOfAYearWithoutActivityCountZeroInTheirRowsOnly)
{
    // The methods' own numbers play no part: the counts are those of numbers 1 to 10.
    givenRows(QStringLiteral("INSERT INTO profile_m (id, namalengkap, kodeexternal) VALUES (1, 'RSUD', ' 0012 ');"
                             "INSERT INTO v_masterrl_3_15 SELECT 100 + n, 'Cara ' || n FROM generate_series(1, 10) n;"
                             "INSERT INTO v_rl_3_15_rj VALUES (1, 501, '2024-01-10 09:00');"));
    QList<ExpectedCell> expected{{"D7", R"("0012")"}, {"E17", "null"}, {"E22", "null"}, {"E27", "null"}};
    for (int i = 0; i < 10; ++i)
        for (const char *column : {"E", "F", "G", "H", "I", "J"})
            expected.append({QLatin1String(column) + QString::number(MethodRows[i]), QStringLiteral("0")});
    expectCells(fill(requestOfYear("2023"), QStringLiteral("3.15")), expected);
}

TEST_F(PaymentMethodWorkbook, AnEmptyMethodListFillsTheHeaderOnly)
{
    givenRows(QStringLiteral("INSERT INTO profile_m (id, namalengkap, kodeexternal) VALUES (1, 'RSUD', 'K1');"));
    expectCells(fill(requestOfYear("2024"), QStringLiteral("3.15")),
                {{"D7", R"("K1")"}, {"D8", R"("RSUD")"}, {"E15", "null"}, {"G16", "null"}});
}

TEST_F(PaymentMethodWorkbook, AFailureShowsOneMessageEndsTheFillAndLeavesNoWorkbook)
{
    givenRows(QStringLiteral("INSERT INTO profile_m (id, namalengkap, kodeexternal) VALUES (1, 'RSUD', 'K1');"
                             "INSERT INTO v_masterrl_3_15 SELECT n, 'Cara ' || n FROM generate_series(1, 3) n;"));
    QFile::remove(QDir(program.appDir()).filePath(QStringLiteral("Formulir RL 3.15.xlsx")));
    expectOneMessageAndNoWorkbook(requestOfYear("2024"), QStringLiteral("Formulir RL 3.15.xlsx: the template is missing"));

    // A view the database lacks fails the first method's counts, and the fill ends there.
    installTemplate(QStringLiteral("3.15"));
    givenRows(QStringLiteral("DROP TABLE v_rl_3_15_lab;"));
    expectOneMessageAndNoWorkbook(requestOfYear("2024"), QStringLiteral("v_rl_3_15_lab"));
}
