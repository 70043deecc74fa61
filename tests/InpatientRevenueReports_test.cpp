// The volume and revenue reports of registered patients' services, printed by calling
// their members on the shared connection as the service-report endpoint does.
#include "data/Koneksi.h"
#include "data/ProgramPaths.h"
#include "printing/engine/RegionalFormat.h"
#include "modules/laporanpelayanan/frmCrRekapPendapatanInap.h"
#include "modules/laporanpelayanan/frmCrRincianPendapatanHarianPerKelas.h"
#include "modules/laporanpelayanan/frmLaporanPendapatanInap.h"
#include "modules/laporanpelayanan/frmLaporanPendapatanInapKsm.h"
#include "modules/laporanpelayanan/frmLaporanPendapatanInapPerKelas.h"
#include "tests/support/DocumentTest.h"
#include "tests/support/ScriptedOperator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// The reports have to print under this very key, spelled like this, because the fixture ties it to
// the folder from which the printed text is read.
const QString PrintKey = QStringLiteral("LaporanPedapatan");
const QString Start = QStringLiteral("2019-05-01 00:00:00");
// The last second of the month belongs to the period, which the volume list test relies on.
const QString End = QStringLiteral("2019-05-31 23:59:59");
// The view argument as text; with this value the report goes straight to the printer folder and no
// button has to be clicked.
const QString False = QStringLiteral("false");

// Selects the report class in the fixture's report() method. Its number appears in the trace of a
// failing row, from 0 for Volume to 4 for StaffGroups.
enum class Window { Volume, PerClass, Recap, Detail, StaffGroups };

// The printed lines, each with its blanks made one.
using Lines = QStringList;

// Whether one line holds every part, in that order.
bool hasLine(const Lines &lines, const QStringList &parts)
{
    // Each part is searched from the end of the one before it, so parts can't overlap or change
    // places, but other text may stand between them. That lets {"TOTAL", "14 1.140.000,00"} match
    // without knowing what the layout puts between label and numbers.
    for (const QString &line : lines) {
        qsizetype at = 0;
        bool all = true;
        for (const QString &part : parts) {
            at = line.indexOf(part, at);
            if (at < 0) {
                all = false;
                break;
            }
            at += part.size();
        }
        if (all)
            return true;
    }
    return false;
}

// Fills the test database with the shared rows, opens the shared connection to it and turns each
// report call into lines of text. A test calls report() or detail(), both of which go through
// printed(), and compares the lines with amounts that follow from the rows of
// inpatient_revenue.sql.
class InpatientRevenueReports : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(sharedFixture(QStringLiteral("inpatient_revenue.sql")));
        ProgramPaths::setAppDir(program.appDir());
        ProgramPaths::setDriveRoot(program.driveRoot());
        // The settings file must be in the program folder before OpenConnection below, and the
        // folder must be set before that, so these steps can't change places.
        database.writeConnectionSettings(program.appDir());
        usePrinterFolder(PrintKey);
        // A hospital workstation's marks: 1.250.000.
        RegionalFormat::pin(QLocale(QLocale::Indonesian, QLocale::Indonesia));
        Koneksi::OpenConnection();
        // A failed connection ends the set-up here and the test body is not run; TearDown still
        // is.
        ASSERT_TRUE(Koneksi::isOpen());
    }
    void TearDown() override
    {
        // Connection and number format are shared by the whole process, so both are given back for
        // the tests that follow.
        Koneksi::closeConnection();
        RegionalFormat::unpin();
    }

    // What one call printed, as lines; none when it printed nothing.
    template <typename Print>
    Lines printed(Print print)
    {
        // A test prints many times into the same folder. Without emptying it first, a call that
        // prints nothing would seem to have printed the report of the call before.
        for (const QFileInfo &file : QDir(printerFolder(PrintKey)).entryInfoList(QDir::Files))
            QFile::remove(file.filePath());
        print();
        // Deletions the call has put off are carried out now, as no event loop runs between two
        // calls.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QStringList texts = printedTexts(PrintKey);
        // One call may print one document at most. None is allowed here, because the failure test
        // expects exactly that and gets an empty list.
        EXPECT_LE(texts.size(), 1);
        return texts.isEmpty() ? Lines() : linesOf(texts.last());
    }

    // The window's report for a department value; the other values "" unless given.
    Lines report(Window window, const QString &department, const QString &room = {}, const QString &narrower = {},
                 const QString &start = Start)
    {
        // The name holds a tag on purpose: it has to appear on paper as typed and not be taken as
        // formatting.
        const QString by = QStringLiteral("Dewi Lestari <b>");
        return printed([&] {
            // The members take their arguments in different orders and numbers. The narrower value
            // is a class for PerClass and Detail and a staff group for StaffGroups, and it is
            // ignored for Volume and Recap, which have no such argument. Detail has the list of
            // registrations ahead of the department, left empty here.
            switch (window) {
            case Window::Volume:
                ReportWindow::instance<frmLaporanPendapatanInap>().CetakLaporanPendapatan(
                    QStringLiteral("K1"), start, End, department, room, {}, by, False);
                break;
            case Window::PerClass:
                ReportWindow::instance<frmLaporanPendapatanInapPerKelas>().CetakLaporanPendapatan(
                    QStringLiteral("K1"), start, End, department, room, {}, narrower, by, False);
                break;
            case Window::Recap:
                ReportWindow::instance<frmCrRekapPendapatanInap>().CetakLaporanPendapatan(
                    QStringLiteral("K1"), start, End, department, room, by, False);
                break;
            case Window::Detail:
                ReportWindow::instance<frmCrRincianPendapatanHarianPerKelas>().CetakLaporanPendapatan(
                    QStringLiteral("K1"), start, End, {}, department, room, narrower, by, False);
                break;
            case Window::StaffGroups:
                ReportWindow::instance<frmLaporanPendapatanInapKsm>().CetakLaporanPendapatan(
                    QStringLiteral("K1"), start, End, department, room, {}, narrower, by, False);
                break;
            }
        });
    }

    // Leaves department, room and class empty, so the registration list is the only thing besides
    // the period that narrows the report.
    Lines detail(const QString &strNoReg)
    {
        return printed([&] {
            ReportWindow::instance<frmCrRincianPendapatanHarianPerKelas>().CetakLaporanPendapatan(
                {}, Start, End, strNoReg, {}, {}, {}, QStringLiteral("Dewi"), False);
        });
    }

    ScriptedOperator person;
};

