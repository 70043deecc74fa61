// The staff remuneration list of the closings of a period, room groups and then employees,
// asked for over HTTP and read back from the printed PDF.
#include "tests/support/DocumentTest.h"

#include <QRegularExpression>

namespace {

// Room-group shares of two rooms, one room's staff of two entry dates; employees' own
// shares, one without entry date, grade or position; shares that fall in neither part;
// an inactive employee, share and closing, and a closing after the period.
const char *const StaffRemunerationListFixture = R"(
INSERT INTO sdm_golongan_m (id, name) VALUES (1, 'III/a');
INSERT INTO jabatan_m (id, namajabatan) VALUES (4, 'Perawat Pelaksana');
INSERT INTO pegawai_m (id, namalengkap, statusenabled, tglmasuk, objectgolonganfk, objectjabatanfungsionalfk) VALUES
  (21, 'Dewi Lestari', true, '2010-01-04', 1, 4), (22, 'Budi Santoso', true, NULL, NULL, NULL),
  (23, 'Eko Prasetyo', false, '2011-02-03', NULL, NULL), (24, 'Rina Apriyani', true, '2015-05-05', NULL, NULL);
INSERT INTO ruangan_m (id, namaruangan) VALUES (35, 'Ruang Melati'), (36, 'Ruang Mawar');
INSERT INTO detailjenispagu_t (id, detailjenispagu) VALUES (142, 'Jasa Kelompok Ruangan'), (1, 'Jasa Pelayanan');
INSERT INTO strukclosing_t (norec, noclosing, tglclosing, tglawal, tglakhir, statusenabled) VALUES
  ('c1', 'CL/2024/03/001', '2024-03-31 17:00', '2024-03-01', '2024-03-31', true),
  ('c2', 'CL/2024/03/002', '2024-03-31 17:00', '2024-03-01', '2024-03-31', false),
  ('c3', 'CL-2024-04', '2024-04-02 08:00', '2024-04-01', '2024-04-30', true);
INSERT INTO detailpegawaipagu_t (norec, strukclosingfk, pegawaiid, ruanganfk, djpid, jenispaginilaitotal, statusenabled)
VALUES
  ('a1', 'c1', 21, 35, 142, 1000.50, true), ('a2', 'c1', 24, 35, 142, 2000.25, true),
  ('a3', 'c1', 22, 36, 142, 500, true), ('a4', 'c1', 21, NULL, 1, 300.75, true),
  ('a5', 'c1', 22, NULL, 1, 400, true), ('a6', 'c1', 21, 35, 1, 111, true),
  ('a7', 'c1', 21, NULL, 142, 222, true), ('a8', 'c1', 21, NULL, NULL, 333, true),
  ('a9', 'c1', 23, 36, 142, 444, true), ('a10', 'c1', 21, NULL, 1, 555, false),
  ('a11', 'c2', 21, NULL, 1, 666, true), ('a12', 'c3', 21, NULL, 1, 777, true),
  ('a13', 'c1', 21, NULL, 1, 50, true);
)";

const QString StaffRemunerationListPrintKey = QStringLiteral("Billing");

const QString Melati2010 = QStringLiteral("35 Ruang Melati CL/2024/03/001 - 2010-01-04 Jasa Kelompok Ruangan 1.000,50");
const QString Melati2015 = QStringLiteral("35 Ruang Melati CL/2024/03/001 - 2015-05-05 Jasa Kelompok Ruangan 2.000,25");
const QString Mawar = QStringLiteral("36 Ruang Mawar CL/2024/03/001 - - Jasa Kelompok Ruangan 500,00");
const QString Dewi = QStringLiteral("21 Dewi Lestari CL/2024/03/001 III/a 2010-01-04 Perawat Pelaksana 350,75");
const QString Budi = QStringLiteral("22 Budi Santoso CL/2024/03/001 400,00");

