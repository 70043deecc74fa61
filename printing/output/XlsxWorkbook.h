#pragma once

#include "printing/output/XlsxCells.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

class XlsxCellStyles;
class ZipArchive;

// A workbook file filled cell by cell: the caller opens a copy of a template, chooses the
// sheet, sets cells to numbers or texts and saves. Saving writes every set cell in one pass
// and changes nothing else, but that the calculation chain goes (a formula written over
// would leave it pointing at nothing) and the formulas are recalculated when the workbook
// is opened, so the copy opens without a repair and shows its totals of the new figures.
// A row grows to the lines of the texts written into its wrapping cells (XlsxWrappedRows).
// Failures are Failures naming the file and what could not be done.
class XlsxWorkbook {
public:
    explicit XlsxWorkbook(const QString &path);
    ~XlsxWorkbook();

    QStringList sheetNames() const;
    // Writes go to the sheet of that name, or to the one the workbook opens on (at first).
    void selectSheet(const QString &name);

    void setNumber(int row, int column, double value);
    // Texts are written as they are, blanks included, never read as numbers or dates.
    void setText(int row, int column, const QString &text);

    void save();

private:
    struct Sheet {
        QString name;
        QString part;
    };

    void set(int row, int column, const QVariant &value);
    QString text(const QString &part) const;
    XlsxCellStyles cellStyles() const;
    void dropCalculationChain();

    QString path_;
    std::unique_ptr<ZipArchive> archive_;
    QString workbookXml_;
    QList<Sheet> sheets_;
    int selected_ = 0;
    QMap<QString, XlsxCellWrites> writes_;
};
