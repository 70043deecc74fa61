/*
 * Checks which check boxes of the incident form a database row marks. The function under test asks
 * for column values through a callback and returns box names, so a plain map can stand for the
 * row. The tests go through single columns first, then the payer group with its fallback, and
 * finally a row that answers every question.
 */
#include "modules/pmkp/IncidentMarkBoxes.h"

#include <QVariantMap>
#include <gtest/gtest.h>

namespace {

// The boxes a row of these values marks; the payer group's default box comes with every
// row whose payer group matches no listed name.
QStringList markedFor(const QVariantMap &row)
{
    // A column absent from the map comes back as an invalid QVariant, just like a null in the
    // database, so each test gives only the columns it is about.
    return IncidentMarkBoxes::marked([&row](const QString &column) { return row.value(column); });
}

const QString Regional = QStringLiteral("chkJamkesda");

} // namespace

TEST(IncidentMarkBoxes, EachQuestionMarksTheBoxOfTheFirstCodeItsValueMatches)
{
    // Numeric codes match by value, so 2.0, "3" and " 4 " all count, while a code outside the list
    // or a word marks nothing. The two sexes match as exact text: another case or a trailing blank
    // is enough to miss.
    const struct {
        const char *column;
        QVariant value;
        const char *box; // "" for none
    } cases[] = {
        {"umur", 1, "chkUmur1"},
        {"umur", 7, "chkUmur7"},
        {"umur", QStringLiteral("3"), "chkUmur3"},
        {"umur", QStringLiteral(" 4 "), "chkUmur4"},
        {"umur", 2.0, "chkUmur2"},
        {"umur", 8, ""},
        {"umur", 0, ""},
        {"umur", QStringLiteral("dua"), ""},
        {"umur", QVariant(), ""},
        {"jeniskelamin", QStringLiteral("LAKI-LAKI"), "chkLakiLaki"},
        {"jeniskelamin", QStringLiteral("PEREMPUAN"), "chkPerempuan"},
        {"jeniskelamin", QStringLiteral("Perempuan"), ""},
        {"jeniskelamin", QStringLiteral("LAKI-LAKI "), ""},
        {"jenisinsiden", 4, "chkJenisInsiden4"},
        {"jenisinsiden", 5, ""},
        {"pelaporinsiden", QStringLiteral("5"), "chkPelapor5"},
        {"pelaporinsiden", 6, ""},
        {"insidenpenyangkut", 2, "chkMenyangkut2"},
        {"jiwa", 7, "chkJiwa7"},
        {"jiwa", 8, ""},
        {"akibatinsiden", 1, "chkAkibat1"},
        {"dilakukanoleh", 3, "chkDilakukanOleh3"},
        {"kejadiansama", 2, "chkKejadianSama2"},
        {"kejadiansama", 3, ""},
        {"grading", 2, "chkGrading2"},
        {"insidenterjadipada", 2, "chkTerjadiPada2"},
        {"insidenterjadipada", QVariant(), ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.column) + " = " + c.value.toString().toStdString());
        QStringList expected;
        if (*c.box)
            expected << QString::fromLatin1(c.box);
        // These rows have no kelompokpasien value, so the fallback box is marked in each of them,
        // even where the tested column marks nothing.
        expected << Regional;
        QStringList marked = markedFor({{QString::fromLatin1(c.column), c.value}});
        // Both lists are sorted because only the set of boxes matters here; the order is checked
        // with the filled row.
        marked.sort();
        expected.sort();
        EXPECT_EQ(marked, expected);
    }
}

TEST(IncidentMarkBoxes, ThePayerGroupMarksItsBoxAndTheRegionalOneForAnyOtherName)
{
    // Names are compared exactly, including case and blanks. "BPJS Non PBI " is listed with its
    // trailing blank, so the same name without it goes to the fallback, and so does "Asuransi
    // Lain" with a capital L. A null payer ends there as well.
    const struct {
        QVariant payer;
        const char *box;
    } cases[] = {
        {QStringLiteral("Umum/Pribadi"), "chkUmum"},
        {QStringLiteral("BPJS"), "chkBpjs"},
        {QStringLiteral("BPJS Non PBI "), "chkBpjs"},
        {QStringLiteral("BPJS Non PBI"), "chkJamkesda"},
        {QStringLiteral("BPJS PBI"), "chkBpjs"},
        {QStringLiteral("Asuransi lain"), "chkAsuransiLain"},
        {QStringLiteral("Asuransi Lain"), "chkJamkesda"},
        {QStringLiteral("Jamkesda"), "chkJamkesda"},
        {QStringLiteral("Perusahaan"), "chkJamkesda"},
        {QVariant(), "chkJamkesda"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.payer.toString().toStdString());
        EXPECT_EQ(markedFor({{QStringLiteral("kelompokpasien"), c.payer}}), QStringList{QString::fromLatin1(c.box)});
    }
}

TEST(IncidentMarkBoxes, AFilledRowMarksOneBoxPerQuestion)
{
    const QVariantMap row = {
        {QStringLiteral("umur"), 6},           {QStringLiteral("jeniskelamin"), QStringLiteral("PEREMPUAN")},
        {QStringLiteral("kelompokpasien"), QStringLiteral("BPJS")}, {QStringLiteral("jenisinsiden"), 2},
        {QStringLiteral("pelaporinsiden"), 1}, {QStringLiteral("insidenpenyangkut"), 1},
        {QStringLiteral("jiwa"), 3},           {QStringLiteral("akibatinsiden"), 4},
        {QStringLiteral("dilakukanoleh"), 1},  {QStringLiteral("kejadiansama"), 1},
        {QStringLiteral("grading"), 4},        {QStringLiteral("insidenterjadipada"), 1},
    };
    // Twelve columns give twelve boxes, and the payer's is chkBpjs alone because a listed name
    // keeps the fallback away. The list is compared unsorted. The map orders its keys
    // alphabetically, so this order can only come from the function's own sequence of questions.
    EXPECT_EQ(markedFor(row),
              (QStringList{"chkUmur6", "chkPerempuan", "chkBpjs", "chkJenisInsiden2", "chkPelapor1", "chkMenyangkut1",
                           "chkJiwa3", "chkAkibat4", "chkDilakukanOleh1", "chkKejadianSama1", "chkGrading4",
                           "chkTerjadiPada1"}));
}
