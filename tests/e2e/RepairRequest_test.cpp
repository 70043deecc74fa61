// The maintenance installation's repair request, asked for over HTTP like the web
// application does, and read back from the printer of its print key.
#include "tests/support/DocumentTest.h"

#include <QRegularExpression>

namespace {

// Request PL-1 is filled in; PL-2 lacks its report number, product, quantity, finish and
// job status; PL-3 is switched off; PL-4's room has no master row. Employee 17 has no
// civil-service number.
const char *const RepairRequestFixture = R"(
INSERT INTO ruangan_m (id, namaruangan) VALUES (61, 'Instalasi Rawat Inap Paviliun Anggrek Lantai 3 Sayap Timur');
INSERT INTO jabatan_m (id, namajabatan) VALUES (5, 'Direktur');
INSERT INTO pegawai_m (id, namalengkap, nama, nippns, objectjabatanstrukturalfk) VALUES
  (11, 'dr. Ratna Wulandari, Sp.PD., M.Kes.', 'Ratna', '197805122005012003', 5),
  (15, 'Ir. Bambang Sutrisno, M.T.', 'Bambang', '196912011995031002', NULL),
  (16, 'Agus Prasetyo, A.Md.T.', 'Agus', '199001152015031004', NULL),
  (17, 'Suparman', 'Suparman', NULL, NULL),
  (21, 'Dewi Lestari', 'Dewi Lestari', NULL, NULL);
INSERT INTO statuspekerjaan_m (id, namaexternal, reportdisplay) VALUES (2, 'SELESAI', 'Selesai Dikerjakan');
INSERT INTO jenispekerjaan_m (id, reportdisplay) VALUES (7, 'Kebocoran Pipa'), (8, 'Instalasi Air Bersih');
INSERT INTO produk_m (id, namaproduk) VALUES (901, 'Pipa PVC 3/4 inci Rucika AW 4 meter');
INSERT INTO strukplanning_t (norec, statusenabled, tglplanning, startdate, duedate, deskripsiplanning,
  rincianexecuteplanning_askep, nomerlaporan, qtyproduk, objectruanganfk, objectpegawaipjawabfk, narasumberfk,
  objectstatuspekerjaanfk, objectjenispekerjaanfk, objectjenisalatfk, objectprodukfk) VALUES
  ('PL-1', true, '2024-03-05 08:15:30', '2024-03-05 09:00:00', '2024-03-06 14:30:05',
   'Pipa air di kamar mandi pasien bocor', 'Pipa diganti baru', '012/IPSRS/III/2024', 2, 61, 16, 21, 2, 7, 8, 901),
  ('PL-2', true, '2024-03-07 10:00:00', '2024-03-07 11:20:00', NULL, 'Keran wastafel macet', NULL, NULL, NULL,
   61, NULL, 21, NULL, 7, 8, NULL),
  ('PL-3', false, '2024-03-08 10:00:00', NULL, NULL, 'Dibatalkan', NULL, NULL, NULL, 61, NULL, NULL, NULL, NULL, NULL, NULL),
  ('PL-4', true, '2024-03-09 10:00:00', NULL, NULL, 'Ruangan lama', NULL, NULL, NULL, 999, NULL, NULL, NULL, NULL, NULL, NULL);
)";

// The form must come out under this key. The other key gets a folder of its own as well, so that a
// form printed there by mistake would be seen.
const QString RepairRequestPrintKey = QStringLiteral("PermohonanPerbaikan");
const QString RepairRequestLoadKey = QStringLiteral("PasienDaftar");
// The same answer comes back for a printed form, a preview and a failed query, so print() can
// check it every time and the tests tell the outcomes apart by what was printed or shown.
const char *const RepairRequestAnswer = R"({"Status":"Cetak Laporan Permohonan Perbaikan","by":"ir@norwik"})";

