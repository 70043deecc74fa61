// The registration desk's period lists, printed by calling their members on the shared
// connection as the registration endpoint does.
#include "data/Koneksi.h"
#include "data/ProgramPaths.h"
#include "modules/daftarpasien/frmCRCetakDaftarPasien.h"
#include "modules/daftarpasien/frmCRCetakSensus.h"
#include "modules/daftarpasien/frmCRCetakSensusBPJS.h"
#include "tests/support/DocumentTest.h"
#include "tests/support/ScriptedOperator.h"
#include "text/Failure.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// March 2024 at the desk. AHMAD has two addresses and two visits to one room with one
// doctor; SITI went home and lies in an inpatient ward; BATAL's registration was
// cancelled; TANPA TIPE has no patient type and a room without a department.
const char *const PeriodPatientListsFixture = R"(
INSERT INTO pegawai_m (id, namalengkap) VALUES (5, 'Dewi Lestari'), (11, 'dr. Ratna'), (12, 'dr. Hendra'), (13, NULL);
INSERT INTO jeniskelamin_m VALUES (1, 'Laki-laki', 'L'), (2, 'Perempuan', 'P');
INSERT INTO pasien_m VALUES (1, 'RM-0001', 'AHMAD', 1, '1980-03-02'), (2, 'RM-0002', 'SITI', 2, '1990-01-01'),
  (3, 'RM-0003', 'BUDI', 1, '1970-01-01'), (4, 'RM-0004', 'BATAL', 1, '1970-01-01'),
  (5, 'RM-0005', 'TANPA TIPE', 2, '2000-01-01'), (6, 'RM-0006', 'RINA', 2, '2001-01-01'),
  (7, 'RM-0007', 'JOKO', 1, '2002-01-01');
INSERT INTO alamat_m VALUES (1, 1, 'Jl. Mawar 1'), (2, 1, 'Jl. Kenanga 2'), (3, 2, 'Jl. Melati 3');
INSERT INTO departemen_m VALUES (16, 'Rawat Inap'), (18, 'Rawat Jalan');
INSERT INTO ruangan_m VALUES (31, 'Poli Dalam', 18), (35, 'Ruang Melati', 16), (36, 'Ruang Lama', NULL);
INSERT INTO kelas_m VALUES (1, 'Kelas I');
INSERT INTO kelompokpasien_m VALUES (1, 'Umum'), (2, 'bpjs Mandiri'), (3, NULL);
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi, tglpulang, objectruanganlastfk,
                            objectpegawaifk, objectkelompokpasienlastfk) VALUES
  ('pd1', 'REG-A', 1, '2024-03-01 08:00', NULL, 31, 11, 1),
  ('pd2', 'REG-B', 2, '2024-03-02 23:59:59', '2024-03-05 10:00', 35, 12, 2),
  ('pd3', 'REG-C', 3, '2024-03-03 00:00:00', NULL, 31, NULL, 1),
  ('pd4', 'REG-D', 4, '2024-03-01 10:00', NULL, 31, NULL, 1),
  ('pd5', 'REG-E', 5, '2024-03-01 11:00', NULL, 36, NULL, NULL),
  ('pd6', 'REG-F', 6, '2024-03-02 00:00', NULL, 31, NULL, 1),
  ('pd7', 'REG-G', 7, '2024-03-02 00:01', NULL, 31, NULL, 1);
INSERT INTO batalregistrasi_t VALUES ('br1', 'pd4');
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, objectkelasfk, objectpegawaifk,
                                      tglregistrasi) VALUES
  ('apd1', 'pd1', 31, 1, 11, '2024-03-01 08:00'), ('apd1b', 'pd1', 31, 1, 11, '2024-03-01 09:00'),
  ('apd2', 'pd2', 35, NULL, 12, '2024-03-02 23:59:59'), ('apd3', 'pd3', 31, NULL, NULL, '2024-03-03 00:00'),
  ('apd4', 'pd4', 31, NULL, NULL, '2024-03-01 10:00'), ('apd5', 'pd5', 36, NULL, NULL, '2024-03-01 11:00'),
  ('apd6', 'pd6', 31, NULL, NULL, '2024-03-02 00:00'), ('apd7', 'pd7', 31, NULL, NULL, '2024-02-29 23:00');
INSERT INTO detaildiagnosapasien_t VALUES ('dd1', 'apd1', 'Demam'), ('dd2', 'apd1', 'Batuk'), ('dd3', 'apd6', NULL);
)";

