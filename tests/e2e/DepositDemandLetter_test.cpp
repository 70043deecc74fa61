// The deposit demand letter, asked for over HTTP as the cashier's page asks and read back
// from the printed PDF.
#include "tests/support/DocumentTest.h"

#include <QDate>

namespace {

// Three registrations, one for each path through the letter: r1 is complete, r2 belongs to a
// patient with neither number nor name, and r3 has no registration time. The names and the number
// are stored in small letters while the first test expects capitals, so the fixture also shows
// that the letter changes their case.
const char *const DepositDemandLetterFixture = R"(
INSERT INTO pasien_m (id, nocm, namapasien) VALUES (1, 'rm-0001', 'siti aminah'), (2, NULL, NULL);
INSERT INTO ruangan_m (id, namaruangan) VALUES (35, 'Ruang Melati');
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi, objectruanganlastfk) VALUES
  ('r1', '2207050001', 1, '2022-07-05 21:10', 35),
  ('r2', '2207060002', 2, '2022-07-06 08:00', 35),
  ('r3', '2207070003', 1, NULL, 35);
)";

// Both tables are indexed by QDate values less one. QDate counts Monday as 1, so "Senin" has to
// stay first and the order of the entries must not change.
const char *const Days[] = {"Senin", "Selasa", "Rabu", "Kamis", "Jumat", "Sabtu", "Minggu"};
const char *const Months[] = {"Januari", "Februari", "Maret", "April", "Mei", "Juni",
                              "Juli", "Agustus", "September", "Oktober", "November", "Desember"};

// Builds the date as the foot of the letter writes it, with no comma after the day: 5 July 2022
// would give "Selasa 05 Juli 2022", whereas the admission date reads "Selasa, 05 Juli 2022".
QString depositDemandLetterToday()
{
    const QDate date = QDate::currentDate();
    return QStringLiteral("%1 %2 %3 %4")
        .arg(QLatin1String(Days[date.dayOfWeek() - 1]), date.toString(QStringLiteral("dd")),
             QLatin1String(Months[date.month() - 1]), date.toString(QStringLiteral("yyyy")));
}

class DepositDemandLetter : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(QString::fromUtf8(DepositDemandLetterFixture));
        usePrinterFolder(QStringLiteral("LaporanPasienPulang"));
        // This place stands before the date at the foot of the letter; the tests look for
        // "Wenhaven, " there.
        setAppSetting(QStringLiteral("RumahSakit"), QStringLiteral("Tempat"), QStringLiteral("Wenhaven"));
        DocumentTest::SetUp();
    }

    // The letter one request printed, its blanks made one; empty when none was printed.
    QString print(const QString &values)
    {
        // The count taken before the request is the index of the letter it adds: with two letters
        // already there, the new one is at index 2. Taken after the request, it would point past
        // the new letter.
        const qsizetype before = printedTexts(QStringLiteral("LaporanPasienPulang")).size();
        // The answer is the same whether or not a letter comes out, so only the printer folder
        // tells the two apart.
        EXPECT_EQ(request("/printvb/kasir?cetak-suratTagihanDeposit=1&" + values.toUtf8()).toStdString(),
                  R"({"Status":"Cetak Laporan","by":"ul@norwik"})");
        // value() gives an empty string when the index is out of range, which is how a request
        // that printed nothing is reported.
        return printedTexts(QStringLiteral("LaporanPasienPulang")).value(before).simplified();
    }
};

} // namespace

TEST_F(DepositDemandLetter, StatesTheShortfallInFiguresAndWords)
{
    // Each text is a fragment that must occur somewhere in the letter. Amounts go in with a
    // decimal point and come out in Indonesian form: 1500000.50 less 250000 is 1.250.000,50, and
    // the words must spell the same figure.
    const struct {
        const char *values;
        QStringList texts;
    } cases[] = {
        {"no=2207050001&total=1500000.50&deposit=250000&view=false",
         {"Keluarga Pasien SITI AMINAH", "Nama Pasien : SITI AMINAH", "No. Rekam Medis : RM-0001",
          "Ruangan : RUANG MELATI", "Tanggal Masuk : Selasa, 05 Juli 2022", "Total Biaya Perawatan : Rp. 1.500.000,50",
          "Deposit Diterima : Rp. 250.000,00", "Kekurangan Deposit : Rp. 1.250.000,50",
          "Terbilang : SATU JUTA DUA RATUS LIMA PULUH RIBU KOMA LIMA PULUH RUPIAH"}},
        // A deposit at or above the total leaves nothing to pay.
        {"no=2207050001&total=100000&deposit=250000&view=false",
         {"Kekurangan Deposit : Rp. 0,00", "Terbilang : NOL RUPIAH"}},
        {"no=2207050001&total=250000&deposit=250000.00&view=false",
         {"Kekurangan Deposit : Rp. 0,00", "Terbilang : NOL RUPIAH"}},
        // A patient without a number or name shows a dash.
        {"no=2207060002&total=10&deposit=0&view=false",
         {"Nama Pasien : - No. Rekam Medis : -", "Tanggal Masuk : Rabu, 06 Juli 2022", "Rp. 10,00"}},
        // A registration that does not exist still gives the letter, without a date.
        {"no=9999&total=10&deposit=0&view=false",
         {"Nama Pasien : - No. Rekam Medis : - Ruangan : - Tanggal Masuk : memiliki", "Wenhaven, Kasir,"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.values);
        const QString letter = print(QLatin1String(c.values));
        for (const QString &part : c.texts)
            EXPECT_TRUE(letter.contains(part)) << "missing: " << part.toStdString() << "\nin: " << letter.toStdString();
    }
    // Checked apart from the table because the expected text changes with the day of the run.
    EXPECT_TRUE(print(QStringLiteral("no=2207050001&total=1&deposit=0&view=false"))
                    .contains(QStringLiteral("Wenhaven, ") + depositDemandLetterToday() + QStringLiteral(" Kasir,")));
}

TEST_F(DepositDemandLetter, PrintsNothingForAnAmountThatIsNoNumberOrARegistrationWithoutTime)
{
    // An empty total, a deposit of letters, and r3, whose time is NULL. The last differs from the
    // unknown registration 9999 above, which does get a letter.
    for (const char *values : {"no=2207050001&total=&deposit=0&view=false", "no=2207050001&total=1&deposit=abc&view=false",
                               "no=2207070003&total=1&deposit=0&view=false"}) {
        SCOPED_TRACE(values);
        EXPECT_TRUE(print(QLatin1String(values)).isEmpty());
    }
}
