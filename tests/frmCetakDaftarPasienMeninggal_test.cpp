/*
 * Runs the death certificate window against a test database and reads its printouts back as PDF
 * text. Cetak loads one registration into the window and shows it, and instance() hands out the
 * same window until it is closed. SetUp writes the connection settings and the rows before it
 * opens the shared connection, and TearDown closes that connection and the windows so that the
 * next test starts without them.
 */
#include "modules/jenazah/frmCetakDaftarPasienMeninggal.h"

#include "data/Koneksi.h"
#include "data/ProgramPaths.h"
#include "printing/shell/ReportPreview.h"
#include "tests/support/PdfPages.h"
#include "tests/support/ScriptedOperator.h"
#include "tests/support/TestDatabase.h"
#include "text/Failure.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class frmCetakDaftarPasienMeninggalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir().mkpath(dir.filePath(QStringLiteral("app")));
        // The paths are set before the connection is opened, because the settings are written into
        // this same app folder.
        ProgramPaths::setAppDir(dir.filePath(QStringLiteral("app")));
        ProgramPaths::setDriveRoot(dir.path());
        database.writeConnectionSettings(dir.filePath(QStringLiteral("app")));
        database.execute(R"(
            INSERT INTO v_profile (id, namalengkap, alamatlengkap, namakotakabupaten, kodepos, fixedphone)
            VALUES (1, 'RSUD WENHAVEN', 'Jl. Merdeka No. 1', 'Wenhaven', '61211', '(031) 555-0101');
            INSERT INTO v_daftarpasieninstalasijenazah
              (noregistrasi, nocm, namapasien, umurtahun, umurbulan, umurhari, jeniskelamin, tglmeninggal, dokterpemeriksa)
            VALUES ('2403150001', '00012345', 'SRI HANDAYANI', 67, 4, 12, 'P', '2024-03-15 04:10:00', 'dr. Hendra'),
                   ('2403150002', '00012346', 'YOHANES PURBA', 58, 0, 3, 'L', '2024-03-15 21:45:00', 'dr. Ratna');
        )");
        person.screen = true;
        Koneksi::OpenConnection();
    }
    void TearDown() override
    {
        Koneksi::closeConnection();
        for (QWidget *window : person.shownWindows)
            window->close();
        // No event loop runs between tests, so windows waiting for deferred deletion would live on
        // unless these events are sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // What the window's print button prints, read back; each print goes into a folder of its own.
    QString printed(frmCetakDaftarPasienMeninggal &window)
    {
        // With a new folder for each print, a single PDF in it must come from this click; an
        // earlier certificate cannot be read by mistake.
        const QString folder = dir.filePath(QStringLiteral("printed%1").arg(++prints_));
        person.printChoices = {{QStringLiteral("file:") + folder, 1}};
        window.ReportViewer1->cmdCetak->click();
        const QStringList files = QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files);
        // No file, or more than one, gives an empty text, which fails the checks for a name.
        if (files.size() != 1)
            return {};
        return pdfPages(QDir(folder).filePath(files.at(0))).join(u'\f');
    }

    QTemporaryDir dir;
    TestDatabase database;
    ScriptedOperator person;

private:
    int prints_ = 0;
};

} // namespace

TEST_F(frmCetakDaftarPasienMeninggalTest, TheNextCertificateIsDrawnInTheOpenWindowAndAfterClosingInANewOne)
{
    frmCetakDaftarPasienMeninggal &window = frmCetakDaftarPasienMeninggal::instance();
    window.Cetak(QStringLiteral("2403150001"));
    ASSERT_EQ(person.shownWindows.size(), 1);
    EXPECT_EQ(person.shownWindows.at(0), &window);
    EXPECT_EQ(person.shownMaximised, QList<bool>{true}) << "maximised before it is shown";
    EXPECT_FALSE(window.ReportViewer1->cmdCetak->isHidden());
    const QString first = printed(window);
    EXPECT_TRUE(first.contains(QStringLiteral("SRI HANDAYANI"))) << first.toStdString();

    frmCetakDaftarPasienMeninggal &again = frmCetakDaftarPasienMeninggal::instance();
    EXPECT_EQ(&again, &window);
    again.Cetak(QStringLiteral("2403150002"));
    const QString second = printed(again);
    EXPECT_TRUE(second.contains(QStringLiteral("YOHANES PURBA"))) << second.toStdString();
    EXPECT_TRUE(second.contains(QStringLiteral("Laki-Laki")));
    // The second certificate replaces the first in the open window instead of being added to its
    // pages.
    EXPECT_FALSE(second.contains(QStringLiteral("SRI HANDAYANI"))) << second.toStdString();
    EXPECT_FALSE(second.contains(QStringLiteral("Perempuan")));

    window.close();
    frmCetakDaftarPasienMeninggal &next = frmCetakDaftarPasienMeninggal::instance();
    EXPECT_NE(&next, &window);
    next.Cetak(QStringLiteral("2403150001"));
    // Three calls of Cetak, three showings: the first window is listed twice, since drawing into
    // it shows it again, and the new one once.
    EXPECT_EQ(person.shownWindows.size(), 3);
    EXPECT_EQ(person.shownWindows.last(), &next);
}

TEST_F(frmCetakDaftarPasienMeninggalTest, ACertificateThatCannotBeMadeShowsNothingNewAndGivesThePointerBack)
{
    frmCetakDaftarPasienMeninggal &window = frmCetakDaftarPasienMeninggal::instance();
    window.Cetak(QStringLiteral("2403150001"));
    // No override cursor means that the busy pointer was taken back; the same must hold after a
    // failure, when Cetak leaves by an exception.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // No mortuary patient of that number, then no profile row 1.
    EXPECT_THROW(window.Cetak(QStringLiteral("2403159999")), Failure);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // This patient does exist, so with the profile gone the second failure has a different cause
    // from the first.
    database.execute("DELETE FROM v_profile");
    EXPECT_THROW(window.Cetak(QStringLiteral("2403150002")), Failure);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // A failed call does not reach the showing, so the count stays at the one good certificate.
    EXPECT_EQ(person.shownWindows.size(), 1);
    // The window prints what it had already loaded, although the profile row has been deleted
    // meanwhile.
    const QString shown = printed(window);
    EXPECT_TRUE(shown.contains(QStringLiteral("SRI HANDAYANI"))) << "the open certificate stays as it was";
    EXPECT_FALSE(shown.contains(QStringLiteral("YOHANES PURBA")));
}
