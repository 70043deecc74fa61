/*
 * Carries a report from its definition to a printer or a preview, and decides how long the window
 * that owns it lives. A derived window calls newReport, binds the command and fields, then calls
 * printOrPreview, which prints and unloads the window or shows it until it is closed. A static map
 * holds one window per class; printing, previewing, closing and destruction take the window out of
 * it. When a request ends, unloadLeftBehind deletes the windows still in the map and the hidden
 * ones that left it during that request. The controls exist only after buildControls has run, so
 * code that can run earlier has to test for them.
 */
#include "printing/shell/ReportWindow.h"

#include "data/RequestInProgress.h"
#include "data/Settings.h"
#include "printing/engine/DefinitionReader.h"
#include "printing/output/HeadlessPreview.h"
#include "printing/output/ReportPrintJob.h"
#include "printing/output/ReportPrinters.h"
#include "printing/shell/MaximisedPreview.h"
#include "printing/shell/PrinterSetupDialog.h"
#include "printing/shell/ReportPreview.h"
#include "text/Operator.h"
#include "text/Protected.h"
#include "text/Twips.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>

#include <map>
#include <utility>

namespace {

std::map<std::type_index, QWidget *> &sharedInstances()
{
    static std::map<std::type_index, QWidget *> windows;
    return windows;
}

// The windows that left their slots during the request being served.
QList<QPointer<QWidget>> &leftDuringRequest()
{
    static QList<QPointer<QWidget>> windows;
    return windows;
}

} // namespace

QWidget *ReportWindow::slotOf(std::type_index type)
{
    const auto found = sharedInstances().find(type);
    return found == sharedInstances().end() ? nullptr : found->second;
}

void ReportWindow::setSlot(std::type_index type, QWidget *window)
{
    // A static local runs its initialiser once, so the clean-up is registered with the first
    // window stored and not again for later ones.
    static const bool unloadedAtRequestsEnd = [] {
        RequestInProgress::whenEnded(&ReportWindow::unloadLeftBehind);
        return true;
    }();
    Q_UNUSED(unloadedAtRequestsEnd);
    sharedInstances()[type] = window;
}

void ReportWindow::unloadLeftBehind()
{
    // The slot is emptied before the deletion is scheduled, so instance() cannot hand out a window
    // that is about to go. The entry itself stays in the map with a null pointer, which slotOf
    // reports like a missing one.
    for (auto &[type, window] : sharedInstances())
        if (QWidget *left = std::exchange(window, nullptr))
            left->deleteLater();
    // Those whose member failed after leaving the slot; a preview on the screen stays.
    for (const QPointer<QWidget> &left : std::exchange(leftDuringRequest(), {}))
        if (left && !left->isVisible())
            left->deleteLater();
}

ReportWindow::ReportWindow(QString loadKey, const QString &caption)
    : loadKey_(std::move(loadKey))
{
    setWindowTitle(caption);
    setGeometry(Twips::rect(60, 345, 5820, 7005));
}

void ReportWindow::buildControls()
{
    // The viewer stands for all the controls: once it exists the others do too, and a second call
    // must not make them again.
    if (ReportViewer1)
        return;
    QFont controls(QStringLiteral("Tahoma"));
    controls.setPointSizeF(8.25);

    ReportViewer1 = new ReportPreview(this);
    ReportViewer1->setGeometry(Twips::rect(0, 0, 5800, 7000));
    cboPrinter = new QComboBox(this);
    cboPrinter->setEditable(true);
    cboPrinter->setFont(controls);
    cboPrinter->setGeometry(Twips::rect(960, 480, 3015, 315));
    cmdCetak = new QPushButton(QStringLiteral("Cetak"), this);
    cmdCetak->setFont(controls);
    cmdCetak->setGeometry(Twips::rect(3960, 480, 975, 315));
    cmdOption = new QPushButton(QStringLiteral("Option"), this);
    cmdOption->setFont(controls);
    cmdOption->setGeometry(Twips::rect(4920, 480, 975, 315));

    connect(cmdCetak, &QPushButton::clicked, this, [this] { cmdCetak_Click(); });
    connect(cmdOption, &QPushButton::clicked, this, [this] { cmdOption_Click(); });
}

ReportWindow::~ReportWindow()
{
    // A window can be destroyed without passing through unload or closeEvent; its slot would then
    // keep a dangling pointer.
    leaveSlot();
}

ReportDesigner &ReportWindow::newReport(const QString &definitionName)
{
    // The assignment destroys the previous report, so references from an earlier call are no
    // longer valid.
    report_ = DefinitionReader::readNamed(definitionName);
    return *report_;
}

void ReportWindow::bindCommand(ReportDesigner &report, const QString &sql, const QVariantList &values)
{
    ReportCommand command;
    command.CommandText = sql;
    command.parameters = values;
    report.Database().AddADOCommand(command);
}

void ReportWindow::bindFields(ReportDesigner &report, const QStringList &columns, const QString &table)
{
    const auto objects = report.ReportObjects();
    // Table "ado" and column "total" give the source "{ado.total}". The column name also serves as
    // the name of the report object, so the two must match.
    for (const QString &column : columns)
        objects.Item(column).SetUnboundFieldSource(QStringLiteral("{%1.%2}").arg(table, column));
}

void ReportWindow::leaveFieldsUnbound(ReportDesigner &report, const QStringList &fields)
{
    const auto objects = report.ReportObjects();
    for (const QString &field : fields)
        objects.Item(field).SetUnboundFieldSource(QString());
}

