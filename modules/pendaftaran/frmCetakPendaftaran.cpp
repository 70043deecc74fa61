#include "modules/pendaftaran/frmCetakPendaftaran.h"

#include "data/PreviewPrinterSetting.h"
#include "text/Failure.h"
#include "text/Operator.h"

#include <QComboBox>
#include <QCoreApplication>

namespace {

// The command type that leaves it to the provider to recognise the text as a query.
constexpr int CommandTypeUnknown = 8;

} // namespace

frmCetakPendaftaran::frmCetakPendaftaran()
    : ReportWindow(QString())
{
}

void frmCetakPendaftaran::printDocument(const Document &document, const QString &view, OnFailure onFailure,
                                        const std::function<void(ReportDesigner &report)> &fill)
{
    leaveSlot();
    try {
        shownDefinition_ = document.definition;
        std::unique_ptr<ReportDesigner> &report = reports_[document.definition];
        if (!report)
            report = ReportDesigner::create(document.definition);
        fill(*report);
        printOrPreview(view, document.printerKey);
    } catch (const std::exception &failure) {
        if (!isVisible())
            unload();
        if (onFailure == OnFailure::ReachCaller)
            throw;
        showFailure(failure);
    }
}

void frmCetakPendaftaran::bindQuery(ReportDesigner &report, const QString &sql, const QVariantList &values)
{
    bindCommand(report, sql, values, CommandTypeUnknown);
}

ReportDesigner *frmCetakPendaftaran::shownReport() const
{
    const auto found = reports_.find(shownDefinition_);
    return found == reports_.end() ? nullptr : found->second.get();
}

QString frmCetakPendaftaran::loadPrinterName() const
{
    return PreviewPrinterSetting::read();
}

void frmCetakPendaftaran::cmdCetak_Click()
{
    const QString printer = cboPrinter->currentText();
    if (printer.isEmpty()) {
        Operator::current().message({QStringLiteral("Printer belum dipilih"), QStringLiteral(".: Information"),
                                     Operator::Icon::Information, Operator::Buttons::Ok});
        return;
    }
    ReportDesigner *report = shownReport();
    if (!report)
        return;
    try {
        report->SelectPrinter(QStringLiteral("winspool"), printer, QStringLiteral("Ne00:"));
        chosenPrinter_ = printer;
        report->PrintOut(false);
        PreviewPrinterSetting::write(chosenPrinter_);
    } catch (const std::exception &failure) {
        showFailure(failure);
    }
}

void frmCetakPendaftaran::showFailure(const std::exception &failure)
{
    const auto *known = dynamic_cast<const Failure *>(&failure);
    const QString description = known ? known->description() : QString::fromLocal8Bit(failure.what());
    Operator::current().message({QString::number(known ? known->number() : 0) + u' ' + description,
                                 QCoreApplication::applicationName(), Operator::Icon::None, Operator::Buttons::Ok});
}
