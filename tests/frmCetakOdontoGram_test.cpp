// The dental chart's printout offscreen: the captured picture file, the check that the
// patient has a stored chart, the preview with the visit's data, and the picture file's
// life beside the preview.
#include "data/Settings.h"
#include "modules/rawat-jalan/ChartPicture.h"
#include "modules/rawat-jalan/frmCetakOdontoGram.h"
#include "modules/rawat-jalan/frmDiagramOdonto.h"
#include "modules/rawat-jalan/OdontogramChartWidget.h"
#include "printing/shell/ReportPreview.h"
#include "tests/support/ChartVisits.h"
#include "tests/support/PdfPages.h"
#include "tests/support/ScriptedOperator.h"
#include "text/DateWords.h"
#include "text/RomanMonth.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Index 0 is January, so a month has to be reduced by one before it is looked up.
const QStringList Romans{"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};

// Drives a chart window that already holds visit APD-1, marks teeth with real clicks and reads the
// printouts back from PDF files. The connection, the open preview and the picture file are shared
// beyond one window, so the helpers open and close the connection as the running program does.
class frmCetakOdontoGramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Address 12 is inserted before address 11 so that a printout with the lower id cannot owe
        // it to the order of insertion.
        visits.database.execute(R"(
            INSERT INTO pekerjaan_m (id, pekerjaan) VALUES (3, 'Ibu Rumah Tangga');
            UPDATE pasien_m SET objectpekerjaanfk = 3 WHERE id = 70;
            INSERT INTO alamat_m (id, nocmfk, alamatlengkap) VALUES
                (12, 70, 'Jl. Kenanga No. 4'),
                (11, 70, 'Jl. Melati Raya No. 17, Kel. Sukamaju, Kec. Wenhaven Timur');
            INSERT INTO departemen_m (id, namadepartemen) VALUES (18, 'Instalasi Rawat Jalan');
            UPDATE ruangan_m SET objectdepartemenfk = 18 WHERE id = 4;
            INSERT INTO pegawai_m (id, namalengkap) VALUES (7, 'drg. Ayu Kartika Sari, Sp.KG'), (8, 'dr. Bambang');
        )");
        // The connection must be open before the visit is loaded below, as request() does it too.
        Koneksi::OpenConnection();
        ASSERT_TRUE(Koneksi::isOpen());
        window.LoadDataPasien("APD-1", "7", "12");
    }
    void TearDown() override
    {
        // openWindow() is shared by the tests, so a preview left open would be taken for the next
        // test's own.
        if (frmCetakOdontoGram *preview = frmCetakOdontoGram::openWindow())
            preview->close();
        // The closed preview may still wait for its deferred deletion, and no event loop runs here
        // to carry it out.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Chooses the action by its enum value, which is the button's id in the group, and then clicks
    // inside the tooth. The point is given in the tooth's own units, which run from 0 to 479, so
    // {250, 230} lies near the middle.
    void mark(ChartAction action, int tooth)
    {
        window.optAksi->button(int(action))->click();
        QTest::mouseClick(window.picDiagramOdondo, Qt::LeftButton, {},
                          OdontogramChartWidget::pointOf(tooth, {250, 230}).toPoint());
    }
    // A chart of the visit stored through the window, the way the operator stores it.
    void storeChart()
    {
        mark(ChartAction::Karies, 11);
        window.txtKeterangan->setText(QStringLiteral("Karies profunda gigi 11, kontrol dua minggu"));
        window.dtpTglPeriksa->setDate(QDate(2024, 12, 16));
        window.cmdSimpan->click();
        // An ASSERT in a helper leaves just the helper, not the test that called it, so a chart
        // that was not stored shows up again in the checks that follow.
        ASSERT_EQ(person.messages.size(), 1);
        ASSERT_EQ(person.messages.last().text, QStringLiteral("Penyimpanan data berhasil!"));
        // Takes the success message away, so that a test can expect no messages from the printing
        // itself.
        person.messages.clear();
    }
    // The dispatcher closes the shared connection after every request.
    void betweenRequests() { Koneksi::closeConnection(); }
    // A request of the outpatient endpoint loading a visit into the open chart window.
    void request(const char *visit, const char *doctor)
    {
        // Opens and closes the connection around the load, so whatever the window does afterwards
        // starts with the connection closed.
        Koneksi::OpenConnection();
        window.LoadDataPasien(visit, doctor, "12");
        betweenRequests();
    }
    // Sorted by name. A preview folder that does not exist gives an empty list, so the tests can
    // ask before anything was written.
    QStringList previewPdfs() const
    {
        QDir folder(QDir(visits.folder.path()).filePath(QStringLiteral("preview")));
        QStringList paths;
        for (const QString &name : folder.entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name))
            paths << folder.filePath(name);
        return paths;
    }
    QString printed(frmCetakOdontoGram &preview)
    {
        // A new folder for each print keeps one printout from being read as another.
        const QString folder = QDir(visits.folder.path()).filePath(QStringLiteral("printed%1").arg(++prints_));
        person.printChoices = {{QStringLiteral("file:") + folder, 1}};
        preview.ReportViewer1->cmdCetak->click();
        const QStringList files = QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files);
        if (files.size() != 1)
            return {};
        // Kept so that a test can look for pictures in the same PDF. It is set when exactly one
        // file was printed and otherwise keeps its former value.
        lastPrinted = QDir(folder).filePath(files.at(0));
        return pdfPages(lastPrinted).join(u'\f').simplified();
    }
    // Built from the current date because the number carries the month and year of printing, not
    // those of the visit: printed in March 2025 it would end in III/2025.
    static QString documentNumber()
    {
        const QDate today = QDate::currentDate();
        return QStringLiteral("Nomor: 00012345/ZOVU/%1/%2").arg(Romans[today.month() - 1]).arg(today.year());
    }

    // Members are destroyed in reverse order, so the operator and the database outlive the chart
    // window declared after them.
    ScriptedOperator person;
    ChartVisits visits;
    frmDiagramOdonto window;
    QString lastPrinted;
    int prints_ = 0;
};

} // namespace

