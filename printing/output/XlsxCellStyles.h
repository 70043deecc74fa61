#pragma once

#include <QFont>
#include <QList>
#include <QString>

// What a workbook's styles part says of the cells that refer to it by their style index
// (the "s" of a cell): the font a cell's text is set in and whether it wraps at the cell's
// width. A cell of an index the part lacks takes the first style, as spreadsheet programs
// read it.
class XlsxCellStyles {
public:
    struct Style {
        QFont font;
        bool wraps = false;
    };

    XlsxCellStyles() = default;
    // Fails with a Failure naming the part when its XML cannot be read.
    XlsxCellStyles(const QString &stylesXml, const QString &partName);

    Style style(int index) const;

private:
    QList<Style> styles_;
};
