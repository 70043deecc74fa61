/*
 * Checks that the print button of a recap's preview prints that recap and not one of its siblings.
 * SetUp fills a test database with one treatment and one medicine for the same registration, then
 * opens the shared connection. For each of three members the test opens a preview, names a fresh
 * folder as printer, clicks print and reads the text back from the PDF.
 */
#include "modules/laporanpelayanan/frmCrRekapHarianPemeriksaan.h"

#include "data/Koneksi.h"
#include "data/ProgramPaths.h"
#include "tests/support/PdfPages.h"
#include "tests/support/ScriptedOperator.h"
#include "tests/support/TestDatabase.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

class frmCrRekapHarianPemeriksaanTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir().mkpath(dir.filePath(QStringLiteral("app")));
        ProgramPaths::setAppDir(dir.filePath(QStringLiteral("app")));
        ProgramPaths::setDriveRoot(dir.path());
        // The settings file has to be in the application folder before OpenConnection is called
        // below.
        database.writeConnectionSettings(dir.filePath(QStringLiteral("app")));
        // The two services differ in product type, 2 for the treatment and 97 for the medicine, so
        // a recap that picks the wrong type shows the wrong product name. Parent rows come before
        // the rows that refer to them.
        database.execute(R"(
            INSERT INTO departemen_m VALUES (28, 'Rehabilitasi Medik');
            INSERT INTO ruangan_m (id, namaruangan, objectdepartemenfk) VALUES (30, 'Poli Rehabilitasi', 28);
            INSERT INTO jenisproduk_m (id, jenisproduk) VALUES (2, 'Tindakan'), (97, 'Obat');
            INSERT INTO detailjenisproduk_m (id, detailjenisproduk, objectjenisprodukfk) VALUES (2, 'Tindakan', 2),
              (97, 'Obat', 97);
            INSERT INTO produk_m (id, namaproduk, objectdetailjenisprodukfk, objectdepartemenfk) VALUES
              (601, 'Fisioterapi', 2, 28), (701, 'Gel Diklofenak', 97, NULL);
            INSERT INTO pasiendaftar_t (norec, objectruanganlastfk, objectruanganasalfk) VALUES ('r1', 30, 30);
            INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk) VALUES ('a1', 'r1', 30);
            INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargajual) VALUES
              ('p1', 'a1', 601, '2019-03-05 10:00', 1, 110000), ('m1', 'a1', 701, '2019-03-05 11:00', 1, 42500);
        )");
        person.screen = true;
        Koneksi::OpenConnection();
    }
    void TearDown() override
    {
        // The connection is closed while the database member still exists; members are destroyed
        // only after TearDown.
        Koneksi::closeConnection();
        for (QWidget *window : person.shownWindows)
            window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QTemporaryDir dir;
    TestDatabase database;
    ScriptedOperator person;
};

} // namespace

TEST_F(frmCrRekapHarianPemeriksaanTest, ThePreviewsPrintButtonPrintsTheOneRecapItShows)
{
    // The services are dated the 5th and the recaps are asked for with the 14th, so the medicine
    // recap finds its row only if the date stands for the whole month.
    const QString month = QStringLiteral("2019-03-14");
    const struct {
        const char *member;
        std::function<void(frmCrRekapHarianPemeriksaan &)> call;
        const char *shown;
        // A text that must be missing from the printout, taken from what another recap would show.
        // The search is case-sensitive.
        const char *other;
    } cases[] = {
        {"Cetak", [&](auto &w) { w.Cetak("K1", month, "18", "Dewi", ""); }, "Karcis Pendaftaran", "Gel Diklofenak"},
        {"cetakinap", [&](auto &w) { w.cetakinap("K1", month, "16", "Dewi", ""); }, "REHABILITASI MEDIK", "Karcis"},
        {"cetakobat", [&](auto &w) { w.cetakobat("K1", month, "Dewi", ""); }, "Gel Diklofenak", "Fisioterapi"},
    };
    int run = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.member);
        auto &window = ReportWindow::instance<frmCrRekapHarianPemeriksaan>();
        c.call(window);
        // The macro evaluates its argument once, so run goes up by one per case; it is both the
        // expected number of previews and the suffix of the folder, as in printed1 for the first.
        ASSERT_EQ(person.shownWindows.size(), ++run);
        const QString folder = dir.filePath(QStringLiteral("printed%1").arg(run));
        window.cboPrinter->setEditText(QStringLiteral("file:") + folder);
        window.cmdCetak->click();
        const QStringList files = QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files);
        // A folder used by one case alone makes files.at(0) certain to be that case's printout.
        ASSERT_EQ(files.size(), 1);
        // The form feed between pages keeps a search from matching text that runs from one page
        // into the next.
        const QString text = pdfPages(QDir(folder).filePath(files.at(0))).join(u'\f');
        EXPECT_TRUE(text.contains(QLatin1String(c.shown))) << text.toStdString();
        EXPECT_FALSE(text.contains(QLatin1String(c.other))) << text.toStdString();
    }
}
