/*
 * Checks the Indonesian wording of exact decimal amounts under two locales whose decimal and
 * grouping signs are swapped. Amounts are built from text, so no binary rounding enters, and the
 * locale is set before the wording is asked for and reset at the end.
 */
#include "printing/compose/FramedAmountWords.h"

#include "printing/engine/RegionalFormat.h"
#include "tests/support/ScriptedOperator.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

DecimalAmount sumOf(std::initializer_list<const char *> amounts)
{
    DecimalAmount sum;
    // Each text has to parse as an amount, since the result is dereferenced directly.
    for (const char *amount : amounts)
        sum += *DecimalAmount::fromText(QString::fromLatin1(amount));
    return sum;
}

} // namespace

TEST(FramedAmountWords, ReadsTheExactAmountWhateverTheRegionalSettings)
{
    const std::string nines = "SEMBILAN RATUS SEMBILAN PULUH SEMBILAN ";
    // The edges are zero, the largest amount of 15 digits, the first of 16, and 100 - 250.5 =
    // -150.5, which leaves the frame empty.
    const struct {
        DecimalAmount amount;
        std::string words;
    } cases[] = {
        {sumOf({"3000"}), "# TIGA RIBU  RUPIAH #"},
        {sumOf({"41100.00"}), "# EMPAT PULUH SATU RIBU SERATUS  RUPIAH #"},
        // 1.500,50 and 1.000,30: a tail of one digit is tenths.
        {sumOf({"1500.5"}), "# SERIBU LIMA RATUS  KOMA LIMA PULUH  RUPIAH #"},
        {sumOf({"0.1", "0.2", "1000"}), "# SERIBU  KOMA TIGA PULUH  RUPIAH #"},
        {sumOf({"1000.05"}), "# SERIBU  KOMA LIMA  RUPIAH #"},
        {sumOf({"0.00"}), "# NOL RUPIAH #"},
        {sumOf({"999999999999999"}),
         "# " + nines + "TRILYUN " + nines + "MILYAR " + nines + "JUTA " + nines + "RIBU " + nines + " RUPIAH #"},
        {sumOf({"1000000000000000"}), "# (maksimal 15 digit) #"},
        {sumOf({"100", "-250.5"}), "#  #"},
    };
    for (const QLocale &locale : {QLocale(QLocale::Indonesian, QLocale::Indonesia), QLocale(QLocale::English,
                                                                                           QLocale::UnitedStates)}) {
        RegionalFormat::pin(locale);
        QLocale::setDefault(locale);
        for (const auto &c : cases) {
            SCOPED_TRACE(locale.name().toStdString() + " " + c.amount.plainText().toStdString());
            // New for each case, so a message can't carry over; even the amount that is too long
            // must raise none.
            ScriptedOperator person;
            EXPECT_EQ(FramedAmountWords::of(c.amount, QStringLiteral("crTest")).toStdString(), c.words);
            EXPECT_TRUE(person.messages.isEmpty());
        }
    }
    // The default locale holds for the whole process and would otherwise reach later tests.
    RegionalFormat::unpin();
    QLocale::setDefault(QLocale::c());
}