class RepairRequest : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(QString::fromUtf8(RepairRequestFixture));
        usePrinterFolder(RepairRequestPrintKey);
        usePrinterFolder(RepairRequestLoadKey);
        DocumentTest::SetUp();
    }

    // The printed form on one line; empty when nothing was printed. Signatories in the
    // order director, head of division, work unit, room, maintenance, technician.
    QString print(const QByteArray &norec, const QByteArray &title = "Kepala+Bidang+Penunjang+Medik",
                  const QByteArray &signatories = "11&b=17&c=&d=999&e=15&f=16", const QByteArray &view = "false")
    {
        // The signatories argument starts with the bare value of a, and the title goes in right
        // after it: "11&b=17&c=" becomes "a=11&jab=...&b=17&c=". It must therefore contain an "&"
        // even when the first id is empty, as in "&b=&c=", because the split looks for the first
        // one.
        const QByteArray answer = request("/printvb/ipsrs?cetak-permohonan-perbaikan=1&norec=" + norec + "&a=" +
                                          signatories.left(signatories.indexOf('&')) + "&jab=" + title +
                                          signatories.mid(signatories.indexOf('&')) + "&view=" + view +
                                          "&user=Dewi+Lestari");
        EXPECT_EQ(answer.toStdString(), RepairRequestAnswer);
        const QStringList printed = printedTexts(RepairRequestPrintKey);
        // An unchanged number of reports means this request printed nothing. That is a normal
        // result for previews and failed queries, so it is returned as an empty string and not
        // treated as an error.
        if (printed.size() == printedBefore_)
            return {};
        // Moving the count forward lets one test call print() several times. The last text is
        // taken as the new one, so reports have to be listed oldest first.
        printedBefore_ = printed.size();
        return oneLine(printed.last());
    }

    static int count(const QString &text, const char *pattern)
    {
        return int(text.count(QRegularExpression(QString::fromLatin1(pattern))));
    }

private:
    // Starts at zero because the print folder is expected to be empty when a test begins.
    qsizetype printedBefore_ = 0;
};

} // namespace

TEST_F(RepairRequest, PrintsTheRequestWithItsTimesProductAndSignatoriesOnItsOwnPrinter)
{
    // The default signatories cover each case: 11, 15 and 16 have a civil-service number, 17 has
    // none, c is empty and 999 is unknown.
    const QString form = print("PL-1");
    ASSERT_FALSE(form.isEmpty()) << program.output().toStdString();
    const std::string text = form.toStdString();
    // The planning time gives 08:15:30, the start 09:00:00 and the finish 14:30:05 on the next
    // day. Both "Instalasi Air Bersih" and "Kebocoran Pipa" come from jenispekerjaan_m, through
    // objectjenisalatfk 8 and objectjenispekerjaanfk 7.
    for (const char *shown : {"No. Laporan : 012/IPSRS/III/2024", "Instalasi Rawat Inap Paviliun Anggrek Lantai 3 Sayap Timur",
                              "05-03-2024", "08:15:30", "Pelapor : Dewi Lestari", "Instalasi Air Bersih",
                              "Kebocoran Pipa", "Pipa air di kamar mandi pasien bocor", "09:00:00", "06-03-2024",
                              "14:30:05", "Selesai Dikerjakan", "Pipa diganti baru",
                              "Pipa PVC 3/4 inci Rucika AW 4 meter", "Jumlah : 2", "Kepala Bidang Penunjang Medik",
                              "dr. Ratna Wulandari, Sp.PD., M.Kes.", "NIP. 197805122005012003", "Suparman",
                              "Ir. Bambang Sutrisno, M.T.", "NIP. 196912011995031002", "Agus Prasetyo, A.Md.T.",
                              "NIP. 199001152015031004", "Dicetak oleh : Dewi Lestari"})
        EXPECT_TRUE(form.contains(QString::fromUtf8(shown))) << shown << "\n" << text;
    // The room, the finish and the work done stand on the form and again on its slip.
    EXPECT_EQ(form.count(QStringLiteral("Paviliun Anggrek")), 2) << text;
    EXPECT_EQ(form.count(QStringLiteral("14:30:05")), 2) << text;
    EXPECT_EQ(form.count(QStringLiteral("Pipa diganti baru")), 2) << text;
    // Six numbers: three known, one employee without one, the empty and the unknown id.
    EXPECT_EQ(count(form, R"(NIP\.)"), 6) << text;
    // Six labels less three numbers and two dashes leave one bare "NIP.", that of employee 17. An
    // employee without a number prints blank; only an id that finds nobody prints "-".
    EXPECT_EQ(count(form, R"(NIP\. \d{18})"), 3) << text;
    EXPECT_EQ(count(form, R"(NIP\. -)"), 2) << text;
    // The form loads under one key and prints under another.
    EXPECT_TRUE(printedTexts(RepairRequestLoadKey).isEmpty());
}

