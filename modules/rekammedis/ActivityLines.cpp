/*
 * Fills the yearly activity sheets from database views. Three writers differ in how they find a
 * line's rows in the view: by a running number, by a key from a master list, or by number and name
 * together. Each works out a sheet row and a restriction and passes them to writeFigures, which
 * runs one aggregate query and writes its results across that row. The master lists decide how
 * many lines there are, so a line without cases still gets its zeros.
 */
#include "modules/rekammedis/ActivityLines.h"

#include "data/Koneksi.h"
#include "printing/compose/WorkbookValues.h"
#include "printing/output/XlsxWorkbook.h"

#include <QStringList>

#include <utility>

namespace ActivityLines {

namespace {

// Used both as the alias in the SELECT and to read the result back, so the two cannot drift apart.
QString figureName(qsizetype index)
{
    return QStringLiteral("figure%1").arg(index);
}

QString aggregateOf(const LineFigure &figure)
{
    // A sum over no rows is NULL in SQL and needs COALESCE to become 0; a count is 0 by itself.
    // The count passes over rows whose column is NULL and does not remove duplicates.
    const QLatin1String column(figure.viewColumn);
    return figure.kind == LineFigure::Count ? QStringLiteral("count(%1)").arg(column)
                                            : QStringLiteral("COALESCE(sum(%1), 0)").arg(column);
}

} // namespace

void writeHeader(XlsxWorkbook &sheet, const QString &year)
{
    const Recordset profile = Koneksi::rowsOf(QStringLiteral("SELECT * FROM profile_m WHERE id = 1"));
    // A NULL leaves the cell as empty as the template has it.
    for (const auto &[row, field] : {std::pair{7, "kodeexternal"}, std::pair{8, "namalengkap"}}) {
        const QVariant value = profile.field(QLatin1String(field));
        if (!value.isNull())
            sheet.setText(row, 4, value.toString());
    }
    sheet.setText(9, 4, year);
}

void writeFigures(XlsxWorkbook &sheet, int row, const FigureView &view, const QString &restriction,
                  const QVariantList &values, const QList<LineFigure> &figures, const QString &year)
{
    QStringList aggregates;
    for (qsizetype i = 0; i < figures.size(); ++i)
        aggregates << aggregateOf(figures[i]) + QStringLiteral(" AS ") + figureName(i);
    // For two sums this gives "SELECT COALESCE(sum(a), 0) AS figure0, COALESCE(sum(b), 0) AS
    // figure1 FROM view WHERE restriction AND EXTRACT(YEAR FROM date) = ?". The year's mark comes
    // last, so the year is appended after the restriction's values. A restriction containing OR
    // would need its own parentheses. Without GROUP BY the query returns exactly one row.
    const Recordset sums = Koneksi::rowsOf(QStringLiteral("SELECT %1 FROM %2 WHERE %3 AND EXTRACT(YEAR FROM %4) = ?")
                                               .arg(aggregates.join(QStringLiteral(", ")), QLatin1String(view.name),
                                                    restriction, QLatin1String(view.dateColumn)),
                                           QVariantList(values) << year);
    for (qsizetype i = 0; i < figures.size(); ++i)
        WorkbookValues::writeCount(sheet, row, figures[i].sheetColumn,
                                   WorkbookValues::firstRowField(sums, figureName(i)));
}

void writeNumberedLines(XlsxWorkbook &sheet, const NumberedLinesForm &form, const QString &year)
{
    const QString restriction = QLatin1String(form.lineColumn) + QStringLiteral(" = ?");
    for (const NumberedBlock &block : form.blocks) {
        const int lines = Koneksi::rowsOf(QString::fromLatin1(block.masterList)).recordCount();
        const QList<int> rows = StatisticsLineRows::rowsOf(lines, block.firstRow, block.skips);
        for (qsizetype i = 0; i < rows.size(); ++i)
            writeFigures(sheet, rows[i], form.view, restriction, {block.firstLine + int(i)}, block.figures, year);
    }
}

void writeKeyedLines(XlsxWorkbook &sheet, const KeyedLinesForm &form, const QString &year)
{
    Recordset keys = Koneksi::rowsOf(QString::fromLatin1(form.masterList));
    int row = form.firstRow;
    // The row moves on with each key, whether or not the view has cases for it.
    for (keys.moveFirst(); !keys.eof(); keys.moveNext(), ++row)
        writeFigures(sheet, row, form.view, QString::fromLatin1(form.keyRestriction), {keys.field(0)}, form.figures,
                     year);
}

void writeNamedLines(XlsxWorkbook &sheet, const NamedLinesForm &form, const QString &year)
{
    // Kept in a list so that a line the view lacks can fall back on the master row at its
    // position.
    QList<std::pair<QVariant, QVariant>> masterLines;
    Recordset master = Koneksi::rowsOf(QString::fromLatin1(form.masterList));
    for (master.moveFirst(); !master.eof(); master.moveNext())
        masterLines.append({master.field(0), master.field(1)});

    const QLatin1String nameColumn(form.nameColumn);
    // Names are compared without their blanks, as the line shows them: a name the view keeps
    // with blanks around it still counts its cases.
    const QString lineOfName = QStringLiteral("nourut = ? AND trim(%1) = ?").arg(nameColumn);
    int row = form.firstRow;
    for (int line = 1; line <= masterLines.size(); ++line, ++row) {
        // Not limited to the year, so a line without cases this year still takes its name from the
        // view.
        const Recordset lineRow = Koneksi::rowsOf(
            QStringLiteral("SELECT * FROM %1 WHERE nourut = ?").arg(QLatin1String(form.view.name)), {line});
        const auto [number, name] = lineRow.recordCount() > 0
                                        ? std::pair{lineRow.field(QStringLiteral("nourut")), lineRow.field(nameColumn)}
                                        : masterLines.at(line - 1);
        const QString trimmedName = name.toString().trimmed();
        WorkbookValues::writeCount(sheet, row, 1, number);
        sheet.setText(row, 2, trimmedName);
        for (const NamedCount &count : form.counts) {
            QString restriction = lineOfName;
            QVariantList values{line, trimmedName};
            // A level adds a third mark after number and name, so its value must be appended in
            // that same place; writeFigures then adds the year as the fourth.
            if (count.level) {
                restriction += QStringLiteral(" AND levelproduk = ?");
                values << QString::fromLatin1(count.level);
            }
            // Each count has its own restriction and therefore its own query: a line with five
            // counts runs five, besides the one for its name.
            writeFigures(sheet, row, form.view, restriction, values, {{LineFigure::Count, "nocm", count.sheetColumn}},
                         year);
        }
    }
}

} // namespace ActivityLines
