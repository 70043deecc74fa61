// Which printer the previews of the pharmacy's labels, delegation form and queue ticket
// start on, and what the queue ticket's Cetak remembers.
#include "data/Koneksi.h"
#include "data/PreviewPrinterSetting.h"
#include "data/ProgramPaths.h"
#include "modules/farmasi/frmCetakFormasiDelegasiPemberianObat.h"
#include "modules/labels/frmCetakAntrianFarmasi.h"
#include "modules/labels/frmCetakLabelFarmasiAdmin.h"
#include "modules/labels/frmCetakLabelFarmasiKemo.h"
#include "modules/labels/frmCetakLabelFarmasiTPN.h"
#include "tests/support/ScriptedOperator.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/TestDatabase.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

class PharmacyPreviewPrinters : public ::testing::Test {
protected:
    // The app folder has to exist before the connection settings are written into it, and the
    // settings before the connection is opened on the last line.
    void SetUp() override
    {
        QDir().mkpath(folder.filePath(QStringLiteral("app")));
        ProgramPaths::setAppDir(folder.filePath(QStringLiteral("app")));
        ProgramPaths::setDriveRoot(folder.path());
        database.writeConnectionSettings(folder.filePath(QStringLiteral("app")));
        QFile ini(folder.filePath(QStringLiteral("Setting.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // Each key names a different target, so the text in the printer box reveals which key was
        // read. Only the tickets target lies inside the temporary folder, because it is the only
        // one of the four that gets printed to.
        ini.write(("[Printer]\r\nLaporanPenerimaan=file:/receipts-list~\r\nLabelFarmasi=file:/labels~\r\n"
                   "FRM-DelegasiPemberianObat=file:/delegation~\r\nAntrianFarmasi=" + printer("tickets") + "~\r\n")
                      .toUtf8());
        // Closing writes out the buffered text, so the windows find the complete file when they
        // read their printer.
        ini.close();
        database.execute(
            "INSERT INTO jeniskelamin_m (id, jeniskelamin, reportdisplay) VALUES (1, 'Laki-laki', 'L');"
            "INSERT INTO kelompokpasien_m (id, kelompokpasien) VALUES (1, 'Umum');"
            "INSERT INTO ruangan_m (id, namaruangan) VALUES (31, 'Poli Umum');"
            "INSERT INTO pasien_m (id, nocm, namapasien, objectjeniskelaminfk) VALUES (1, '000101', 'Ahmad Fauzi', 1);"
            "INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, objectruanganlastfk, objectkelompokpasienlastfk)"
            " VALUES ('p1', '2403050001', 1, 31, 1);"
            "INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk) VALUES ('apd1', 'p1', 31);"
            "INSERT INTO antrianapotik_t (norec, noresep, jenis, noantri) VALUES ('q1', 'RSP-0001', 'B', 12);");
        person.screen = true;
        Koneksi::OpenConnection();
    }
    // The windows are closed and deleted first and the connection goes last, so no window outlives
    // the connection it was opened with.
    void TearDown() override
    {
        for (QWidget *window : person.shownWindows)
            window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Koneksi::closeConnection();
    }

    // printer("chosen") is "file:" followed by the path of the folder chosen, the same folder that
    // filesIn("chosen") counts.
    QString printer(const char *name) const { return QStringLiteral("file:") + folder.filePath(QLatin1String(name)); }
    // A folder that was never created counts as 0, so a check that nothing was printed needs no
    // preparation.
    qsizetype filesIn(const char *name) const
    {
        return QDir(folder.filePath(QLatin1String(name))).entryList(QDir::Files).size();
    }
    // The reference is good only as long as the window lives. Once deferred deletions have run it
    // must not be used again without a new call.
    frmCetakAntrianFarmasi &ticket(const QString &view)
    {
        auto &window = ReportWindow::instance<frmCetakAntrianFarmasi>();
        window.cetakBuktiAntrianFarmasi(QStringLiteral("RSP-0001"), QStringLiteral("2403050001"), view);
        return window;
    }

    // Declared first, so the temporary home is in place before the other members are built and is
    // removed after them.
    TemporaryHome home;
    QTemporaryDir folder;
    TestDatabase database;
    ScriptedOperator person;
};

} // namespace

// All three labels start on the printer of LaporanPenerimaan although the settings file also has a
// LabelFarmasi entry; a preview that took the latter would show file:/labels.
TEST_F(PharmacyPreviewPrinters, LabelsStartOnTheReceiptListPrinterAndTheFormOnItsOwn)
{
    // SetUp adds no row for r1, so the label previews have to open without any.
    const QString norec = QStringLiteral("r1"), view = QStringLiteral("true");
    const struct {
        // The members differ in name and arguments, so each is wrapped to return its window as the
        // common base. The lambdas capture norec and view by reference, which holds because both
        // live until the test ends.
        std::function<ReportWindow *()> preview;
        const char *listed;
    } cases[] = {
        {[&] {
             auto &window = ReportWindow::instance<frmCetakLabelFarmasiAdmin>();
             window.CetakLabelFarmasi(norec, view);
             return &window;
         },
         "file:/receipts-list"},
        {[&] {
             auto &window = ReportWindow::instance<frmCetakLabelFarmasiKemo>();
             window.CetakLabelFarmasi(norec, view);
             return &window;
         },
         "file:/receipts-list"},
        {[&] {
             auto &window = ReportWindow::instance<frmCetakLabelFarmasiTPN>();
             window.CetakLabelFarmasi(norec, view);
             return &window;
         },
         "file:/receipts-list"},
        {[&] {
             auto &window = ReportWindow::instance<frmCetakFormasiDelegasiPemberianObat>();
             window.Cetak(QStringLiteral("2403050001"), view);
             return &window;
         },
         "file:/delegation"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.listed);
        ReportWindow *window = c.preview();
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->cboPrinter->currentText().toStdString(), c.listed);
    }
}

// Goes through the life of the remembered value: empty at first, left empty by a refused print,
// set by Cetak, overwritten from outside, and finally untouched by a direct print.
TEST_F(PharmacyPreviewPrinters, TheTicketPreviewStartsOnTheRememberedPrinterThatCetakWrites)
{
    frmCetakAntrianFarmasi &first = ticket(QStringLiteral("true"));
    EXPECT_EQ(first.cboPrinter->currentText(), QString()) << "nothing remembered yet";
    // With no printer chosen, Cetak shows a message and remembers nothing.
    first.cmdCetak->click();
    ASSERT_EQ(person.messages.size(), 1);
    EXPECT_EQ(person.messages.at(0).text, QStringLiteral("Printer belum dipilih"));
    EXPECT_EQ(person.messages.at(0).title, QStringLiteral(".: Information"));
    EXPECT_EQ(PreviewPrinterSetting::read(), QString());

    // Typed in as free text, so a printer that is not in the list can be used.
    first.cboPrinter->setEditText(printer("chosen"));
    first.cmdCetak->click();
    EXPECT_EQ(filesIn("chosen"), 1);
    EXPECT_EQ(PreviewPrinterSetting::read(), printer("chosen"));

    // The value the registration documents wrote is the one the next preview starts on.
    PreviewPrinterSetting::write(printer("registration"));
    // An empty view value opens a preview just as "true" does; "false" further down prints at
    // once.
    frmCetakAntrianFarmasi &second = ticket(QStringLiteral(""));
    EXPECT_EQ(second.cboPrinter->currentText(), printer("registration"));

    // Printing without preview uses the settings file and leaves the value alone.
    ticket(QStringLiteral("false"));
    // Lets a window that was marked for deletion go before the printed files are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(filesIn("tickets"), 1);
    // The remembered printer is only a starting point for previews: the direct print went to the
    // tickets folder, and this one stays without files.
    EXPECT_EQ(filesIn("registration"), 0);
    EXPECT_EQ(PreviewPrinterSetting::read(), printer("registration"));
}
