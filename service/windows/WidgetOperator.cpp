/*
 * Turns the program's requests for messages, files, printers and windows into Qt widgets, and
 * their results back into the types of Operator. Messages, dialogs and modal windows hold the
 * caller in a nested event loop until the operator is done, so other events of the thread are
 * handled meanwhile; showWindow() returns at once. A cancelled file or print dialog comes back as
 * an empty value.
 */
#include "service/windows/WidgetOperator.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>

namespace {

QMessageBox::Icon boxIcon(Operator::Icon icon)
{
    switch (icon) {
    case Operator::Icon::None: return QMessageBox::NoIcon;
    case Operator::Icon::Critical: return QMessageBox::Critical;
    case Operator::Icon::Question: return QMessageBox::Question;
    case Operator::Icon::Exclamation: return QMessageBox::Warning;
    case Operator::Icon::Information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons boxButtons(Operator::Buttons buttons)
{
    switch (buttons) {
    case Operator::Buttons::Ok: return QMessageBox::Ok;
    case Operator::Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Operator::Buttons::AbortRetryIgnore: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case Operator::Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Operator::Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Operator::Buttons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// A result that is none of the seven buttons is left to closedAnswer(), which gets the set of
// buttons offered because the answer depends on it.
Operator::Answer answerOf(int button, Operator::Buttons buttons)
{
    switch (button) {
    case QMessageBox::Ok: return Operator::Answer::Ok;
    case QMessageBox::Cancel: return Operator::Answer::Cancel;
    case QMessageBox::Abort: return Operator::Answer::Abort;
    case QMessageBox::Retry: return Operator::Answer::Retry;
    case QMessageBox::Ignore: return Operator::Answer::Ignore;
    case QMessageBox::Yes: return Operator::Answer::Yes;
    case QMessageBox::No: return Operator::Answer::No;
    default: return Operator::closedAnswer(buttons);
    }
}

} // namespace

Operator::Answer WidgetOperator::message(const Message &message)
{
    QMessageBox box(boxIcon(message.icon), message.title, message.text, boxButtons(message.buttons));
    // The box has no parent window to stay in front of, so it is kept above the other windows
    // instead.
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    return answerOf(box.exec(), message.buttons);
}

QString WidgetOperator::openFileName(const FileRequest &request)
{
    QFileDialog dialog(nullptr, request.title, request.initialDir, qtFileFilter(request.filter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(request.defaultExtension);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

Operator::PrintChoice WidgetOperator::choosePrinter(const PrintRequest &request)
{
    // The request must carry a printer, as it is dereferenced unchecked. The dialog works on the
    // caller's own object, so the choice is set there as well as returned.
    QPrinter &printer = *request.printer;
    printer.setDocName(request.documentName);
    QPrintDialog dialog(&printer);
    dialog.setWindowTitle(request.documentName);
    // The report is laid out for its own paper: the person picks where it goes and how often.
    dialog.setOptions(QAbstractPrintDialog::PrintDialogOptions());
    if (dialog.exec() != QDialog::Accepted || printer.printerName().isEmpty())
        return {};
    return {printer.printerName(), printer.copyCount()};
}

int WidgetOperator::showModal(QWidget &window)
{
    if (auto *dialog = qobject_cast<QDialog *>(&window))
        return dialog->exec();
    // A plain window is held modal until it is hidden or gone; its result is "rejected".
    const QPointer<QWidget> guard(&window);
    window.setWindowModality(Qt::ApplicationModal);
    window.show();
    // The guard turns null when the window is deleted while its events are handled, so it is
    // tested before each look at the window. Waiting for more events lets the thread sleep between
    // them instead of spinning.
    while (guard && guard->isVisible())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return 0;
}

void WidgetOperator::showWindow(QWidget &window)
{
    window.show();
    window.raise();
    window.activateWindow();
}

// Descriptions and patterns alternate between the bars. "Pictures|*.jpg;*.jpeg|All|*.*" becomes
// "Pictures (*.jpg *.jpeg);;All (*.*)", as Qt reads the patterns from the parentheses, parted by
// blanks. A description that already has a "(" is taken as it stands.
QString WidgetOperator::qtFileFilter(const QString &filter)
{
    const QStringList pieces = filter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < pieces.size(); i += 2) {
        const QString patterns = QString(pieces[i + 1]).replace(u';', u' ');
        filters.append(pieces[i].contains(u'(') ? pieces[i] : pieces[i] + QStringLiteral(" (") + patterns + u')');
    }
    // An odd count leaves a last piece without a partner: "*.txt" alone is passed on as its own
    // filter, while the empty piece after a closing bar, or of an empty filter, adds nothing.
    if (pieces.size() % 2 == 1 && !pieces.last().isEmpty())
        filters.append(pieces.last());
    return filters.join(QStringLiteral(";;"));
}
