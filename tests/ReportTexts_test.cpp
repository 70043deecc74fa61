/*
 * Compares the texts that reports print with literal strings, mostly in tables whose rows a
 * SCOPED_TRACE names when one fails. The program folder, the regional format and the database
 * connection are reached through static calls, so a test that depends on one sets it before
 * calling ReportTexts. The pinned format and the open connection are undone at the end of the
 * tests that use them. Where a message to the operator would be wrong, a ScriptedOperator records
 * messages and the test expects none.
 */
#include "printing/compose/ReportTexts.h"

#include "data/Koneksi.h"
#include "data/ProgramPaths.h"
#include "data/Settings.h"
#include "printing/engine/FieldSource.h"
#include "printing/engine/RegionalFormat.h"
#include "tests/support/ScriptedOperator.h"
#include "tests/support/TestDatabase.h"
#include "text/Failure.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The parse result is dereferenced without a check, so the text must be a valid decimal, written
// with a point as in "1234567.5".
DecimalAmount amountOf(const char *text)
{
    return *DecimalAmount::fromText(QString::fromLatin1(text));
}

} // namespace

TEST(ReportTexts, ThePlaceAndDateLineBeginsWithThePlaceNameWhenOneIsSet)
{
    QTemporaryDir programFolder;
    ProgramPaths::setAppDir(programFolder.path());
    // Runs before this test writes any place, while the rows with "" below cover a place that is
    // written but empty. Both leave the date alone, without a leading ", ".
    EXPECT_EQ(ReportTexts::PlaceAndDate(QStringLiteral("05 Jul 2022")), QStringLiteral("05 Jul 2022"));

    // The deposit demand letter of an unknown registration has no date: the place and ", " stand alone.
    const struct {
        const char *place;
        const char *date;
        const char *line;
    } cases[] = {
        {"Wenhaven", "05 Jul 2022", "Wenhaven, 05 Jul 2022"},
        {"Wenhaven", "", "Wenhaven, "},
        {"", "05 Jul 2022", "05 Jul 2022"},
        {"", "Selasa 05 Juli 2022", "Selasa 05 Juli 2022"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.place) + " / " + c.date);
        // Rewritten for every row: the third row expects no "Wenhaven", so the call has to see the
        // current setting and not the one an earlier row left.
        WriteAppSetting(QStringLiteral("Setting.ini"), QStringLiteral("RumahSakit"), QStringLiteral("Tempat"),
                        QString::fromUtf8(c.place));
        EXPECT_EQ(ReportTexts::PlaceAndDate(QString::fromUtf8(c.date)).toStdString(), c.line);
    }
}

