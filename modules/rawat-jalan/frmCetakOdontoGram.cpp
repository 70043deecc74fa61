/*
 * Turns a stored chart, the visit's texts and the chart picture file into a report and shows it in
 * a single preview window. present() raises the window that is already open, or makes a new one
 * whose Form_Load must succeed before it is shown and entered in the shared slot. The picture file
 * has to be written before that, because the chart section only loads it when it is laid out.
 * Closing goes through closeEvent, which gives up the slot, removes the picture and frees the
 * report.
 */
#include "modules/rawat-jalan/frmCetakOdontoGram.h"

#include "data/Koneksi.h"
#include "modules/rawat-jalan/ChartPicture.h"
#include "modules/rawat-jalan/ChartPrintRow.h"
#include "printing/compose/ReportTexts.h"
#include "printing/engine/DateFormat.h"
#include "printing/engine/DefinitionReader.h"
#include "printing/output/HeadlessPreview.h"
#include "printing/shell/BusyPointer.h"
#include "printing/shell/MaximisedPreview.h"
#include "printing/shell/ReportPreview.h"
#include "text/Operator.h"
#include "text/RomanMonth.h"

#include <QCloseEvent>
#include <QDate>
#include <QDateTime>
#include <QLineEdit>
#include <QPointer>

namespace {

// A QPointer turns null by itself when its window is deleted, so the slot cannot keep a dangling
// pointer.
QPointer<frmCetakOdontoGram> &sharedSlot()
{
    static QPointer<frmCetakOdontoGram> window;
    return window;
}

} // namespace

frmCetakOdontoGram *frmCetakOdontoGram::openWindow()
{
    return sharedSlot();
}

void frmCetakOdontoGram::present(const Visit &visit, const ChartStore::Stored &chart)
{
    if (frmCetakOdontoGram *open = sharedSlot()) {
        open->raise();
        open->activateWindow();
        return;
    }
    auto *window = new frmCetakOdontoGram;
    // The slot is still untouched here, and close() runs closeEvent, so a failed load also removes
    // the picture file.
    if (!window->Form_Load(visit, chart)) {
        window->close();
        return;
    }
    if (!Operator::current().hasScreen()) {
        // The report has to be written before close(), which frees it.
        HeadlessPreview::write(*window->report_);
        window->close();
        return;
    }
    sharedSlot() = window;
    ShowMaximisedPreview(*window);
}

frmCetakOdontoGram::frmCetakOdontoGram()
{
    setWindowTitle(QStringLiteral("Varrosk"));
    // No other object owns the window, so closing it is what deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
    ReportViewer1 = new ReportPreview(this);
    ReportViewer1->showPrintButton();
}

bool frmCetakOdontoGram::Form_Load(const Visit &visit, const ChartStore::Stored &chart)
{
    const BusyPointer busy;
    if (!Koneksi::isOpen())
        Koneksi::OpenConnection();
    if (!Koneksi::isOpen())
        return false;
    ReportRows rows = ChartPrintRow::read(Koneksi::cnKoneksi(), visit.visitKey, visit.doctorId, chart);
    // Nothing has been built yet at this point: report_ is still null, which Form_QueryUnload
    // accepts.
    if (rows.rowCount() == 0) {
        Operator::current().message({QStringLiteral("Tidak ada data yang di tampilkan."), QStringLiteral("Informasi"),
                                     Operator::Icon::Information});
        return false;
    }

    const QDate today = QDate::currentDate();
    report_ = DefinitionReader::readNamed(QStringLiteral("crOdontoGram"));
    sect_ = &report_->Sections().Item(QStringLiteral("Section10"));
    DesignObject &picture = sect_->ReportObjects().Item(QStringLiteral("picOdonto"));
    // The handler refers to the report's picture object itself, not to the local name, so it still
    // works after this method has returned, as long as report_ lives.
    sect_->onFormat([&picture] { picture.loadFormattedPicture(ChartPicture::fileName()); });
    report_->Database().setRows(std::move(rows));

    const auto objects = report_->ReportObjects();
    objects.Item(QStringLiteral("txtTglDaftar")).SetText(visit.registered);
    objects.Item(QStringLiteral("txtUmur")).SetText(visit.years + QStringLiteral(" thn"));
    objects.Item(QStringLiteral("txtKelas")).SetText(visit.roomClass);
    objects.Item(QStringLiteral("txtJenisPasien")).SetText(visit.patientType);
    // The place and the day the printout is made, as on the hospital's letters.
    objects.Item(QStringLiteral("txtKoma"))
        .SetText(ReportTexts::PlaceAndDate(DateFormat::apply(QDateTime::currentDateTime(), QStringLiteral("dd MMMM yyyy"))));
    // For nocm 123456 in May the text is "Nomor: 123456/ZOVU/", then RomanMonth(5), a slash and
    // the four-digit year.
    objects.Item(QStringLiteral("txtNomor"))
        .SetText(QStringLiteral("Nomor: ") + visit.nocm + QStringLiteral("/ZOVU/")
                 + RomanMonth(today.month()) + u'/' + today.toString(QStringLiteral("yyyy")));
    // Each name serves twice, as the report object and as the column it shows: "Alamat" gets the
    // source "{ado.Alamat}". The two must stay equal.
    for (const char *field : {"Pekerjaan", "Alamat", "NoPendaftaran", "TglPeriksa", "NamaPasien", "JenisKelamin",
                              "NamaDokter", "NamaRuangan", "NamaSubInstalasi", "Keterangan"})
        objects.Item(QLatin1String(field)).SetUnboundFieldSource(QStringLiteral("{ado.%1}").arg(QLatin1String(field)));

    // The viewer gets a plain pointer while report_ keeps the ownership.
    ReportViewer1->setReportSource(report_.get());
    if (Operator::current().hasScreen()) {
        ReportViewer1->ViewReport();
        ReportViewer1->Zoom(1);
    }
    return true;
}

void frmCetakOdontoGram::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    ReportViewer1->setGeometry(0, 0, width(), height());
}

// The order matters: the viewer lets go of the report and sect_, which points into it, is cleared
// before the report is freed.
void frmCetakOdontoGram::Form_QueryUnload()
{
    ChartPicture::remove();
    ReportViewer1->setReportSource(nullptr);
    sect_ = nullptr;
    report_.reset();
}

void frmCetakOdontoGram::closeEvent(QCloseEvent *event)
{
    // A window that failed to load or ran without a screen never took the slot, and must not empty
    // it for another one.
    if (sharedSlot() == this)
        sharedSlot() = nullptr;
    Form_QueryUnload();
    QWidget::closeEvent(event);
}