TEST(RomanMonth, WritesEachMonthInRomanNumeralsAndNothingElse)
{
    for (int month = 1; month <= 12; ++month)
        EXPECT_EQ(RomanMonth(month), Romans[month - 1]) << month;
    // The month just below the range, the one just above it and a negative one give an empty text.
    for (int notAMonth : {0, 13, -3})
        EXPECT_EQ(RomanMonth(notAMonth), QString()) << notAMonth;
}

TEST_F(frmCetakOdontoGramTest, F1WritesTheChartAreaAsItPaintsItselfLeavingHiddenTeethOut)
{
    mark(ChartAction::Karies, 17);
    // Hiding is switched on before tooth 18 is marked as missing, so the mark has to make the
    // tooth vanish at once. Tooth 17 stays visible for comparison.
    window.chkShowHideGigiHilang->click();
    mark(ChartAction::GigiHilang, 18);
    ASSERT_TRUE(window.chart().view(18).hidden);

    QTest::keyClick(&window, Qt::Key_F1);

    QImage file(ChartPicture::fileName(), "BMP");
    ASSERT_FALSE(file.isNull());
    EXPECT_EQ(file.size(), QSize(697, 233));
    // The picture is the part of the chart that begins 40 pixels from the left, so the expected
    // image is grabbed from that same rectangle.
    const QImage painted = window.picDiagramOdondo->grab(QRect(40, 0, 697, 233)).toImage();
    // Both images are brought to one pixel format, as a difference in format alone would make them
    // unequal.
    EXPECT_EQ(file.convertToFormat(QImage::Format_RGB32), painted.convertToFormat(QImage::Format_RGB32));

    // The square of each tooth, as a rectangle of the picture.
    const auto square = [](int tooth) {
        // Moves the tooth from widget to picture coordinates: what lies at x = 40 in the widget is
        // x = 0 in the file.
        const QPointF topLeft = OdontogramChartWidget::pointOf(tooth, {0, 0}) - QPointF(40, 0);
        const QPointF bottomRight = OdontogramChartWidget::pointOf(tooth, {479, 479}) - QPointF(40, 0);
        return QRectF(topLeft, bottomRight).toRect();
    };
    // One pixel that is not white is enough to count as drawn.
    const auto drawnIn = [&file](const QRect &area) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (file.pixelColor(x, y) != Qt::white)
                    return true;
        return false;
    };
    EXPECT_FALSE(drawnIn(square(18))) << "the missing tooth is hidden";
    EXPECT_TRUE(drawnIn(square(17)));
    EXPECT_TRUE(drawnIn(square(28))) << "the last tooth of the row is inside the picture";

    // F1 stops at the picture file: it opens no preview, writes no PDF and tells the operator
    // nothing, even though no chart is stored.
    EXPECT_EQ(frmCetakOdontoGram::openWindow(), nullptr);
    EXPECT_TRUE(previewPdfs().isEmpty());
    EXPECT_TRUE(person.messages.isEmpty());
}

