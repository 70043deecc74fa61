#pragma once

#include "modules/accounting/RevenueJournalQuery.h"
#include "printing/shell/ReportWindow.h"

#include <functional>

// What the windows of the daily revenue and administration-fee journals share: the
// printer list comes up on "LaporanPenerimaan", they print on "LaporanJurnal", the rows
// of one revenue-journal member, the printed-by text as sent and the date of tglAwal.
// Any failure (a department or date that is no date or number, the database, the
// printer) ends the member with the failure box; nothing prints and no preview opens.
class RevenueJournalWindow : public ReportWindow {
    Q_OBJECT
protected:
    RevenueJournalWindow();

    struct Request {
        QString tglAwal;
        QString tglAkhir;
        QString idDepartemen;
        QString idRuangan;
        QString namaPrinted;
        QString view;
    };

    // The recap (crLaporanJurnalHarian), titled titlePrefix and tglAwal's day in the
    // workstation's month name.
    void printRecap(const RevenueJournalQuery::Member &member, const QString &titlePrefix, const Request &request);
    // The detail per patient (crLaporanJurnalDetail) under its fixed title.
    void printDetail(const RevenueJournalQuery::Member &member, const QString &title, const Request &request);

private:
    void print(const RevenueJournalQuery::Member &member, const Request &request,
               const std::function<void(ReportDesigner &report)> &fill);
};
