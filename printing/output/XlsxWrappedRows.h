#pragma once

#include "printing/output/XlsxCells.h"

#include <QMap>
#include <QString>

class XlsxCellStyles;

// The heights the rows of a sheet need for the texts written into it: a text in a cell that
// wraps takes as many lines as its words need across the cell (all the columns of its merge),
// and its row is made as tall as those lines where it is lower. A spreadsheet program grows
// no row for a merged cell, and a row a template gave a height of its own grows for nothing,
// so without this the lines of a long value print over each other and over the next row.
// The words are measured in the cell's font at the width Excel gives the columns, the
// narrowest a spreadsheet program lays them out, in the font or in DejaVu Sans, where that is
// wider (the face LibreOffice sets a font in that the machine lacks).
class XlsxWrappedRows {
public:
    // Row number to the height in points it needs, for the rows that must grow.
    static QMap<int, double> heights(const QString &sheetXml, const XlsxCellStyles &styles,
                                     const XlsxCellWrites &writes, const QString &partName);
    // The lines a text wraps to in a cell with roomPoints across for its words.
    static int lines(const QString &text, const QFont &font, double roomPoints);
};