// The rooms the checks look for. A table row names those it expects, and the others must then be
// absent from the text.
const QStringList Rooms = {"Ruang Melati", "ICU", "Kamar Bersalin", "Radiologi", "Poli Penyakit Dalam"};

} // namespace

TEST_F(InpatientRevenueReports, DepartmentGroupsAndTitlesPerWindow)
{
    const char *const Volume = "LAPORAN VOLUME KEGIATAN DAN PENDAPATAN";
    // For Volume, 16 stands for a group of departments and brings in the ICU and the delivery
    // room, while Recap and Detail take 16 alone and show only the ward. Only 16 and 18 add words
    // to the Volume title, whereas Recap calls 17 and 24 outpatient too. The blanks around 18 must
    // not matter.
    const struct {
        Window window;
        const char *department;
        QString title;
        QStringList rooms;
    } cases[] = {
        {Window::Volume, "", Volume, Rooms},
        {Window::Volume, "16", QString(Volume) + " RAWAT INAP", {"Ruang Melati", "ICU", "Kamar Bersalin"}},
        {Window::Volume, "25", Volume, {"Radiologi"}},
        {Window::Volume, "17", Volume, {"Poli Penyakit Dalam"}},
        {Window::Volume, " 18 ", QString(Volume) + " RAWAT JALAN", {"Poli Penyakit Dalam"}},
        // Visits without a class drop out of the list per class.
        {Window::PerClass, "", QString(Volume) + " PER KELAS", {"Ruang Melati", "ICU"}},
        {Window::PerClass, "16", QString(Volume) + " RAWAT INAP PER KELAS", {"Ruang Melati", "ICU"}},
        {Window::PerClass, "18", QString(Volume) + " RAWAT JALAN", {}},
        // The recap and the detail keep the one department; the delivery room's only
        // service is of a type the recap does not count.
        {Window::Recap, "", "REKAPITULASI PENDAPATAN", {"Ruang Melati", "ICU", "Radiologi", "Poli Penyakit Dalam"}},
        {Window::Recap, "16", "REKAPITULASI PENDAPATAN RAWAT INAP", {"Ruang Melati"}},
        {Window::Recap, "17", "REKAPITULASI PENDAPATAN RAWAT JALAN", {"ICU"}},
        {Window::Recap, "24", "REKAPITULASI PENDAPATAN RAWAT JALAN", {}},
        {Window::Detail, "", "RINCIAN PENDAPATAN HARIAN PER KELAS", Rooms},
        {Window::Detail, "16", "RINCIAN PENDAPATAN HARIAN PER KELAS RAWAT INAP", {"Ruang Melati"}},
        {Window::Detail, "18", "RINCIAN PENDAPATAN HARIAN PER KELAS RAWAT JALAN", {"Poli Penyakit Dalam"}},
        // The staff-group list goes by the registration's last room: AHMAD's radiology
        // visit counts under the ward's department.
        {Window::StaffGroups, "", Volume, {"Ruang Melati", "Radiologi", "Poli Penyakit Dalam"}},
        {Window::StaffGroups, "16", QString(Volume) + " RAWAT INAP", {"Ruang Melati", "Radiologi"}},
        {Window::StaffGroups, "18", QString(Volume) + " RAWAT JALAN", {"Poli Penyakit Dalam"}},
        {Window::StaffGroups, "20", Volume, {"Ruang Melati", "ICU", "Radiologi", "Poli Penyakit Dalam"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("window %1, department \"%2\"").arg(int(c.window)).arg(c.department).toStdString());
        const Lines lines = report(c.window, QString::fromLatin1(c.department));
        // A report without matching rows is still printed with its title and period, as for
        // PerClass with 18 and Recap with 24, so no lines at all would mean a failure.
        ASSERT_FALSE(lines.isEmpty());
        const QString text = lines.join(u'\n');
        // Compares with whole lines, so a title with an unexpected ending such as RAWAT INAP does
        // not pass for the shorter one.
        EXPECT_TRUE(lines.contains(c.title)) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Periode : 01-05-2019 s/d 31-05-2019"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Dicetak oleh : Dewi Lestari <b>"))) << text.toStdString();
        // Checks both ways: an expected room must be there and each of the others must not.
        for (const QString &room : Rooms)
            EXPECT_EQ(text.contains(room), c.rooms.contains(room)) << room.toStdString() << "\n" << text.toStdString();
    }
    EXPECT_TRUE(person.messages.isEmpty());
}

