/*
 * Checks the list of object names and texts that fills a death certificate. One profile row, one
 * patient row, the letterhead's hospital name and the date of making go in, and the pairs come out
 * in a fixed order. The first test compares the complete list, and the later ones change single
 * columns in copies of the sample rows and look up the text affected.
 */
#include "modules/jenazah/DeathCertificateTexts.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace {

// The name the letterhead prints; the profile's own name is another hospital's.
const QString Hospital = QStringLiteral("RSUD Dr. WENHAVEN");

QVariantMap profileRow()
{
    return {{"namalengkap", "RSU Profil Lain"}, {"alamatlengkap", "Jl. Merdeka No. 1"},
            {"namakotakabupaten", "Wenhaven"}, {"kodepos", "61211"}, {"fixedphone", "(031) 555-0101"},
            {"website", "www.rsud-wenhaven.go.id"}, {"alamatemail", "info@rsud-wenhaven.go.id"}};
}

QVariantMap patientRow()
{
    // Hour, minute, second and day are single digits so that the expected texts show their leading
    // zeros, as in "07 : 03 : 09".
    return {{"nocm", "00012345"}, {"namapasien", "SRI HANDAYANI"}, {"umurtahun", 67}, {"umurbulan", 4},
            {"umurhari", 12}, {"jeniskelamin", "L"}, {"alamatlengkap", "Jl. Kenanga 5"},
            {"tglmeninggal", QDateTime(QDate(2024, 8, 5), QTime(7, 3, 9))}, {"dokterpemeriksa", "dr. Hendra Gunawan"}};
}

// A column NULL as the database hands it over: a value of the column's type that is null.
QVariant nullLike(const QVariant &value)
{
    // Such a QVariant is valid yet isNull(), and reading a null number as an integer gives 0. Code
    // that skips the null check could therefore print a 0 where the tests want nothing.
    return QVariant(value.metaType());
}

QString textOf(const QList<QPair<QString, QString>> &texts, const QString &name)
{
    for (const auto &[object, text] : texts)
        if (object == name)
            return text;
    // The failure is recorded here because the empty text returned next would otherwise satisfy
    // the cases that expect "".
    ADD_FAILURE() << "no text object " << name.toStdString();
    return {};
}

} // namespace

TEST(DeathCertificateTexts, FillsTheTextsFromTheLetterheadsHospitalTheProfileAndThePatient)
{
    const auto texts = DeathCertificateTexts(Hospital, profileRow(), patientRow(), QDate(2024, 12, 1));
    // The comparison covers order and number of pairs as well as the texts. The hospital's name is
    // lower-cased inside sentences, the age is years, months and days with blanks between, and the
    // occupation is a dash although the patient row has no such column.
    const QList<QPair<QString, QString>> expected = {
        {"txtPembuka", "Yang bertanda tangan di bawah ini, dokter rsud dr. wenhaven, menerangkan dengan sesungguhnya, bahwa:"},
        // Dated the day it is made, not the day of death.
        {"txtTempatTanggal", "Wenhaven, 01 Desember 2024"},
        {"txtPenandatangan", "Dokter rsud dr. wenhaven"},
        {"txtNoCM", "00012345"},
        {"txtNamaPasien", "SRI HANDAYANI"},
        {"txtUmur", "67 4 12"},
        {"txtJenisKelamin", "Laki-Laki"},
        {"txtPekerjaan", "-"},
        {"txtAlamatPasien", "Jl. Kenanga 5"},
        {"txtJamMeninggal", "07 : 03 : 09"},
        {"txtTanggalMeninggal", "05 - Agustus - 2024"},
        {"txtDokterPemeriksa", "dr. Hendra Gunawan"},
    };
    EXPECT_EQ(texts, expected);
}

TEST(DeathCertificateTexts, ANullPrintsNothingAndTheAddressADash)
{
    // Each case nulls one column of the profile or the patient and names the object that shows it.
    // The time of death appears twice because it feeds two objects, and a null sex falls to
    // "Perempuan".
    const struct {
        const char *column;
        bool ofProfile;
        const char *object;
        const char *text;
    } cases[] = {
        {"namakotakabupaten", true, "txtTempatTanggal", ", 01 Desember 2024"},
        {"nocm", false, "txtNoCM", ""},
        {"namapasien", false, "txtNamaPasien", ""},
        {"dokterpemeriksa", false, "txtDokterPemeriksa", ""},
        // The years and the days with two blanks between them.
        {"umurbulan", false, "txtUmur", "67  12"},
        {"umurtahun", false, "txtUmur", " 4 12"},
        {"alamatlengkap", false, "txtAlamatPasien", "-"},
        {"jeniskelamin", false, "txtJenisKelamin", "Perempuan"},
        {"tglmeninggal", false, "txtJamMeninggal", ""},
        {"tglmeninggal", false, "txtTanggalMeninggal", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.column) + " " + c.object);
        // Fresh copies for each case keep one null from carrying over into the next; row then
        // refers to the copy that the case changes.
        QVariantMap profile = profileRow(), patient = patientRow();
        QVariantMap &row = c.ofProfile ? profile : patient;
        row.insert(QString::fromLatin1(c.column), nullLike(row.value(QString::fromLatin1(c.column))));
        const auto texts = DeathCertificateTexts(Hospital, profile, patient, QDate(2024, 12, 1));
        EXPECT_EQ(textOf(texts, QString::fromLatin1(c.object)).toStdString(), c.text);
    }
}

TEST(DeathCertificateTexts, OnlyAnLIsAMan)
{
    // The match is exact: a lower-case "l" or an "L" with a trailing blank already counts as
    // "Perempuan".
    const struct {
        QVariant sex;
        const char *text;
    } cases[] = {
        {"L", "Laki-Laki"}, {"P", "Perempuan"}, {"l", "Perempuan"}, {"L ", "Perempuan"}, {"", "Perempuan"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sex.toString().toStdString());
        QVariantMap patient = patientRow();
        patient.insert(QStringLiteral("jeniskelamin"), c.sex);
        EXPECT_EQ(textOf(DeathCertificateTexts(Hospital, profileRow(), patient, QDate(2024, 1, 1)), "txtJenisKelamin").toStdString(),
                  c.text);
    }
}

TEST(DeathCertificateTexts, ADeathJustBeforeMidnightKeepsItsDayAndTwentyFourHourClock)
{
    QVariantMap patient = patientRow();
    // A leap day one second before midnight: a shift to another day would print 1 March, and a
    // twelve-hour clock would print 11 for the hour.
    patient.insert(QStringLiteral("tglmeninggal"), QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59)));
    const auto texts = DeathCertificateTexts(Hospital, profileRow(), patient, QDate(2024, 3, 1));
    EXPECT_EQ(textOf(texts, "txtJamMeninggal").toStdString(), "23 : 59 : 59");
    EXPECT_EQ(textOf(texts, "txtTanggalMeninggal").toStdString(), "29 - Februari - 2024");
}
