#pragma once

#include "printing/shell/WorkbookWindow.h"

#include <QString>

#include <functional>

struct KeyedLinesForm;
struct NamedLinesForm;
struct NumberedLinesForm;

// The shape of the yearly activity forms: the hospital's header, then the form's figures
// of the year, each failure ending the fill with its message.
class ActivityWorkbook : public WorkbookWindow {
protected:
    static void fillActivityForm(const QString &formNumber, const QString &year, Pointer pointer,
                                 const std::function<void(XlsxWorkbook &)> &figures);
    static void fillLines(const QString &formNumber, const QString &year, Pointer pointer,
                          const NumberedLinesForm &form);
    static void fillLines(const QString &formNumber, const QString &year, Pointer pointer, const KeyedLinesForm &form);
    static void fillLines(const QString &formNumber, const QString &year, Pointer pointer, const NamedLinesForm &form);
};