TEST_F(InpatientRevenueReports, TheVolumeListGroupsByRoomAndCategoryAndTotalsValuesAndVolumes)
{
    const Lines lines = report(Window::Volume, {});
    const QString text = lines.join(u'\n');
    // The service at the period's last second is in, the one just after is not; nor are
    // the deposit and the medicine. A price of 0 still counts its volume.
    EXPECT_TRUE(hasLine(lines, {"Kategori : Tindakan"})) << text.toStdString();
    // Amounts carry the Indonesian marks pinned in SetUp, a dot for thousands and a comma for
    // decimals, and read price, volume, value.
    EXPECT_TRUE(hasLine(lines, {"REG-1 Umum Pemasangan Infus 75.000,00 1 75.000,00"})) << text.toStdString();
    EXPECT_TRUE(hasLine(lines, {"REG-1 Umum Pemasangan Infus 0,00 1 0,00"}));
    // Five lines: two on the ward, one of them priced 0, and three in radiology.
    EXPECT_EQ(text.count(QStringLiteral("Pemasangan Infus")), 5) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Deposit")));
    EXPECT_FALSE(text.contains(QStringLiteral("Paracetamol")));
    EXPECT_TRUE(hasLine(lines, {"REG-1 Umum Visite Dokter Spesialis 100.000,00 2 200.000,00"}));
    EXPECT_TRUE(hasLine(lines, {"Jumlah Visit", "2 200.000,00"}));
    // Accommodation 350.000, infusions 75.000 and 0 and two visits of 100.000 make 625.000. The
    // volumes are 1, 1, 1 and 2, so the free infusion is what raises 4 to 5.
    EXPECT_TRUE(hasLine(lines, {"Jumlah Ruang Melati", "5 625.000,00"})) << text.toStdString();
    // A line of a visit group whose type is neither visit nor consultation has no category.
    EXPECT_TRUE(hasLine(lines, {"Kategori : -"}));
    EXPECT_TRUE(hasLine(lines, {"REG-3 Umum Visite Bidan 40.000,00 1 40.000,00"}));
    // The last part of the grand total below: 5 for the ward, 4 for the ICU, 1 for the delivery
    // room, 3 here and 1 for the outpatient room make 14, and 625.000, 270.000, 40.000, 180.000
    // and 25.000 make 1.140.000.
    EXPECT_TRUE(hasLine(lines, {"Jumlah Radiologi", "3 180.000,00"}));
    // The consultation of 80,000 on a cancelled bill counts nowhere.
    EXPECT_TRUE(hasLine(lines, {"TOTAL", "14 1.140.000,00"})) << text.toStdString();

    // The room narrows it like the other reports.
    const QString icu = report(Window::Volume, {}, QStringLiteral("37")).join(u'\n');
    // The equipment rental is an ICU service, so room 37 must keep it and lose the ward.
    EXPECT_TRUE(icu.contains(QStringLiteral("Sewa Syringe Pump")));
    EXPECT_FALSE(icu.contains(QStringLiteral("Ruang Melati")));
}