class StaffRemunerationList : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(QString::fromUtf8(StaffRemunerationListFixture));
        usePrinterFolder(StaffRemunerationListPrintKey);
        DocumentTest::SetUp();
    }

    // The list printed for the values of pairs 3 to 7 (room, employee, room groups alone,
    // closing number, row limit); "" when nothing printed.
    QString list(const QByteArray &values)
    {
        const int before = int(printedTexts(StaffRemunerationListPrintKey).size());
        EXPECT_EQ(request("/printvb/remun?cetak-laporan-remunerasi-pegawai=&a=2024-03-01&b=2024-03-31+23:59:59&"
                          + values + "&u=Dewi&view=false")
                      .toStdString(),
                  R"({"Status":"Cetak Laporan Remunerasi!!"})");
        return printedTexts(StaffRemunerationListPrintKey).value(before);
    }

    // The lines that begin with an id, and the total.
    static QStringList listLines(const QString &printed)
    {
        static const QRegularExpression line(QStringLiteral("^(\\d+ |TOTAL )"));
        return linesOf(printed).filter(line);
    }
};

} // namespace

TEST_F(StaffRemunerationList, ListsTheRoomGroupsThenTheEmployeesOfTheActiveClosings)
{
    const QString printed = list("r=&p=&k=&c=&n=");
    const QStringList expected = {Melati2010, Melati2015, Mawar, Dewi, Budi, QStringLiteral("TOTAL 4.251,50")};
    EXPECT_EQ(listLines(printed), expected) << printed.toStdString();
    EXPECT_TRUE(linesOf(printed).contains(QStringLiteral("Periode Pagu : 2024-03-01-2024-03-31 23:59:59")))
        << printed.toStdString();
}

TEST_F(StaffRemunerationList, EachChoiceNarrowsTheList)
{
    const struct {
        const char *values;
        QStringList lines;
    } cases[] = {
        // Only the exact text "true" leaves the employees out, and their name filter with them.
        {"r=&p=Budi&k=true&c=&n=", {Melati2010, Melati2015, Mawar, "TOTAL 3.500,75"}},
        {"r=&p=&k=True&c=&n=", {Melati2010, Melati2015, Mawar, Dewi, Budi, "TOTAL 4.251,50"}},
        // Names match in any letter case.
        {"r=melati&p=BUDI&k=&c=&n=", {Melati2010, Melati2015, Budi, "TOTAL 3.400,75"}},
        // A limit of one line in each part keeps the first of each.
        {"r=&p=&k=&c=&n=1", {Melati2010, Dewi, "TOTAL 1.351,25"}},
        {"r=&p=&k=&c=&n=0", {"TOTAL 0,00"}},
        // The "/" of a closing number, sent as it is or escaped, selects the same closing.
        {"r=&p=&k=&c=CL/2024/03/001&n=", {Melati2010, Melati2015, Mawar, Dewi, Budi, "TOTAL 4.251,50"}},
        {"r=&p=&k=&c=CL%2F2024%2F03%2F001&n=", {Melati2010, Melati2015, Mawar, Dewi, Budi, "TOTAL 4.251,50"}},
        {"r=&p=&k=&c=CL/2024/03/002&n=", {"TOTAL 0,00"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.values);
        const QString printed = list(c.values);
        EXPECT_EQ(listLines(printed), c.lines) << printed.toStdString();
    }
}

TEST_F(StaffRemunerationList, ARowLimitThatIsNoWholeNumberPrintsNothingAndSaysSo)
{
    for (const char *limit : {"x", "-1", "1.5", "%202"}) {
        SCOPED_TRACE(limit);
        const qsizetype before = program.output().size();
        EXPECT_TRUE(list(QByteArray("r=&p=&k=&c=&n=") + limit).isEmpty());
        const QString output = program.output().mid(before);
        EXPECT_TRUE(output.contains(QStringLiteral("frmLaporanDaftarRemunerasiPegawai"))) << output.toStdString();
    }
}
