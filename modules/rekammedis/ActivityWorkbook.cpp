/*
 * Gives the yearly activity forms one common course: open the workbook by form number, write the
 * header, then the figures. The fillLines overloads differ only in the line writer that the form's
 * type selects.
 */
#include "modules/rekammedis/ActivityWorkbook.h"

#include "modules/rekammedis/ActivityLines.h"

void ActivityWorkbook::fillActivityForm(const QString &formNumber, const QString &year, Pointer pointer,
                                        const std::function<void(XlsxWorkbook &)> &figures)
{
    fillWorkbook(
        formNumber,
        [&](XlsxWorkbook &sheet) {
            // The header goes first, so a missing profile row fails before any figures are
            // queried.
            ActivityLines::writeHeader(sheet, year);
            figures(sheet);
        },
        FailureShown::Message, pointer);
}

void ActivityWorkbook::fillLines(const QString &formNumber, const QString &year, Pointer pointer,
                                 const NumberedLinesForm &form)
{
    // The lambda holds form and year by reference, so it has to run before this call returns.
    fillActivityForm(formNumber, year, pointer,
                     [&](XlsxWorkbook &sheet) { ActivityLines::writeNumberedLines(sheet, form, year); });
}

void ActivityWorkbook::fillLines(const QString &formNumber, const QString &year, Pointer pointer,
                                 const KeyedLinesForm &form)
{
    fillActivityForm(formNumber, year, pointer,
                     [&](XlsxWorkbook &sheet) { ActivityLines::writeKeyedLines(sheet, form, year); });
}

void ActivityWorkbook::fillLines(const QString &formNumber, const QString &year, Pointer pointer,
                                 const NamedLinesForm &form)
{
    fillActivityForm(formNumber, year, pointer,
                     [&](XlsxWorkbook &sheet) { ActivityLines::writeNamedLines(sheet, form, year); });
}
