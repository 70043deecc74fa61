#pragma once

#include <QString>

#include <functional>

class XlsxWorkbook;

// What every statistics workbook shares: a fresh copy of its form's template from the
// program's folder ("Formulir RL <number>.xlsx") in the folder "workbooks" at the root of
// the program's drive, filled, saved and handed to the desktop's spreadsheet program (with
// no screen, its path goes to standard error). The template itself is never written, so a
// save in the spreadsheet program cannot overwrite the form. A failure shows its
// description in one message box (or a line on standard error) and leaves no copy; it never
// reaches the caller.
class WorkbookWindow {
public:
    virtual ~WorkbookWindow() = default;

protected:
    // How a failure is told: in a message box, or only in a line on standard error for a
    // form that has the user see no failure.
    enum class FailureShown { Message, StandardError };
    // The pointer while the form is filled: busy until the member returns (so through a
    // failure's message), busy until the fill ends or fails (the message shown with the
    // default pointer), or left as it is.
    enum class Pointer { BusyThroughMessage, BusyUntilMessage, Unchanged };

    // fill writes the form's cells into the copy's active sheet.
    static void fillWorkbook(const QString &formNumber, const std::function<void(XlsxWorkbook &)> &fill,
                             FailureShown shown = FailureShown::Message,
                             Pointer pointer = Pointer::BusyThroughMessage);
};