TEST_F(InpatientRevenueReports, AClassNarrowsTheListsPerClass)
{
    // The narrower value is a class here. Class 3 leaves only the ICU visit and class 1 only the
    // ward, in the list per class and in the detail alike.
    const struct {
        Window window;
        const char *klass;
        QStringList rooms;
    } cases[] = {
        {Window::PerClass, "3", {"ICU"}},
        {Window::PerClass, "1", {"Ruang Melati"}},
        {Window::Detail, "1", {"Ruang Melati"}},
        // Without a class the detail keeps the visits that have none.
        {Window::Detail, "", Rooms},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.klass);
        const QString text = report(c.window, {}, {}, QString::fromLatin1(c.klass)).join(u'\n');
        for (const QString &room : Rooms)
            EXPECT_EQ(text.contains(room), c.rooms.contains(room)) << room.toStdString() << "\n" << text.toStdString();
    }
    // Without a class given, each line still names its own, here Kelas III between the
    // registration and the payer.
    EXPECT_TRUE(hasLine(report(Window::PerClass, {}), {"REG-2 Kelas III BPJS Konsultasi Dokter Spesialis 120.000,00 1 120.000,00"}));
}

TEST_F(InpatientRevenueReports, TheRecapGivesEachRoomOneLineOfValuesAndVolumesPerCategory)
{
    const Lines lines = report(Window::Recap, {});
    const QString text = lines.join(u'\n');
    // Per category volume then value (price × volume: two visits of 100,000 earn 200,000):
    // accommodation, visits, consultations, procedures, equipment rental; then the discounts
    // (two visits with 10,000 off each are 20,000 off).
    EXPECT_TRUE(hasLine(lines, {"Ruang Melati 1 350.000,00 2 200.000,00 0 0,00 2 75.000,00 0 0,00 20.000,00"})) << text.toStdString();
    // The consultation is 1 at 120.000 and the rental 3 at 50.000. Categories without a service
    // print zeros, so the columns keep their places.
    EXPECT_TRUE(hasLine(lines, {"ICU 0 0,00 0 0,00 1 120.000,00 0 0,00 3 150.000,00 0,00"}));
    EXPECT_TRUE(hasLine(lines, {"Radiologi 0 0,00 0 0,00 0 0,00 3 180.000,00 0 0,00 0,00"}));
    EXPECT_TRUE(hasLine(lines, {"Poli Penyakit Dalam 1 25.000,00 0 0,00 0 0,00 0 0,00 0 0,00 0,00"}));
    // Each column adds up its rooms: accommodation is 350.000 plus 25.000, procedures 75.000 plus
    // 180.000 with volumes 2 and 3. The values come to 1.100.000, which is the volume list's total
    // less the 40.000 of the delivery room.
    EXPECT_TRUE(hasLine(lines, {"TOTAL 2 375.000,00 2 200.000,00 1 120.000,00 5 255.000,00 3 150.000,00 20.000,00"})) << text.toStdString();
    // The recap stops at the room and names no patient.
    EXPECT_FALSE(text.contains(QStringLiteral("AHMAD")));

    // Room 36 is radiology, so the total repeats that room's line alone.
    const QString radiology = report(Window::Recap, {}, QStringLiteral("36")).join(u'\n');
    EXPECT_TRUE(radiology.contains(QStringLiteral("TOTAL 0 0,00 0 0,00 0 0,00 3 180.000,00 0 0,00 0,00"))) << radiology.toStdString();
}

