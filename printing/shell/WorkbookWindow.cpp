/*
 * Produces a filled workbook from a form's template and opens it, or reports why that failed. The
 * template's bytes go into a part file, the caller's fill function writes its cells there, and
 * only a saved workbook is moved to its final name. A std::exception in these steps is caught in
 * fillWorkbook, which removes the part file, reports the failure and returns before the hand-over.
 */
#include "printing/shell/WorkbookWindow.h"

#include "data/ProgramPaths.h"
#include "printing/output/PartFile.h"
#include "printing/output/UniquePdfFile.h"
#include "printing/output/XlsxWorkbook.h"
#include "printing/shell/BusyPointer.h"
#include "text/Failure.h"
#include "text/FailureLine.h"
#include "text/Operator.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QUrl>

#include <cerrno>
#include <cstring>

#include <cstdio>
#include <optional>

namespace {

// The template's bytes into the new, empty copy.
void copyTemplate(const QString &templatePath, const QString &copyPath)
{
    QFile source(templatePath);
    if (!source.open(QIODevice::ReadOnly))
        throw Failure(QStringLiteral("%1: the template cannot be opened: %2").arg(templatePath, source.errorString()));
    QFile copy(copyPath);
    // QFile buffers what it writes, so a full disk may show only at the flush; without it the copy
    // could be cut short unnoticed.
    if (!copy.open(QIODevice::WriteOnly | QIODevice::Truncate) || copy.write(source.readAll()) < 0 || !copy.flush())
        throw Failure(QStringLiteral("%1: the workbook cannot be written: %2").arg(copyPath, copy.errorString()));
}

void handOver(const QString &copyPath)
{
    if (Operator::current().hasScreen())
        QDesktopServices::openUrl(QUrl::fromLocalFile(copyPath));
    else
        std::fprintf(stderr, "workbook: %s\n", QFile::encodeName(copyPath).constData());
}

} // namespace

void WorkbookWindow::fillWorkbook(const QString &formNumber, const std::function<void(XlsxWorkbook &)> &fill,
                                  FailureShown shown, Pointer pointer)
{
    // An optional lets the busy pointer end before the function does. If it is not reset, it lasts
    // until the return, and so through the failure message or the hand-over.
    std::optional<BusyPointer> busy;
    if (pointer != Pointer::Unchanged)
        busy.emplace();
    const QString form = QStringLiteral("Formulir RL ") + formNumber;
    QString copyPath;
    try {
        const QString templatePath = ProgramPaths::inAppDir(form + QStringLiteral(".xlsx"));
        if (!QFile::exists(templatePath))
            throw Failure(QStringLiteral("%1: the template is missing").arg(templatePath));
        // copyPath stays empty until this call succeeds, which tells the catch block whether there
        // can be a part file to remove.
        copyPath = UniquePdfFile::create(ProgramPaths::atDriveRoot(QStringLiteral("workbooks")), form, QStringLiteral("xlsx"));
        // Filled under the copy's part name, which it leaves only when whole.
        copyTemplate(templatePath, PartFile::of(copyPath));
        {
            // The inner scope destroys the workbook object before the part file gets its final
            // name, so nothing in it still works on the old path.
            XlsxWorkbook workbook(PartFile::of(copyPath));
            fill(workbook);
            workbook.save();
        }
        if (!PartFile::complete(copyPath))
            throw Failure(QStringLiteral("%1: the workbook cannot be written: %2")
                              .arg(copyPath, QString::fromLocal8Bit(std::strerror(errno))));
    } catch (const std::exception &failure) {
        if (!copyPath.isEmpty())
            QFile::remove(PartFile::of(copyPath));
        // This has to come before the message, which would otherwise appear under the busy
        // pointer.
        if (pointer == Pointer::BusyUntilMessage)
            busy.reset();
        if (shown == FailureShown::Message)
            Operator::current().message({QString::fromStdString(failure.what()), QCoreApplication::applicationName(),
                                         Operator::Icon::None, Operator::Buttons::Ok});
        else
            FailureLine::write(form + QStringLiteral(": ") + QString::fromStdString(failure.what()));
        return;
    }
    handOver(copyPath);
}
