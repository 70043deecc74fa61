#include "modules/rekammedis/ActivityLines.h"

#include "data/Koneksi.h"
#include "printing/output/XlsxWorkbook.h"
#include "printing/shell/WorkbookValues.h"

#include <QStringList>

#include <utility>

namespace ActivityLines {

namespace {

QString figureName(qsizetype index)
{
    return QStringLiteral("figure%1").arg(index);
}

QString aggregateOf(const LineFigure &figure)
{
    const QLatin1String column(figure.viewColumn);
    return figure.kind == LineFigure::Count ? QStringLiteral("count(%1)").arg(column)
                                            : QStringLiteral("COALESCE(sum(%1), 0)").arg(column);
}

} // namespace

void writeHeader(XlsxWorkbook &sheet, const QString &year)
{
    Koneksi::OpenRecordset1(QStringLiteral("SELECT * FROM profile_m WHERE id = 1"));
    Recordset &profile = Koneksi::rsKoneksi1;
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
    Koneksi::OpenRecordset3(QStringLiteral("SELECT %1 FROM %2 WHERE %3 AND EXTRACT(YEAR FROM %4) = ?")
                                .arg(aggregates.join(QStringLiteral(", ")), QLatin1String(view.name), restriction,
                                     QLatin1String(view.dateColumn)),
                            QVariantList(values) << year);
    for (qsizetype i = 0; i < figures.size(); ++i)
        WorkbookValues::writeCount(sheet, row, figures[i].sheetColumn,
                                   WorkbookValues::firstRowField(Koneksi::rsKoneksi3, figureName(i)));
}

void writeNumberedLines(XlsxWorkbook &sheet, const NumberedLinesForm &form, const QString &year)
{
    const QString restriction = QLatin1String(form.lineColumn) + QStringLiteral(" = ?");
    for (const NumberedBlock &block : form.blocks) {
        Koneksi::OpenRecordset1(QString::fromLatin1(block.masterList));
        const QList<int> rows =
            StatisticsLineRows::rowsOf(Koneksi::rsKoneksi1.recordCount(), block.firstRow, block.skips);
        for (qsizetype i = 0; i < rows.size(); ++i)
            writeFigures(sheet, rows[i], form.view, restriction, {block.firstLine + int(i)}, block.figures, year);
    }
}

} // namespace ActivityLines