void ReportWindow::bindFieldsOrDash(ReportDesigner &report, const QStringList &columns)
{
    const auto objects = report.ReportObjects();
    for (const QString &column : columns)
        objects.Item(column).SetUnboundFieldSource(
            QStringLiteral(R"(if isnull({ado.%1})  then " - " else {ado.%1} )").arg(column));
}

void ReportWindow::setTexts(ReportDesigner &report, const QList<QPair<QString, QString>> &texts)
{
    const auto objects = report.ReportObjects();
    for (const auto &[name, text] : texts)
        objects.Item(name).SetText(text);
}

void ReportWindow::printOrPreview(const QString &view, const QString &printKey)
{
    printOrPreview(view, printKey, PrintRun{});
}

void ReportWindow::printOrPreview(const QString &view, const QString &printKey, const PrintRun &run)
{
    // The comparison is exact: "False", "0" or an empty text all lead to the preview.
    if (view == QLatin1String("false"))
        printAndUnload(printKey, run);
    else
        preview();
}

void ReportWindow::printAndUnload(const QString &printKey)
{
    printAndUnload(printKey, PrintRun{});
}

void ReportWindow::printAndUnload(const QString &printKey, const PrintRun &run)
{
    // The window goes whatever happens: a print that fails has still used it up.
    leaveSlot();
    // The guard also runs when an exception leaves this function, so a failed print still
    // schedules the deletion. Because unload uses deleteLater, the window and its report remain
    // valid until control returns to the event loop.
    const auto unloadAtEnd = qScopeGuard([this] { unload(); });
    // The pointer is not tested, so a report must have been made before printing starts.
    ReportDesigner &report = *shownReport();
    report.SelectPrinter(QStringLiteral("winspool"), ReadSetting(QStringLiteral("Setting.ini"), QStringLiteral("Printer"), printKey),
                         QStringLiteral("Ne00:"));
    ReportPrintJob::PrintOut(report, run.copies, true, run.firstPage, run.lastPage, printKey);
}

void ReportWindow::preview()
{
    leaveSlot();
    if (!Operator::current().hasScreen()) {
        // Without a screen nobody can close the window, so it is unloaded as soon as the preview
        // has been written, or has failed.
        const auto unloadAtEnd = qScopeGuard([this] { unload(); });
        HeadlessPreview::write(*shownReport());
        return;
    }
    // The order matters: Form_Load fills the printer list that buildControls makes, and the viewer
    // must exist before it is given the report.
    buildControls();
    Form_Load();
    ReportViewer1->setReportSource(shownReport());
    ReportViewer1->ViewReport();
    ReportViewer1->Zoom(1);
    // From here on closing the window deletes it, and the report it owns goes with it. The
    // attribute is not set on the printing path, which unloads the window itself.
    setAttribute(Qt::WA_DeleteOnClose);
    ShowMaximisedPreview(*this);
}

QString ReportWindow::loadPrinterName() const
{
    return ReadSetting(QStringLiteral("Setting.ini"), QStringLiteral("Printer"), loadKey_);
}

void ReportWindow::Form_Load()
{
    // Clearing first keeps the names from doubling if the list is filled again.
    cboPrinter->clear();
    cboPrinter->addItems(ReportPrinters::installedNames());
    protectedStep(QStringLiteral("report window: printer of %1").arg(loadKey_),
                  [this] { cboPrinter->setEditText(loadPrinterName()); });
}

void ReportWindow::cmdCetak_Click()
{
    protectedStep(QStringLiteral("report window: print"), [this] {
        ReportDesigner *report = shownReport();
        if (!report)
            return;
        // The list is editable, so the current text may be a typed name that is not among the
        // installed printers.
        report->SelectPrinter(QStringLiteral("winspool"), cboPrinter->currentText(), QStringLiteral("Ne00:"));
        ReportPrintJob::PrintOut(*report);
    });
}

void ReportWindow::cmdOption_Click()
{
    protectedStep(QStringLiteral("report window: printer setup"), [this] {
        ReportDesigner *report = shownReport();
        if (!report)
            return;
        PrinterSetupDialog::run(*report, this);
        // The dialog works on the same report the viewer shows, so the page is redrawn after it.
        ReportViewer1->Refresh();
    });
}

bool ReportWindow::printerChosen() const
{
    if (!cboPrinter->currentText().isEmpty())
        return true;
    Operator::current().message({QStringLiteral("Printer belum dipilih"), QStringLiteral(".: Information"),
                                 Operator::Icon::Information, Operator::Buttons::Ok});
    return false;
}

void ReportWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A resize can arrive before the preview has made the controls; none of the pointers below may
    // be used then.
    if (!ReportViewer1)
        return;
    ReportViewer1->setGeometry(0, 0, width(), height());
    // The list and buttons stay reachable above the preview.
    cboPrinter->raise();
    cmdCetak->raise();
    cmdOption->raise();
}

void ReportWindow::closeEvent(QCloseEvent *event)
{
    leaveSlot();
    QWidget::closeEvent(event);
}

void ReportWindow::leaveSlot()
{
    // The search goes by pointer, not by type: when the destructor calls this, typeid(*this) names
    // ReportWindow and no longer the derived class under which the slot was filed.
    for (auto &[type, window] : sharedInstances())
        if (window == this) {
            window = nullptr;
            // Only a window found in a slot is noted, so repeated calls, such as printAndUnload
            // followed by unload, add it once.
            if (RequestInProgress::any())
                leftDuringRequest().append(this);
        }
}

void ReportWindow::unload()
{
    leaveSlot();
    deleteLater();
}