TEST_F(InpatientRevenueReports, TheDetailListsEachPatientUnderTheRoomsAndTakesAListOfRegistrations)
{
    const Lines all = detail({});
    EXPECT_TRUE(hasLine(all, {"Ruangan : Ruang Melati"}));
    // A patient has one line for each room visited. This is AHMAD's stay on the ward, with the
    // same amounts as the ward's line in the recap because nobody else was there.
    EXPECT_TRUE(hasLine(all, {"RM-0001 AHMAD REG-1 Melati 01 1 350.000,00 2 200.000,00 0 0,00 2 75.000,00 0 0,00 20.000,00"}))
        << all.join(u'\n').toStdString();
    // His radiology visit has a dash where the ward line has Melati 01. The 60.000 is his share of
    // the 180.000 the recap gives for radiology.
    EXPECT_TRUE(hasLine(all, {"RM-0001 AHMAD REG-1 - 0 0,00 0 0,00 0 0,00 1 60.000,00 0 0,00 0,00"}));
    // The same totals as in the recap, since both count the same services and differ only in how
    // they group them.
    EXPECT_TRUE(hasLine(all, {"TOTAL 2 375.000,00 2 200.000,00 1 120.000,00 5 255.000,00 3 150.000,00 20.000,00"}))
        << all.join(u'\n').toStdString();

    // The value is split at the bar and at nothing else, so "REG-1|" holds REG-1 and an empty
    // item, while a comma stays part of one number that nobody has. Braces, quotes, backslash and
    // SQL text are compared as plain characters and match no registration. A wholly empty value is
    // no list at all and lets everyone through.
    const struct {
        const char *strNoReg;
        QStringList patients;
    } cases[] = {
        {"REG-1|REG-2", {"AHMAD", "SITI"}},
        {"REG-4", {"RINA"}},
        // An empty item admits the registration whose number is empty.
        {"REG-1|", {"AHMAD", "TANPA NOMOR"}},
        {"", {"AHMAD", "SITI", "BUDI", "RINA", "JOKO", "TANPA NOMOR"}},
        // Each item is one registration number, whatever it holds.
        {"REG-1,REG-2", {}},
        {"{REG-1}", {}},
        {"\"REG-1\"", {}},
        {"REG-1\\", {}},
        {"x'); DELETE FROM pasien_m; --|') OR ('1'='1", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.strNoReg);
        const Lines lines = detail(QString::fromLatin1(c.strNoReg));
        // A list that matches nobody still prints a report, so the odd values must neither fail
        // nor suppress it.
        ASSERT_FALSE(lines.isEmpty());
        const QString text = lines.join(u'\n');
        for (const char *patient : {"AHMAD", "SITI", "BUDI", "RINA", "JOKO", "TANPA NOMOR"})
            EXPECT_EQ(text.contains(QLatin1String(patient)), c.patients.contains(QLatin1String(patient)))
                << patient << "\n" << text.toStdString();
    }
    EXPECT_TRUE(person.messages.isEmpty());
}

