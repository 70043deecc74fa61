/*
 * Shows the death certificate in a single reusable window. Cetak reads the hospital's profile and
 * the patient, writes their texts into a report kept by the window, and passes it to present,
 * which either writes it out headless or shows it in the viewer. The window is reached through
 * instance and deletes itself when closed, so callers should fetch it anew for each certificate
 * and not keep the reference.
 */
#include "modules/jenazah/frmCetakDaftarPasienMeninggal.h"

#include "data/Koneksi.h"
#include "modules/jenazah/DeathCertificateTexts.h"
#include "printing/engine/DefinitionReader.h"
#include "printing/output/HeadlessPreview.h"
#include "printing/shell/BusyPointer.h"
#include "printing/shell/MaximisedPreview.h"
#include "printing/shell/ReportPreview.h"
#include "text/Failure.h"
#include "text/Operator.h"

#include <QCloseEvent>
#include <QPointer>

namespace {

// A QPointer turns null by itself when the window is destroyed, so instance never returns a
// deleted one.
QPointer<frmCetakDaftarPasienMeninggal> &openWindow()
{
    static QPointer<frmCetakDaftarPasienMeninggal> window;
    return window;
}

const QString ProfileQuery = QStringLiteral(
    "SELECT namalengkap, alamatlengkap, namakotakabupaten, kodepos, fixedphone, website, alamatemail"
    " FROM V_Profile WHERE id = 1");

const QString PatientQuery = QStringLiteral(
    "SELECT noregistrasi, nocm, namapasien, umurtahun, umurbulan, umurhari, jeniskelamin, alamatlengkap,"
    " tglmeninggal, dokterpemeriksa"
    " FROM V_DaftarPasienInstalasiJenazah WHERE noregistrasi = ?");

// The first row by lower-case column names; what has no row cannot be certified.
QVariantMap firstRow(Recordset rows, const QString &what)
{
    // Fails before any value is read; the message says which of the two rows was missing.
    if (rows.eof())
        throw Failure(QStringLiteral("crSuratKeteranganMeninggal: %1").arg(what), Recordset::NoCurrentRecord);
    rows.moveFirst();
    QVariantMap row;
    // Keys are lower-cased because DeathCertificateTexts looks columns up that way. Two columns
    // that differ only in case would share one key, the later replacing the earlier.
    for (int column = 0; column < rows.fieldCount(); ++column)
        row.insert(rows.fieldName(column).toLower(), rows.field(column));
    return row;
}

} // namespace

frmCetakDaftarPasienMeninggal &frmCetakDaftarPasienMeninggal::instance()
{
    // Creates the window only when none is registered; the constructor is private, so this is the
    // way to get one.
    if (!openWindow())
        openWindow() = new frmCetakDaftarPasienMeninggal;
    return *openWindow();
}

frmCetakDaftarPasienMeninggal::frmCetakDaftarPasienMeninggal()
{
    setWindowTitle(QStringLiteral("Varrosk"));
    // Closing destroys the window together with its viewer and the loaded report.
    setAttribute(Qt::WA_DeleteOnClose);
    ReportViewer1 = new ReportPreview(this);
    ReportViewer1->showPrintButton();
}

void frmCetakDaftarPasienMeninggal::Cetak(const QString &noregistrasi)
{
    const BusyPointer busy;
    // Both rows are read before the report is touched, so a failure here leaves the certificate
    // already on show unchanged.
    const QVariantMap profile =
        firstRow(Koneksi::rowsOf(ProfileQuery), QStringLiteral("the hospital's profile (row 1) is missing"));
    const QVariantMap patient = firstRow(Koneksi::rowsOf(PatientQuery, {noregistrasi}),
                                         QStringLiteral("no mortuary patient has registration %1").arg(noregistrasi));

    // The definition is read once per window and reused for later certificates.
    if (!report_)
        report_ = DefinitionReader::readNamed(QStringLiteral("crSuratKeteranganMeninggal"));
    const auto objects = report_->ReportObjects();
    // The hospital that certifies is the one its letterhead names, like on every document.
    const QString hospital = objects.Item(QStringLiteral("KopNamaRS")).displayText();
    // Every text is set on each call, empty ones included; otherwise a reused report would still
    // show the previous patient's value.
    for (const auto &[name, text] : DeathCertificateTexts(hospital, profile, patient, QDate::currentDate()))
        objects.Item(name).SetText(text);
    present(*report_);
}

void frmCetakDaftarPasienMeninggal::present(ReportDesigner &report)
{
    // Without a screen the report is written and the window is never shown.
    if (!Operator::current().hasScreen()) {
        HeadlessPreview::write(report);
        return;
    }
    // The viewer gets a pointer to the report the window owns, so the report must stay alive while
    // it is on display.
    ReportViewer1->setReportSource(&report);
    ReportViewer1->ViewReport();
    ReportViewer1->Zoom(1);
    ShowMaximisedPreview(*this);
}

void frmCetakDaftarPasienMeninggal::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The viewer has no layout; this keeps it filling the whole window.
    ReportViewer1->setGeometry(0, 0, width(), height());
}

// Deletion on close is deferred to the event loop, and until then the QPointer would still hold
// this window. Clearing it now makes instance build a new one even for a request that arrives in
// between.
void frmCetakDaftarPasienMeninggal::closeEvent(QCloseEvent *event)
{
    // Closed, the window is no longer the one the next certificate goes to.
    if (openWindow() == this)
        openWindow() = nullptr;
    QWidget::closeEvent(event);
}