// Line breaks are kept, since only spaces and tabs are joined. The patterns below that end in a
// line break rely on this to find the end of a printed row.
QString oneSpaced(QString text)
{
    return text.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
}

// The program's folders and printer settings of DocumentTest, with the members called
// in this process instead of over HTTP.
class PeriodPatientLists : public DocumentTest {
protected:
    // The order matters: rows, folders and connection settings have to be in place before the
    // connection is opened at the end.
    void SetUp() override
    {
        givenRows(QString::fromUtf8(PeriodPatientListsFixture));
        ProgramPaths::setAppDir(program.appDir());
        ProgramPaths::setDriveRoot(program.driveRoot());
        database.writeConnectionSettings(program.appDir());
        // Each list gets a printer folder under its own key, so the texts printed by one list are
        // counted apart from those of the others.
        for (const char *key : {"PasienDaftar", "Sensus", "SensusBPJS"})
            usePrinterFolder(QLatin1String(key));
        // The registration endpoint's frame opens the connection before it calls a list.
        Koneksi::OpenConnection();
        // A fatal failure in SetUp keeps the test body from running, so no list is called on a
        // closed connection.
        ASSERT_TRUE(Koneksi::isOpen());
    }
    // The connection is shared by the whole process and would otherwise stay open for the next
    // test.
    void TearDown() override { Koneksi::closeConnection(); }

    // The one document a print member printed under key, as text with every run of
    // blanks made one.
    template <typename Print>
    QString printed(const char *key, Print print)
    {
        // A test may print several times under one key, so the new document is found by comparing
        // the count before and after, not by expecting a count of one.
        const qsizetype before = printedTexts(QLatin1String(key)).size();
        print();
        // No event loop runs in the test, so windows that were marked for later deletion are
        // deleted here, before the texts are read and the next list is called.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QStringList texts = printedTexts(QLatin1String(key));
        EXPECT_EQ(texts.size(), before + 1);
        // When nothing new was printed, the caller gets an empty string instead of an older
        // document, which could satisfy its checks by chance.
        return texts.size() > before ? oneSpaced(texts.last()) : QString();
    }

    // The hours are chosen to lie inside the days: 14:00 on the first and 06:00 on the second. A
    // list that took them literally would lose AHMAD at 08:00 and SITI at 23:59:59.
    QString registeredList(const QString &room, const QString &department, const QString &type,
                           const QString &pegawai = QStringLiteral("5"))
    {
        return printed("PasienDaftar", [&] {
            ReportWindow::instance<frmCRCetakDaftarPasien>().CetakPasienDaftar(
                QStringLiteral("2024-03-01 14:00:00"), QStringLiteral("2024-03-02 06:00"), room, department, type,
                pegawai, QStringLiteral("false"));
        });
    }

    // Both ends are left to the caller because the census, unlike the other two lists, respects
    // the time of day. The filters default to null strings, which do not narrow the list.
    QString census(const QString &start, const QString &end, const QString &room = {}, const QString &department = {},
                   const QString &type = {})
    {
        return printed("Sensus", [&] {
            ReportWindow::instance<frmCRCetakSensus>().CetakSensus(start, end, room, department, type,
                                                                    QStringLiteral("5"), QStringLiteral("false"));
        });
    }

    // The end is given as 01:00 on the second day, but the heading is expected to run to 23:59:59,
    // so this list widens its period to whole days too.
    QString insuredCensus(const QString &room, const QString &department, const QString &type)
    {
        return printed("SensusBPJS", [&] {
            ReportWindow::instance<frmCRCetakSensusBPJS>().CetakSensusBPJS(
                QStringLiteral("2024-03-01"), QStringLiteral("2024-03-02 01:00"), room, department, type,
                QStringLiteral("5"), QStringLiteral("false"));
        });
    }

    ScriptedOperator person;
};

} // namespace

