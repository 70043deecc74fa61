#pragma once

#include "data/QueryBuilder.h"
#include "printing/shell/TrappedReportWindow.h"

#include <functional>

// What every journal window shares: the printer list comes up on "LaporanPenerimaan", the
// journals print on "LaporanJurnal", and any failure (a value that is no date or number, the
// database, the definition, the printer) ends the member with the failure box: nothing
// prints and no preview opens.
class JournalWindow : public TrappedReportWindow {
    Q_OBJECT
protected:
    JournalWindow();

    // A fresh report of the definition on the query's rows, filled by fill, then printed
    // ("false") or previewed.
    void printJournal(const QString &definition, const std::function<QueryBuilder()> &query,
                      const std::function<void(ReportDesigner &report)> &fill, const QString &view);

    // The recaps' texts: txtPrintedBy as sent, txtTanggal "dd/MM/yyyy" and txtBulan "MM-yyyy"
    // of tglAwal, txtJudul titlePrefix and tglAwal's day with the workstation's month name.
    static void setRecapTexts(ReportDesigner &report, const QString &tglAwal, const QString &namaPrinted,
                              const QString &titlePrefix);
};
