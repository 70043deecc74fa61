/*
 * Runs the steps of a print member in a fixed order inside one try block, so that a std::exception
 * from any of them ends in the failure box and does not reach the caller.
 */
#include "printing/shell/TrappedReportWindow.h"

#include "printing/shell/FailureBox.h"

void TrappedReportWindow::printTrapped(const QString &definition, const std::function<QueryBuilder()> &query,
                                       const std::function<void(ReportDesigner &report)> &fill, const QString &view,
                                       const QString &printKey)
{
    // Leaving the slot first means that even a failing query makes the next request start with a
    // new window.
    leaveSlot();
    try {
        const QueryBuilder composed = query();
        ReportDesigner &report = newReport(definition);
        bindCommand(report, composed.text(), composed.values());
        fill(report);
        printOrPreview(view, printKey);
    } catch (const std::exception &failure) {
        // A window already on the screen is kept; a hidden one would have nobody to close it.
        if (!isVisible())
            unload();
        FailureBox::show(definition, failure);
    }
}