TEST_F(RepairRequest, ARequestWithoutNumberProductOrFinishPrintsTheDefaults)
{
    // The title and all six ids are empty. The argument still begins with "&", which print() needs
    // to find where a ends.
    const QString form = print("PL-2", "", "&b=&c=&d=&e=&f=");
    ASSERT_FALSE(form.isEmpty()) << program.output().toStdString();
    const std::string text = form.toStdString();
    // The empty number leaves only the fixed parts of its pattern, a missing quantity becomes 0
    // and a missing title gets the default heading.
    EXPECT_TRUE(form.contains(QStringLiteral("No. Laporan : /IPSRS/ /"))) << text;
    EXPECT_TRUE(form.contains(QStringLiteral("Jumlah : 0"))) << text;
    EXPECT_TRUE(form.contains(QStringLiteral("Ka Bid /Ka Bag"))) << text;
    EXPECT_TRUE(form.contains(QStringLiteral("Keran wastafel macet"))) << text;
    EXPECT_TRUE(form.contains(QStringLiteral("11:20:00"))) << text;
    EXPECT_EQ(count(form, R"(NIP\. -)"), 6) << text;
    // The labels follow one another with nothing between them, so this one text shows that the
    // finish date, its time, the job status and the work done are all blank.
    EXPECT_TRUE(form.contains(QStringLiteral("Selesai Dikerjakan : Jam : Status Pekerjaan : Uraian Pekerjaan :")))
        << "no finish, job status or work done: " << text;
}

TEST_F(RepairRequest, ARequestNotFoundSwitchedOffOrWithoutItsRoomPrintsAnEmptyForm)
{
    // PL-9 is in no row. PL-4 exists and is switched on, but its room 999 is not in ruangan_m, and
    // that empties the whole form, not just the room.
    for (const QByteArray norec : {"PL-9", "PL-3", "PL-4"}) {
        SCOPED_TRACE(norec.constData());
        const QString form = print(norec);
        ASSERT_FALSE(form.isEmpty()) << program.output().toStdString();
        EXPECT_TRUE(form.contains(QStringLiteral("FORMULIR PERMOHONAN PERBAIKAN")));
        // The heading is still printed, but nothing else of a filled form. The ids and the user
        // are sent as in the first test, so the missing names show that signatories, reporter and
        // printing user all depend on the request being found.
        EXPECT_FALSE(form.contains(QStringLiteral("NIP."))) << form.toStdString();
        EXPECT_FALSE(form.contains(QStringLiteral("Dewi Lestari"))) << form.toStdString();
        EXPECT_FALSE(form.contains(QStringLiteral("Ratna"))) << form.toStdString();
    }
}

TEST_F(RepairRequest, AnyViewButTheExactFalsePreviewsAndAnIdThatIsNoNumberPrintsNothing)
{
    // Counts the previews expected so far. It goes up by one for each view value and is compared
    // once more at the end.
    int previews = 0;
    for (const QByteArray view : {"False", "true", ""}) {
        SCOPED_TRACE(view.constData());
        // Only the exact "false" prints, so "False", "true" and an empty value must each leave the
        // print folder as it was.
        EXPECT_TRUE(print("PL-1", "Kabid", "11&b=&c=&d=&e=&f=", view).isEmpty());
        const QStringList shown = previewTexts();
        ASSERT_EQ(shown.size(), ++previews);
        EXPECT_TRUE(oneLine(shown.constLast()).contains(QStringLiteral("012/IPSRS/III/2024")));
    }
    // The id is bound as it came: one that is no number fails its query and the form.
    EXPECT_TRUE(print("PL-1", "Kabid", "11+OR+1&b=&c=&d=&e=&f=").isEmpty());
    // The last request used the printing view, so an unchanged preview count shows that the failed
    // form did not turn up as a preview either.
    EXPECT_EQ(previewTexts().size(), previews);
}
