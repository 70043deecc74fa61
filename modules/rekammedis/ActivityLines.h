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

// Lines keyed by the master list's rows, in its order from firstRow down, one row a line:
// each row's first column is the key that keyRestriction (one "?") compares.
struct KeyedLinesForm {
    const char *masterList;
    FigureView view;
    const char *keyRestriction;
    int firstRow;
    QList<LineFigure> figures;
};

// A count of a named line's cases, all of them or those of one product level.
struct NamedCount {
    int sheetColumn;
    const char *level = nullptr;
};

// Lines numbered 1 on, as many as the rows of the master list (its number and name first,
// in line order), from firstRow down: each line's number and name from the view's first
// row of that number into A and B, then its counts of the view's rows of that number,
// name and year.
struct NamedLinesForm {
    const char *masterList;
    FigureView view;
    const char *nameColumn;
    int firstRow;
    QList<NamedCount> counts;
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
void writeKeyedLines(XlsxWorkbook &sheet, const KeyedLinesForm &form, const QString &year);
// A line whose number the view has no row of takes the master list's number and name, and
// counts no cases.
void writeNamedLines(XlsxWorkbook &sheet, const NamedLinesForm &form, const QString &year);

} // namespace ActivityLines