// A refused print leaves nothing behind, neither the picture file nor a preview, so the message is
// all that the operator sees.
TEST_F(frmCetakOdontoGramTest, PrintingWithoutAStoredChartOnlySaysSo)
{
    const struct {
        const char *name;
        const char *visit;
    } cases[] = {{"the patient has no chart", "APD-1"}, {"the window holds no patient", ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        person.messages.clear();
        // An empty visit leaves the window without a patient, which must end in the same message
        // as a patient without a chart.
        request(c.visit, "7");
        window.cmdCetakOdonto->click();
        ASSERT_EQ(person.messages.size(), 1);
        EXPECT_EQ(person.messages[0].text, QStringLiteral("Tidak ada data yang di tampilkan."));
        EXPECT_EQ(person.messages[0].title, QStringLiteral("Informasi"));
        EXPECT_EQ(person.messages[0].icon, Operator::Icon::Information);
        EXPECT_FALSE(QFile::exists(ChartPicture::fileName()));
        EXPECT_TRUE(previewPdfs().isEmpty());
        EXPECT_TRUE(person.shownWindows.isEmpty());
    }
}

TEST_F(frmCetakOdontoGramTest, HeadlessThePrintoutIsThePdfOfTheVisitAndItsChart)
{
    storeChart();
    betweenRequests();
    // Another patient's chart, stored later, is not this patient's latest.
    request("APD-2", "8");
    storeChart();
    request("APD-1", "7");
    // Sets the place that begins the dated line of the printout, checked below together with
    // today's date.
    WriteAppSetting(QStringLiteral("Setting.ini"), QStringLiteral("RumahSakit"), QStringLiteral("Tempat"),
                    QStringLiteral("Wenhaven"));

    window.cmdCetakOdonto->click();

    EXPECT_TRUE(person.messages.isEmpty());
    const QStringList pdfs = previewPdfs();
    ASSERT_EQ(pdfs.size(), 1);
    const QString text = pdfPages(pdfs[0]).join(u'\f').simplified();
    for (const QString &expected :
         {QStringLiteral("ODONTOGRAM"), documentNumber(), QStringLiteral("2412160001"),
          QStringLiteral("NY. SRI WAHYUNINGSIH PURBOWATI KUSUMADEWI"), QStringLiteral("Perempuan"),
          QStringLiteral("30 thn"), QStringLiteral("Ibu Rumah Tangga"), QStringLiteral("16/12/2024"),
          QStringLiteral("Kelas II"), QStringLiteral("BPJS Non PBI"), QStringLiteral("Poli Gigi dan Mulut"),
          QStringLiteral("Instalasi Rawat Jalan"), QStringLiteral("Jl. Melati Raya No. 17, Kel. Sukamaju"),
          QStringLiteral("16 Desember 2024"), QStringLiteral("Karies profunda gigi 11, kontrol dua minggu"),
          QStringLiteral("drg. Ayu Kartika Sari, Sp.KG"),
          // The place begins the line dated the day of printing.
          QStringLiteral("Wenhaven, ") + DateInWords(QDate::currentDate())})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Jl. Kenanga"))) << "only the first address by id";
    // Doctor 8 belongs to the other visit's chart.
    EXPECT_FALSE(text.contains(QStringLiteral("dr. Bambang")));
    // The chart is printed as one picture; its marks cannot be checked through the text.
    EXPECT_EQ(pdfPictures(pdfs[0]).size(), 1);
    EXPECT_FALSE(QFile::exists(ChartPicture::fileName())) << "the preview is closed once written";
    EXPECT_EQ(frmCetakOdontoGram::openWindow(), nullptr);
}

TEST_F(frmCetakOdontoGramTest, TheOpenPreviewKeepsItsVisitAndTheFileLivesAsLongAsIt)
{
    person.screen = true;
    storeChart();
    betweenRequests();
    window.cmdCetakOdonto->click();
    frmCetakOdontoGram *preview = frmCetakOdontoGram::openWindow();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->windowTitle(), QStringLiteral("Varrosk"));
    EXPECT_TRUE(preview->isMaximized());
    EXPECT_EQ(person.shownMaximised, QList<bool>{true}) << "maximised before it is shown";
    // Reads the file inside a small function so that it is closed again at once; a file that
    // cannot be opened gives empty bytes, which the check below catches.
    const QByteArray firstPicture = [] {
        QFile file(ChartPicture::fileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    ASSERT_FALSE(firstPicture.isEmpty());
    // Kept as the measure for the later print, which must give the same text after the data around
    // the preview has changed.
    const QString before = printed(*preview);
    EXPECT_TRUE(before.contains(documentNumber())) << before.toStdString();
    EXPECT_TRUE(before.contains(QStringLiteral("NY. SRI WAHYUNINGSIH PURBOWATI KUSUMADEWI")));
    EXPECT_EQ(pdfPictures(lastPrinted).size(), 1);

    // Another request meanwhile: another query on the shared connection, another visit in
    // the chart window, changed hospital rows.
    Koneksi::OpenConnection();
    Koneksi::rowsOf(QStringLiteral("SELECT namapasien FROM pasien_m"));
    visits.database.execute("UPDATE pasien_m SET namapasien = 'TN. LAIN' WHERE id = 70");
    request("APD-2", "8");
    // The preview prints from what it took in when it was opened. Had it asked the database or the
    // chart window again, the changed patient name or visit APD-2 would appear here.
    EXPECT_EQ(printed(*preview), before);

    // A second print while it is open: the file is overwritten, the same preview comes forward.
    request("APD-1", "7");
    // Tooth 48 is marked but not stored. The new picture differs all the same, because it is taken
    // from the chart window as it stands and not from the stored chart.
    mark(ChartAction::Karies, 48);
    window.cmdCetakOdonto->click();
    EXPECT_EQ(frmCetakOdontoGram::openWindow(), preview);
    // Still the one showing from the first print: the second brings the open preview forward
    // without a new window.
    EXPECT_EQ(person.shownWindows.size(), 1);
    QFile second(ChartPicture::fileName());
    ASSERT_TRUE(second.open(QIODevice::ReadOnly));
    EXPECT_NE(second.readAll(), firstPicture);

    preview->close();
    // Closing the preview removes the picture file that it was opened with.
    EXPECT_FALSE(QFile::exists(ChartPicture::fileName()));
    EXPECT_EQ(frmCetakOdontoGram::openWindow(), nullptr);
    // Capturing needs no open preview, and the file it writes now has none whose closing would
    // remove it.
    QTest::keyClick(&window, Qt::Key_F1);
    EXPECT_TRUE(QFile::exists(ChartPicture::fileName())) << "a later capture writes it again";
}
