/*
 * Common ground of the label windows: labelReport opens a report, binds a query to it and ties its
 * objects to columns, after which one of the print methods sends it to the label printer. The
 * field lists name objects and columns at once, so a query used with them must return columns of
 * those names.
 */
#include "modules/labels/LabelWindow.h"

namespace {

const QString LabelWindowLabelPrinter = QStringLiteral("LabelFarmasi");

} // namespace

LabelWindow::LabelWindow() : ReportWindow(LabelWindowLabelPrinter) {}

QStringList LabelWindow::entryFields()
{
    return {QStringLiteral("tglresep"), QStringLiteral("noresep"), QStringLiteral("namapasien"),
            QStringLiteral("tgllahir"), QStringLiteral("namaproduk")};
}

QStringList LabelWindow::prescriptionFields()
{
    return entryFields()
           << QStringList{QStringLiteral("aturanpakai"), QStringLiteral("nocm"), QStringLiteral("notelepon"),
                          QStringLiteral("alamat")};
}

QStringList LabelWindow::slotFields()
{
    return {QStringLiteral("siang"), QStringLiteral("malam"), QStringLiteral("pagi"), QStringLiteral("sore")};
}

ReportDesigner &LabelWindow::labelReport(const QString &definition, const LabelQuery &query, const QStringList &fields)
{
    ReportDesigner &report = newReport(definition);
    bindCommand(report, query.sql, query.values);
    const auto objects = report.ReportObjects();
    for (const QString &binding : fields) {
        // An entry is either a name shared by object and column, or "object=column":
        // "nama=namapasien" makes the object nama read the column namapasien.
        const QString field = binding.section(u'=', 0, 0);
        const QString column = binding.contains(u'=') ? binding.section(u'=', 1) : field;
        objects.Item(field).SetUnboundFieldSource(QStringLiteral("{ado.%1}").arg(column));
    }
    return report;
}

void LabelWindow::printLabels()
{
    printAndUnload(LabelWindowLabelPrinter);
}

void LabelWindow::printAnyLabels(const ReportDesigner &report)
{
    // A report without rows is unloaded unprinted, so no blank label comes out.
    if (report.Database().rows().rowCount() == 0)
        unload();
    else
        printLabels();
}
