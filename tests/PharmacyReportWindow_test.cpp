/*
 * Checks two things about the pharmacy report windows: the heading made from a room id, and the
 * printer a preview starts on. The first needs only a static lookup on the shared connection. The
 * second opens the reports one after another against a settings file in which each candidate key
 * names a recognisable printer. The connection and the windows belong to the whole process, so
 * each preview is closed and deleted before the next, and the connection is closed at the end.
 */
#include "modules/pharmacyreports/PharmacyReportWindow.h"

#include "data/Koneksi.h"
#include "data/ProgramPaths.h"
#include "modules/pharmacyreports/frmCRDetailPengeluaranObat.h"
#include "modules/pharmacyreports/frmCRLaporanRekapRetur.h"
#include "modules/pharmacyreports/frmCRPemakaianVaksin.h"
#include "modules/pharmacyreports/frmCRPenjualanFarmasi.h"
#include "modules/pharmacyreports/frmCRPenjualanHarianFarmasi.h"
#include "modules/pharmacyreports/frmCRPenjualanKaryawanFarmasi.h"
#include "modules/pharmacyreports/frmCRPenjualanObatBebas.h"
#include "tests/support/ScriptedOperator.h"
#include "tests/support/TestDatabase.h"
#include "text/Failure.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

// A real name is printed only for room 41. No id, a NULL name, an empty name and an id without a
// row all fall back to SEMUA DEPO.
TEST(PharmacyReportWindow, HeadsTheRoomByItsNameOrAllDepots)
{
    QTemporaryDir programFolder;
    TestDatabase database;
    ProgramPaths::setAppDir(programFolder.path());
    database.writeConnectionSettings(programFolder.path());
    database.execute("INSERT INTO ruangan_m (id, namaruangan) VALUES (41, 'Depo Rawat Jalan'), (42, NULL), (43, '')");
    const struct {
        const char *idRuangan;
        const char *heading;
    } cases[] = {
        {"41", "Ruangan : Depo Rawat Jalan"},
        {"", "Ruangan : SEMUA DEPO"},
        {"42", "Ruangan : SEMUA DEPO"},
        {"43", "Ruangan : SEMUA DEPO"},
        {"99", "Ruangan : SEMUA DEPO"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.idRuangan);
        // The lookup opens the shared connection when it is closed.
        Koneksi::closeConnection();
        // Room 41 yields its name although the connection was closed just before, so the lookup
        // must have opened it.
        EXPECT_EQ(PharmacyReportWindow::roomHeading(QString::fromLatin1(c.idRuangan)).toStdString(), c.heading);
    }
    // An id that is no number is a failed query, not a wider heading.
    EXPECT_THROW(PharmacyReportWindow::roomHeading(QStringLiteral("41 OR 1=1")), Failure);
    // The lookups leave the connection open, and the next test should not inherit it.
    Koneksi::closeConnection();
}

// The settings hold printers for loading a preview and others for printing, the latter all
// file:/print. A window that mixed up the two would show that name.
TEST(PharmacyReportWindow, APreviewListsThePrinterOfItsLoadKey)
{
    QTemporaryDir folder;
    TestDatabase database;
    // QTemporaryDir makes only the outer folder, so the subfolder for the connection settings has
    // to be created here.
    QDir().mkpath(folder.filePath(QStringLiteral("app")));
    ProgramPaths::setAppDir(folder.filePath(QStringLiteral("app")));
    ProgramPaths::setDriveRoot(folder.path());
    database.writeConnectionSettings(folder.filePath(QStringLiteral("app")));
    QFile ini(folder.filePath(QStringLiteral("Setting.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Printer]\r\nLaporanPenerimaan=file:/receipts-list~\r\nLaporanPenjualan=file:/sales-list~\r\n"
              "LaporanPenjualanHarianFarmasi=file:/print~\r\nLaporanPenjualanObatPerDokter=file:/print~\r\n");
    // Has to be closed before the first preview, or the text might still be in the buffer when the
    // printer is looked up.
    ini.close();
    ScriptedOperator person;
    person.screen = true;

    // none is a null string and stands for each filter that is left open.
    const QString from = QStringLiteral("2024-03-01"), to = QStringLiteral("2024-03-01 23:59:59"), none;
    const QString name = QStringLiteral("Dewi"), view = QStringLiteral("true");
    // The argument order varies: the sales reports take the name first, while the return and
    // vaccine reports take it after the period. Two classes appear twice, because each has two
    // members that open a preview.
    const std::function<PharmacyReportWindow *()> previews[] = {
        [&] {
            auto &window = ReportWindow::instance<frmCRPenjualanHarianFarmasi>();
            window.CetakPenjualanHarianFarmasi(name, from, to, none, none, none, view);
            return &window;
        },
        [&] {
            auto &window = ReportWindow::instance<frmCRPenjualanHarianFarmasi>();
            window.CetakPenjualanHarianFarmasiBebas(name, from, to, none, none, none, view);
            return &window;
        },
        [&] {
            auto &window = ReportWindow::instance<frmCRPenjualanFarmasi>();
            window.CetakPenjualanFarmasi(name, from, to, none, none, none, view);
            return &window;
        },
        [&] {
            auto &window = ReportWindow::instance<frmCRPenjualanObatBebas>();
            window.Cetak(name, from, to, none, none, none, none, view);
            return &window;
        },
        [&] {
            auto &window = ReportWindow::instance<frmCRPenjualanKaryawanFarmasi>();
            window.Cetak(name, from, to, none, none, none, none, view);
            return &window;
        },
        [&] {
            auto &window = ReportWindow::instance<frmCRLaporanRekapRetur>();
            window.Cetak(none, from, to, name, view);
            return &window;
        },
        [&] {
            auto &window = ReportWindow::instance<frmCRPemakaianVaksin>();
            window.CetakDetail(none, from, to, name, view);
            return &window;
        },
        [&] {
            auto &window = ReportWindow::instance<frmCRPemakaianVaksin>();
            window.cetakRekap(none, from, to, name, view);
            return &window;
        },
    };
    // No report rows were inserted, so each preview also has to open with nothing to list.
    for (const auto &preview : previews) {
        // Opened anew for each preview, so none depends on the state in which the one before left
        // the connection.
        Koneksi::OpenConnection();
        PharmacyReportWindow *window = preview();
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->cboPrinter->currentText().toStdString(), "file:/receipts-list");
        window->close();
        // Deletion is carried out here because no event loop runs. Otherwise the second preview of
        // a class could meet the window of the first.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    {
        // This report differs from the eight above: its preview starts on the LaporanPenjualan
        // printer. The block keeps the reference from being used after its window is deleted.
        Koneksi::OpenConnection();
        auto &window = ReportWindow::instance<frmCRDetailPengeluaranObat>();
        window.Cetak(name, from, to, none, none, none, view);
        EXPECT_EQ(window.cboPrinter->currentText().toStdString(), "file:/sales-list");
        window.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Koneksi::closeConnection();
}
