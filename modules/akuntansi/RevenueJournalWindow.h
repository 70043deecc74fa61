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
    // The recap or the detail, as the form is, under the title of its care.
    void print(const RevenueJournalQuery::Member &member, const char *title, const Request &request);

private:
    static std::function<QueryBuilder()> queryOf(const RevenueJournalQuery::Member &member, const Request &request);
};

// What sets one revenue journal's window apart: its journal, its form and the title of each
// care it prints (a recap's title goes on with the day). A journal without an outpatient
// title has no outpatient member.
struct RevenueJournal {
    RevenueJournalQuery::Journal journal;
    RevenueJournalQuery::Form form;
    const char *outpatientTitle;
    const char *inpatientTitle;
};

namespace RevenueJournals {
inline constexpr RevenueJournal Daily{RevenueJournalQuery::Journal::DailyRevenue, RevenueJournalQuery::Form::Recap,
                                      "Pendapatan R. Jalan Tgl ", "Rekapitulasi Pendapatan R. Inap Tgl "};
inline constexpr RevenueJournal DailyDetail{RevenueJournalQuery::Journal::DailyRevenue, RevenueJournalQuery::Form::Detail,
                                            "RINCIAN JURNAL PENDAPATAN HARIAN RAWAT JALAN",
                                            "RINCIAN JURNAL PENDAPATAN HARIAN RAWAT INAP"};
inline constexpr RevenueJournal AdministrationFee{RevenueJournalQuery::Journal::AdministrationFee,
                                                  RevenueJournalQuery::Form::Recap, nullptr,
                                                  "Rekapitulasi Pendapatan R. Inap Tgl "};
inline constexpr RevenueJournal AdministrationFeeDetail{RevenueJournalQuery::Journal::AdministrationFee,
                                                        RevenueJournalQuery::Form::Detail, nullptr,
                                                        "RINCIAN JURNAL PENDAPATAN HARIAN RAWAT INAP"};
} // namespace RevenueJournals

// One window class per journal, so that each has its own shared instance. idKasir is
// accepted and not used; tglAkhir bounds the period and is printed nowhere.
template <const RevenueJournal &Journal>
class RevenueJournalOf : public RevenueJournalWindow {
public:
    void CetakLaporanJurnal(const QString & /*idKasir*/, const QString &tglAwal, const QString &tglAkhir,
                            const QString &idDepartemen, const QString &idRuangan, const QString &namaPrinted,
                            const QString &view)
        requires(Journal.outpatientTitle != nullptr)
    {
        print({Journal.journal, RevenueJournalQuery::Care::Outpatient, Journal.form}, Journal.outpatientTitle,
              {tglAwal, tglAkhir, idDepartemen, idRuangan, namaPrinted, view});
    }
    void CetakLaporanJurnalInap(const QString & /*idKasir*/, const QString &tglAwal, const QString &tglAkhir,
                                const QString &idDepartemen, const QString &idRuangan, const QString &namaPrinted,
                                const QString &view)
    {
        print({Journal.journal, RevenueJournalQuery::Care::Inpatient, Journal.form}, Journal.inpatientTitle,
              {tglAwal, tglAkhir, idDepartemen, idRuangan, namaPrinted, view});
    }
};

// The daily revenue journal: its recap, a line per service of the period with its
// registration, room, revenue account and amount, under its account; its detail, the same
// services under their patients, with the service's name, price and quantity.
using frmLaporanJurnalHarian = RevenueJournalOf<RevenueJournals::Daily>;
using frmLaporanJurnalDetail = RevenueJournalOf<RevenueJournals::DailyDetail>;
// The administration-fee journal (the recap's window so spelled): the inpatient registrations'
// administration fees under the account their last room maps them to, and under their patients.
using frmLaporanJurnaAdmin = RevenueJournalOf<RevenueJournals::AdministrationFee>;
using frmLaporanJurnalAdminDetail = RevenueJournalOf<RevenueJournals::AdministrationFeeDetail>;
