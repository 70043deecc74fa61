#pragma once

#include "modules/labels/LabelQuery.h"
#include "printing/shell/ReportWindow.h"

#include <QStringList>

// The report window of the medicine labels. Labels go to the label printer named under
// "LabelFarmasi" as soon as they are made, whatever the request's view value holds: the
// counter sticks them on the medicines at once, so they never show a preview.
class LabelWindow : public ReportWindow {
    Q_OBJECT
protected:
    LabelWindow();

    // The fields every medicine label binds first: date, number, name, date of birth and
    // medicine of the prescription or sale.
    static QStringList entryFields();
    // The entry fields, then the usage, record number, telephone and address of a
    // prescription's label.
    static QStringList prescriptionFields();
    // The four intake slots, in the order the labels bind them.
    static QStringList slotFields();

    // A fresh report of the definition with the query's rows, each field bound in the
    // order given: "name" to the column of its name, "name=column" to another column.
    ReportDesigner &labelReport(const QString &definition, const LabelQuery &query, const QStringList &fields);
    // Prints the report on the label printer and unloads the window.
    void printLabels();
    // Prints the labels when the query gave at least one, else unloads the window
    // without printing.
    void printAnyLabels(const ReportDesigner &report);
};
