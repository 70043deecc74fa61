#pragma once

#include "modules/akuntansi/JournalWindow.h"
#include "modules/akuntansi/RevenueJournalQuery.h"

// What the windows of the daily revenue and administration-fee journals share: the rows of
// one revenue-journal member, the printed-by text as sent and the date of tglAwal.
class RevenueJournalWindow : public JournalWindow {
    Q_OBJECT
protected:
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
    static std::function<QueryBuilder()> queryOf(const RevenueJournalQuery::Member &member, const Request &request);
};
