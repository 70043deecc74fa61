#pragma once

#include <QMap>
#include <QString>
#include <QVariant>

// The values written into one worksheet, by row and column (both from 1): a number
// (double) or a text.
using XlsxCellWrites = QMap<int, QMap<int, QVariant>>;

// Applies cell writes to the XML text of a worksheet part, leaving every byte of what it
// does not write as it stands: a written cell keeps its style and loses its formula and
// old value; a cell or row the sheet lacks is made in its place in order. Fails with a
// Failure naming the part when its XML cannot be read. A written row given a height in
// rowHeights (points) takes it as its own.
class XlsxCells {
public:
    static QString apply(const QString &sheetXml, const XlsxCellWrites &writes, const QString &partName,
                         const QMap<int, double> &rowHeights = {});

    // "D7" of row 7, column 4; and the column of a reference (0 without one).
    static QString reference(int row, int column);
    static int columnOf(QStringView reference);
};
