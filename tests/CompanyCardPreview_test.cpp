// The company receivable card's three documents shown in the preview: Cetak
// prints the one document the window shows, filled.
#include "data/Koneksi.h"
#include "data/ProgramPaths.h"
#include "modules/Piutang/frmCRKartuPiutangPerusahaan.h"
#include "tests/support/PdfPages.h"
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

// A file that does not open marks the test failed but does not stop it, and the result is then
// empty.
QString companyCardPreviewFixture(const char *name)
{
    QFile file(QStringLiteral(TOLVANE_SOURCE_DIR "/tests/fixtures/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QString::fromUtf8(file.readAll());
}

// The text of every page of the PDFs in a folder, its blanks made one.
QStringList printedIn(const QString &folder)
{
    // One entry per PDF, so the length of the list is the number of documents printed. A folder
    // that does not exist gives an empty list.
    QStringList texts;
    for (const QFileInfo &pdf : QDir(folder).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files))
        texts << pdfPages(pdf.filePath()).join(u' ').simplified();
    return texts;
}

class CompanyCardPreview : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The order matters: the folder exists before the connection settings are written to it,
        // and the settings and tables are in place before the connection opens.
        QDir().mkpath(folder.filePath(QStringLiteral("app")));
        ProgramPaths::setAppDir(folder.filePath(QStringLiteral("app")));
        ProgramPaths::setDriveRoot(folder.path());
        database.writeConnectionSettings(folder.filePath(QStringLiteral("app")));
        database.execute(companyCardPreviewFixture("company_receivables.sql"));
        person.screen = true;
        Koneksi::OpenConnection();
    }
    void TearDown() override
    {
        for (QWidget *window : person.shownWindows)
            window->close();
        // No event loop runs here, so windows waiting on deleteLater() are deleted by hand, while
        // the connection is still open.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Koneksi::closeConnection();
    }

    // Members are destroyed in reverse order, so the temporary home outlasts the folder, the
    // database and the operator.
    TemporaryHome home;
    QTemporaryDir folder;
    TestDatabase database;
    ScriptedOperator person;
};

} // namespace

TEST_F(CompanyCardPreview, CetakPrintsTheDocumentThePreviewShows)
{
    const QString ani = QStringLiteral("Ani"), preview = QStringLiteral("true");
    const QString from = QStringLiteral("2024-03-01"), to = QStringLiteral("2024-04-30");
    // Each case opens one document, then names words it must print and a heading that belongs to
    // another one. Card and detail both exclude the recap's heading, so only their expected words
    // tell them apart.
    const struct {
        const char *name;
        std::function<void(frmCRKartuPiutangPerusahaan &)> show;
        QString printed;
        QString notPrinted;
    } cases[] = {
        {"card", [&](frmCRKartuPiutangPerusahaan &w) { w.Cetak(QString(), QStringLiteral("PST-D"), ani, preview); },
         QStringLiteral("PST-D KPS - 1 PT Maju Jaya"), QStringLiteral("REKAP SALDO")},
        {"detail",
         [&](frmCRKartuPiutangPerusahaan &w) {
             w.cetakDetailPeriode(from, to, QString(), QStringLiteral("PST-D"), ani, preview);
         },
         QStringLiteral("02-04-2024 10:00 PST-D 1 PT Maju Jaya"), QStringLiteral("REKAP SALDO")},
        {"recap",
         [&](frmCRKartuPiutangPerusahaan &w) {
             w.cetakRekapSaldo(from, to, QString(), QStringLiteral("PST-D"), ani, preview);
         },
         QStringLiteral("REKAP SALDO PIUTANG PERUSAHAAN Periode : Maret"), QStringLiteral("KARTU PIUTANG")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto &window = ReportWindow::instance<frmCRKartuPiutangPerusahaan>();
        c.show(window);
        ASSERT_TRUE(window.isVisible());
        // A folder for each case keeps the count of PDFs below from including an earlier case's
        // print.
        const QString printer = folder.filePath(QLatin1String(c.name));
        window.cboPrinter->setEditText(QStringLiteral("file:") + printer);
        // click() runs the button's handler before it returns, and the folder is read straight
        // after, so the PDF has to be complete by then.
        window.cmdCetak->click();
        const QStringList texts = printedIn(printer);
        // Stops the test here, because first() on an empty list is not allowed.
        ASSERT_EQ(texts.size(), 1);
        const QString &text = texts.first();
        EXPECT_TRUE(text.contains(c.printed)) << text.toStdString();
        // Filled: its words are there.
        EXPECT_TRUE(text.contains(QStringLiteral("Dicetak oleh : Ani"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("# SERIBU RUPIAH #"))) << text.toStdString();
        EXPECT_FALSE(text.contains(c.notPrinted)) << text.toStdString();
    }
}