TEST_F(InpatientRevenueReports, TheStaffGroupListCountsALineOfARoomOfTwoGroupsUnderEachAndOnceInTheTotal)
{
    const Lines lines = report(Window::StaffGroups, {});
    const QString text = lines.join(u'\n');
    const qsizetype anaesthesia = text.indexOf(QStringLiteral("KSM : KSM Anestesi"));
    const qsizetype internal = text.indexOf(QStringLiteral("KSM : KSM Penyakit Dalam"));
    ASSERT_GE(anaesthesia, 0) << text.toStdString();
    // Anaesthesia has to come before internal medicine. The check also fails when the second
    // heading is missing, as its position would then be -1.
    ASSERT_GT(internal, anaesthesia);
    // The ward belongs to both groups, so its one accommodation line is printed under each.
    EXPECT_EQ(text.count(QStringLiteral("Kamar Kelas I")), 2);
    EXPECT_TRUE(hasLine(lines, {"REG-1 Ruang Melati Umum Kamar Kelas I Akomodasi 350.000,00 1 350.000,00"}));
    // The ward alone: 350.000, 75.000 and 200.000 with volumes 1, 1 and 2. The volume is 4 and not
    // 5 as in the volume list, because the infusion priced 0 is left out.
    EXPECT_TRUE(hasLine(lines, {"Jumlah KSM Anestesi", "4 625.000,00"})) << text.toStdString();
    EXPECT_TRUE(hasLine(lines, {"Jumlah KSM Penyakit Dalam", "8 830.000,00"})) << text.toStdString();
    // Internal medicine has the ward's 625.000 plus 180.000 from radiology and 25.000 from the
    // outpatient room, 830.000 in all. Adding the two group sums would give 12 and 1.455.000, so
    // the total must count the ward's lines once.
    EXPECT_TRUE(hasLine(lines, {"TOTAL", "8 830.000,00"})) << text.toStdString();
    // Price 0, a bill switched off, a room without a staff group, a department outside
    // inpatient, outpatient, radiology and emergency care: all left out.
    EXPECT_FALSE(hasLine(lines, {"Pemasangan Infus 0 "}));
    EXPECT_FALSE(text.contains(QStringLiteral("REG-5 Poli Penyakit Dalam Umum Konsultasi")));
    EXPECT_FALSE(text.contains(QStringLiteral("Visite Bidan")));
    // REG-2 is the ICU stay. It appears again below with department 20, where no department rule
    // applies.
    EXPECT_FALSE(text.contains(QStringLiteral("REG-2")));

    // Every text in shown must be printed and every text in left must be missing. A staff group,
    // as in the last row, keeps the ward's lines under that group only.
    const struct {
        const char *department;
        const char *room;
        const char *group;
        QStringList shown;
        QStringList left;
    } cases[] = {
        // The room is the visit's: AHMAD's radiology visit under his ward's department.
        {"16", "36", "", {"REG-1 Radiologi Umum Pemasangan Infus Tindakan 60.000,00 1 60.000,00"}, {"Kamar Kelas I"}},
        {"16", "", "", {"Kamar Kelas I Akomodasi"}, {"REG-4", "Karcis"}},
        // In outpatient care only the ticket's product counts as accommodation.
        {"18", "", "", {"REG-5 Poli Penyakit Dalam Umum Karcis Poliklinik Akomodasi 25.000,00 1 25.000,00"}, {"REG-1"}},
        // Another number applies no department or product rule: the deposit shows.
        {"20", "", "", {"REG-2 ICU BPJS Sewa Syringe Pump Sewa Alat 50.000,00 3 150.000,00", "Deposit - 1.000.000"},
         {"Visite Bidan"}},
        {"", "", "2", {"KSM : KSM Anestesi"}, {"KSM Penyakit Dalam"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.department, c.room, c.group).toStdString());
        const Lines narrowed = report(Window::StaffGroups, QString::fromLatin1(c.department), QString::fromLatin1(c.room),
                                      QString::fromLatin1(c.group));
        const QString printed = narrowed.join(u'\n');
        // Each text is looked for in the joined lines, so it has to be an unbroken stretch of the
        // print, unlike the separate parts hasLine accepts.
        for (const QString &shown : c.shown)
            EXPECT_TRUE(printed.contains(shown)) << shown.toStdString() << "\n" << printed.toStdString();
        for (const QString &left : c.left)
            EXPECT_FALSE(printed.contains(left)) << left.toStdString() << "\n" << printed.toStdString();
    }
}

TEST_F(InpatientRevenueReports, AnyFailureEndsTheMemberWithTheBoxAndPrintsNothing)
{
    // Three windows turn the department into a number themselves and report error 13 when that
    // fails. In the other rows the wrong value reaches the database, whose message repeats it, so
    // the value itself is what the box must contain.
    const struct {
        Window window;
        const char *department;
        const char *room;
        const char *start;
        const char *told;
    } cases[] = {
        {Window::Volume, "rawat", "", "2019-05-01", "13 Type mismatch"},
        {Window::PerClass, "rawat", "", "2019-05-01", "13 Type mismatch"},
        {Window::StaffGroups, "rawat", "", "2019-05-01", "13 Type mismatch"},
        // The recap and the detail hand the department to the database, which refuses it.
        {Window::Recap, "rawat", "", "2019-05-01", "rawat"},
        {Window::Detail, "rawat", "", "2019-05-01", "rawat"},
        {Window::Volume, "", "ruang", "2019-05-01", "ruang"},
        {Window::Recap, "", "", "awal bulan", "awal bulan"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.told);
        // One scripted operator serves all rows, so the count of one message below is only right
        // when the list starts empty.
        person.messages.clear();
        // No lines means no file was printed, not even a title, unlike a report that merely finds
        // no rows.
        EXPECT_TRUE(report(c.window, QString::fromLatin1(c.department), QString::fromLatin1(c.room), {},
                           QString::fromLatin1(c.start))
                        .isEmpty());
        ASSERT_EQ(person.messages.size(), 1);
        const Operator::Message &box = person.messages.first();
        EXPECT_TRUE(box.text.contains(QLatin1String(c.told))) << box.text.toStdString();
        // The box starts with an error number, followed by a blank and the description, as in "13
        // Type mismatch". This holds for the database's errors too.
        EXPECT_TRUE(box.text.front().isDigit() && box.text.contains(u' ')) << box.text.toStdString();
        EXPECT_EQ(box.title, QCoreApplication::applicationName());
        EXPECT_EQ(box.buttons, Operator::Buttons::Ok);
    }
}