// The limits are tested to the second. SITI registered at 23:59:59 on 2 March and is listed; BUDI
// registered one second later, at midnight on 3 March, and is not.
TEST_F(PeriodPatientLists, TheRegisteredListHoldsTheWholeDaysOfThePeriodWithoutCancellations)
{
    const QString text = registeredList({}, {}, {});

    EXPECT_TRUE(text.contains(QStringLiteral("01/03/2024 00:00:00 s/d 02/03/2024 23:59:59"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("SEMUA TIPE PASIEN")));
    // The name comes from the pegawai_m row with id 5, Dewi Lestari, and is printed in capitals.
    EXPECT_TRUE(text.contains(QStringLiteral("Dicetak oleh : DEWI LESTARI")));
    // Once, with his first address; the second visit to the same room and doctor adds no row.
    EXPECT_EQ(text.count(QStringLiteral("AHMAD")), 1) << text.toStdString();
    // Of his two addresses, the one with the lower id is expected. A plain join to alamat_m would
    // give him one row for each address.
    EXPECT_TRUE(text.contains(QStringLiteral("Jl. Mawar 1")));
    EXPECT_FALSE(text.contains(QStringLiteral("Jl. Kenanga 2")));
    // A day short of his 44th birthday at registration.
    EXPECT_TRUE(text.contains(QStringLiteral("02/03/1980 43"))) << text.toStdString();
    // Her discharge on 5 March does not take her off this list.
    EXPECT_TRUE(text.contains(QStringLiteral("SITI")));
    // She has no patient type and her room has no department, so the list must keep registrations
    // for which those lookups find nothing.
    EXPECT_TRUE(text.contains(QStringLiteral("TANPA TIPE")));
    EXPECT_FALSE(text.contains(QStringLiteral("BUDI")));
    // Her neighbours in time are listed; this registration, at 10:00 on 1 March, is left out
    // because batalregistrasi_t has a row for it.
    EXPECT_FALSE(text.contains(QStringLiteral("BATAL")));
    // The rows follow the time of registration: 08:00 and 11:00 on 1 March, then 23:59:59 on 2
    // March. The registration numbers REG-A, REG-E and REG-B would give another order.
    EXPECT_LT(text.indexOf(QStringLiteral("AHMAD")), text.indexOf(QStringLiteral("TANPA TIPE")));
    EXPECT_LT(text.indexOf(QStringLiteral("TANPA TIPE")), text.indexOf(QStringLiteral("SITI")));
}

// Each filter is tried alone, then all three together. Type 3 exists but has no name, so the
// heading falls back to SEMUA while the filter still applies, and no patient of that type is
// found. Without a type the heading is a different one, SEMUA TIPE PASIEN.
TEST_F(PeriodPatientLists, EachListNarrowsToAFilterOnlyWhenItHasAValue)
{
    const struct {
        const char *room, *department, *type;
        bool ahmad, siti;
        const char *typeText;
    } cases[] = {
        {"35", "", "", false, true, "SEMUA TIPE PASIEN"},
        {"", "16", "", false, true, "SEMUA TIPE PASIEN"},
        {"", "", "2", false, true, "TIPE PASIEN BPJS MANDIRI"},
        {"", "", "3", false, false, "TIPE PASIEN SEMUA"},
        {"31", "18", "1", true, false, "TIPE PASIEN UMUM"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(std::string(row.room) + "/" + row.department + "/" + row.type);
        // Empty literals become empty strings here, not null ones as in the tests that pass {};
        // both have to count as no filter.
        const QString room = QString::fromLatin1(row.room), department = QString::fromLatin1(row.department),
                      type = QString::fromLatin1(row.type);
        // Both lists are printed before the loop body runs, then held to the same expectations.
        // The insured census follows the type filter as well: with type 1 it lists AHMAD, whose
        // type is Umum.
        for (const QString &text : {registeredList(room, department, type), insuredCensus(room, department, type)}) {
            EXPECT_EQ(text.contains(QStringLiteral("AHMAD")), row.ahmad);
            EXPECT_EQ(text.contains(QStringLiteral("SITI")), row.siti);
            EXPECT_TRUE(text.contains(QLatin1String(row.typeText))) << text.toStdString();
            // She lies in room 36 and has no type, so any room or type filter in the table has to
            // drop her. For the row that filters by department alone, this check asks nothing.
            EXPECT_FALSE(text.contains(QStringLiteral("TANPA TIPE")) && (!room.isEmpty() || !type.isEmpty()));
        }
    }
}

// Three ways to have no name: employee 13 has a NULL name, 999 matches no row, and the empty
// string is no id at all. The list is printed in each case.
TEST_F(PeriodPatientLists, PrintsADashForAPrinterWithoutAName)
{
    for (const char *pegawai : {"13", "999", ""}) {
        SCOPED_TRACE(pegawai);
        const QString text = registeredList({}, {}, {}, QString::fromLatin1(pegawai));
        EXPECT_TRUE(text.contains(QStringLiteral("Dicetak oleh : -"))) << text.toStdString();
    }
}

// Both ends belong to the period. AHMAD registered at 08:00, so a start of 08:00 keeps him and
// 08:01 drops him, even though his second visit was at 09:00. An end without a time means
// midnight: it keeps RINA, registered at 00:00, and drops JOKO, registered at 00:01. With equal
// ends only that one minute is left, and RINA with it.
TEST_F(PeriodPatientLists, TheCensusRunsBetweenTheGivenMinutesAndLeavesOutWhoWentHome)
{
    const struct {
        const char *start, *end;
        bool ahmad, rina, joko;
    } cases[] = {
        {"2024-03-01 08:00", "2024-03-02", true, true, false},
        {"2024-03-01 08:01", "2024-03-02 00:01:59", false, true, true},
        {"2024-03-02", "2024-03-02", false, true, false},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(std::string(row.start) + " - " + row.end);
        const QString text = census(QString::fromLatin1(row.start), QString::fromLatin1(row.end));
        EXPECT_EQ(text.contains(QStringLiteral("AHMAD")), row.ahmad) << text.toStdString();
        EXPECT_EQ(text.contains(QStringLiteral("RINA")), row.rina);
        // His visit is dated 29 February, yet the second period lists him, so the census goes by
        // the date of registration.
        EXPECT_EQ(text.contains(QStringLiteral("JOKO")), row.joko);
        EXPECT_FALSE(text.contains(QStringLiteral("SITI")));
        // Her registration at 11:00 on 1 March falls within the first two periods. The census
        // still leaves her out, while the registered list prints her.
        EXPECT_FALSE(text.contains(QStringLiteral("TANPA TIPE")));
        EXPECT_TRUE(text.contains(QStringLiteral("SEMUA TIPE PASIEN")));
    }
}

TEST_F(PeriodPatientLists, TheCensusListsEachDiagnosisAndADashWithoutOne)
{
    const QString text = census(QStringLiteral("2024-03-01"), QStringLiteral("2024-03-02 00:00"));
    // Two diagnoses of the first visit, and the second visit without one.
    EXPECT_EQ(text.count(QStringLiteral("AHMAD")), 3);
    // The diagnosis follows the patient type on the row. A single space can be expected between
    // them only because printed() has joined the runs of blanks.
    EXPECT_TRUE(text.contains(QStringLiteral("Umum Batuk")) && text.contains(QStringLiteral("Umum Demam")));
    // RINA's visit does have a diagnosis row, but its text is NULL, and that prints as a dash too.
    // Excluding line breaks from the middle of the pattern keeps the match on her own row.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("RINA [^\\n]* -\\n")))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Dicetak oleh : DEWI LESTARI")));
    // The census names its period to the minute.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("01/03/2024 00:00\\s+s/d\\s+02/03/2024 00:00"))))
        << text.toStdString();
}

// JOKO tells the two dates apart: his registration at 00:01 on 2 March lies within the period, his
// visit at 23:00 on 29 February does not, and the visit decides.
TEST_F(PeriodPatientLists, TheInsuredCensusTakesTheVisitDateAndMarksInpatients)
{
    const QString text = insuredCensus({}, {}, {});
    EXPECT_TRUE(text.contains(QStringLiteral("01/03/2024 00:00:00 s/d 02/03/2024 23:59:59")));
    // JOKO registered the day before the period; his visit falls outside it, so does his row.
    EXPECT_FALSE(text.contains(QStringLiteral("JOKO")));
    // SITI's room belongs to department 16, Rawat Inap, and gets Y; RINA's belongs to 18, Rawat
    // Jalan, and gets N. The dot does not match a line break, so each mark is read from the
    // patient's own row.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("SITI .* Y\\n")))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("RINA .* N\\n"))));
    // Her visit on 1 March is inside the period, so it is not the date that keeps her off.
    EXPECT_FALSE(text.contains(QStringLiteral("TANPA TIPE")));
    EXPECT_FALSE(text.contains(QStringLiteral("BUDI")));
}

// Type 99 has no row in kelompokpasien_m and is refused with a Failure. That differs from type 3
// above, whose row exists without a name and whose list is still printed.
TEST_F(PeriodPatientLists, APatientTypeThatNamesNoRowPrintsNothing)
{
    const qsizetype before = printedTexts(QStringLiteral("PasienDaftar")).size();
    EXPECT_THROW(ReportWindow::instance<frmCRCetakDaftarPasien>().CetakPasienDaftar(
                     QStringLiteral("2024-03-01"), QStringLiteral("2024-03-02"), {}, {}, QStringLiteral("99"),
                     QStringLiteral("5"), QStringLiteral("false")),
                 Failure);
    // Run before the count, so that a window left over from the failed call has been deleted by
    // the time the printed texts are compared.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(printedTexts(QStringLiteral("PasienDaftar")).size(), before);
}