TEST(ReportTexts, RupiahGroupsThousandsAndRoundsToTwoDecimals)
{
    // Pinned so that the point groups thousands and the comma starts the decimals whatever the
    // machine's own locale is. Half a cent rounds up: 0.005 gives 0,01, and 999.995 carries into a
    // new group as 1.000,00.
    RegionalFormat::pin(QLocale(QLocale::Indonesian, QLocale::Indonesia));
    const struct {
        const char *amount;
        const char *text;
    } cases[] = {
        {"1234567.5", "Rp. 1.234.567,50"},
        {"-10000", "Rp. -10.000,00"},
        {"0.005", "Rp. 0,01"},
        {"999.995", "Rp. 1.000,00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(ReportTexts::Rupiah(amountOf(c.amount)).toStdString(), c.text);
    }
    // The pin would otherwise stay in force for later tests of the same process. EXPECT_EQ does
    // not leave the function, so a wrong row still gets here.
    RegionalFormat::unpin();
}

TEST(ReportTexts, ReceiptWordsReadTheDecimalsAsCentsOneBlankApartAndANegativeAmountAsNone)
{
    // The decimals are rounded to two places and then read as one number: 25000.5 has 50 cents,
    // LIMA PULUH, but 10.05 has 5, LIMA. 1.995 rounds to 2.00 first and so loses its KOMA part.
    const struct {
        const char *amount;
        const char *words;
    } cases[] = {
        {"150000", "SERATUS LIMA PULUH RIBU RUPIAH"},
        {"25000.5", "DUA PULUH LIMA RIBU KOMA LIMA PULUH RUPIAH"},
        {"10.05", "SEPULUH KOMA LIMA RUPIAH"},
        {"1.995", "DUA RUPIAH"},
        {"0.5", "NOL KOMA LIMA PULUH RUPIAH"},
        {"0", "NOL RUPIAH"},
        {"-10000", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.amount);
        ScriptedOperator op;
        EXPECT_EQ(ReportTexts::RupiahInWords(amountOf(c.amount)).toStdString(), c.words);
        // The operator is new for each row, so a message here belongs to this amount. The negative
        // amount must give its empty text silently too.
        EXPECT_TRUE(op.messages.isEmpty());
    }
}

TEST(ReportTexts, ProofWordsFrameTheWordsOfATotalInAnyFormWithoutAMessage)
{
    // The total may be text or a double. Unlike RupiahInWords, the expected words have two blanks
    // before KOMA and RUPIAH, and a negative total is read with MINUS. 1e15 has 16 digits, one
    // over the limit, so the limit's text stands inside the frame.
    const struct {
        QVariant total;
        const char *words;
    } cases[] = {
        {QStringLiteral("120000.00"), "# SERATUS DUA PULUH RIBU  RUPIAH #"},
        {QStringLiteral("-25000"), "# MINUS DUA PULUH LIMA RIBU  RUPIAH #"},
        {1.5e6, "# SATU JUTA LIMA RATUS RIBU  RUPIAH #"},
        {1e15, "# (maksimal 15 digit) #"},
        // The figures print 150.000,50 and 1,05: the words say the same cents.
        {QStringLiteral("150000.5"), "# SERATUS LIMA PULUH RIBU  KOMA LIMA PULUH  RUPIAH #"},
        {QStringLiteral("1.05"), "# SATU  KOMA LIMA  RUPIAH #"},
        {QStringLiteral("2.999"), "# TIGA  RUPIAH #"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.total.toString().toStdString());
        ScriptedOperator op;
        EXPECT_EQ(ReportTexts::FramedWordsOfValue(row.total).toStdString(), row.words);
        EXPECT_TRUE(op.messages.isEmpty());
    }
}

TEST(ReportTexts, APeriodBetweenTwoMomentsShowsThemAsTheRequestGaveThem)
{
    const QString minutes = QStringLiteral("dd-MM-yyyy HH:mm");
    // The format cuts the seconds off without rounding, so 07:30:59 prints as 07:30, and a date
    // without a time counts as midnight.
    EXPECT_EQ(ReportTexts::PeriodBetween(QStringLiteral("2024-03-01 07:30:59"), QStringLiteral("2024-03-31"), minutes)
                  .toStdString(),
              "01-03-2024 07:30  s/d  31-03-2024 00:00");
    // A "T" before the time and a day-first date with slashes are read too: 05/03/2024 is the
    // fifth of March.
    EXPECT_EQ(ReportTexts::PeriodBetween(QStringLiteral("2024-03-01T23:05"), QStringLiteral("05/03/2024 12:00"),
                                         QStringLiteral("dd-MM-yyyy"))
                  .toStdString(),
              "01-03-2024  s/d  05-03-2024");
    EXPECT_THROW(ReportTexts::PeriodBetween(QStringLiteral("2024-03-01"), QStringLiteral("nanti"), minutes), Failure);
}

TEST(ReportTexts, OnlyAMissingValuePrintsADash)
{
    // A null QString inside a variant still counts as a value and prints as nothing; an empty
    // variant or a typed null prints the dash exactly as the caller spelled it, blanks included.
    const struct {
        QVariant value;
        const char *dash;
        const char *text;
    } values[] = {
        {QVariant(), "-", "-"},
        // The database driver's NULL of a text column.
        {QVariant(QMetaType::fromType<QString>()), "-", "-"},
        {QString(), "-", ""},
        {QStringLiteral("Siti"), "-", "Siti"},
        {42, "-", "42"},
        {QVariant(), " - ", " - "},
    };
    for (const auto &c : values) {
        SCOPED_TRACE(c.value.toString().toStdString() + " / " + c.dash);
        EXPECT_EQ(ReportTexts::ValueOrDash(c.value, QString::fromLatin1(c.dash)).toStdString(), c.text);
    }

    // Plain text cannot be a database NULL, so here emptiness decides, and a single blank is kept
    // as text.
    const struct {
        const char *text;
        const char *printed;
    } texts[] = {{"", "-"}, {" ", " "}, {"Petugas Jaga", "Petugas Jaga"}};
    for (const auto &c : texts) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReportTexts::TextOrDash(QString::fromUtf8(c.text)).toStdString(), c.printed);
    }

    // DashWhenNull returns a formula for a report field, not a finished text, so it is parsed back
    // to check that the column is both tested and printed, with " - " as its replacement.
    const FieldSource formula = FieldSource::parse(ReportTexts::DashWhenNull(QStringLiteral("namakelas")));
    EXPECT_EQ(formula.column(), QStringLiteral("namakelas"));
    EXPECT_EQ(formula.elseColumn(), QStringLiteral("namakelas"));
    EXPECT_EQ(formula.nullReplacement(), QVariant(QStringLiteral(" - ")));
}

TEST(ReportTexts, PrintedByNameIsTheStaffMembersNameUpperCasedOrADash)
{
    QTemporaryDir programFolder;
    TestDatabase database;
    ProgramPaths::setAppDir(programFolder.path());
    // Must come before OpenConnection, which needs the settings to reach the test database.
    database.writeConnectionSettings(programFolder.path());
    database.execute("INSERT INTO pegawai_m (id, namalengkap) VALUES (1, 'Dr. Ani'), (3, NULL)");
    const struct {
        const char *pegawaiId;
        // Id 3 has a NULL name, id 9 has no row and "" is no id; each of them ends in the dash.
        const char *name;
    } cases[] = {{"1", "DR. ANI"}, {"3", "-"}, {"9", "-"}, {"", "-"}};
    Koneksi::OpenConnection();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pegawaiId);
        EXPECT_EQ(ReportTexts::PrintedByName(QString::fromLatin1(c.pegawaiId)).toStdString(), c.name);
    }
    // Closes the connection while the database and the folder with its settings still exist; both
    // go when the test returns.
    Koneksi::closeConnection();
}
