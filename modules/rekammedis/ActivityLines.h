#pragma once

#include "modules/rekammedis/StatisticsLineRows.h"

#include <QList>
#include <QString>
#include <QVariantList>

class XlsxWorkbook;

// One figure of a line: the count of the medical-record numbers of the view's rows, or the
// sum of one of its columns (0 when there is nothing to sum), into a sheet column.
struct LineFigure {
    enum Kind { Count, Sum };
    Kind kind;
    const char *viewColumn;
    int sheetColumn;
};

// The view a form's figures come from, and the date column whose year they are of.
struct FigureView {
    const char *name;
    const char *dateColumn;
};

// Lines numbered firstLine on, as many as the rows of the master list (its own numbers play
// no part), from firstRow down past the skipped rows.
struct NumberedBlock {
    const char *masterList;
    int firstLine;
    int firstRow;
    QList<SkippedRows> skips;
    QList<LineFigure> figures;
};

// A form of numbered lines: line k's figures are those of the view's rows whose lineColumn
// is k.
struct NumberedLinesForm {
    FigureView view;
    const char *lineColumn;
    QList<NumberedBlock> blocks;
};

// How the activity forms of a year are filled.
namespace ActivityLines {

// The hospital's code and name from profile 1 in D7 and D8 (a profile row that is missing
// fails), the year as sent in D9.
void writeHeader(XlsxWorkbook &sheet, const QString &year);

// One line's figures into its row: one query of the view over the rows that restriction
// selects (its "?" bound to values, in order) and whose date falls in the year. The year
// is compared as the number it reads as; a text the database cannot read fails the query.
void writeFigures(XlsxWorkbook &sheet, int row, const FigureView &view, const QString &restriction,
                  const QVariantList &values, const QList<LineFigure> &figures, const QString &year);

void writeNumberedLines(XlsxWorkbook &sheet, const NumberedLinesForm &form, const QString &year);

} // namespace ActivityLines
