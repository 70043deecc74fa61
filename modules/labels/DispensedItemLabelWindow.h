#pragma once

#include "printing/shell/ReportWindow.h"

// The admin, chemotherapy and parenteral-nutrition labels: one label per dispensed item
// of a prescription (strukresep_t by its record number), with the patient, the room of
// the visit and the item. Unlike the medicine labels they preview unless view is exactly
// "false"; the preview starts on the printer of "LaporanPenerimaan", printing goes to
// "LabelFarmasi".
class DispensedItemLabelWindow : public ReportWindow {
    Q_OBJECT
protected:
    enum class PrescriptionDate { Shown, Left };

    DispensedItemLabelWindow();

    // An empty record number prints nothing: there is no prescription to label.
    void printItems(const QString &definition, PrescriptionDate date, const QString &norec, const QString &view);
};
