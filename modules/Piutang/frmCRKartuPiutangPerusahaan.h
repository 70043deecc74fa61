#pragma once

#include "data/QueryBuilder.h"
#include "modules/Piutang/ReceivableWindow.h"

#include <functional>

// The company receivable card: what was posted to the guaranteeing companies,
// what they paid and what they still owe, by posting (with the receipts of its
// bills) or in detail over a period, and the balance recap per company. Each
// document ends with its balance in words; a failure shows the failure box and
// prints nothing.
class frmCRKartuPiutangPerusahaan : public ReceivableWindow {
    Q_OBJECT
public:
    frmCRKartuPiutangPerusahaan();

    void Cetak(const QString &idPerusahaan, const QString &noPosting, const QString &namaPrinted, const QString &view);
    void cetakDetailPeriode(const QString &tglAwal, const QString &tglAkhir, const QString &idPerusahaan,
                            const QString &noPosting, const QString &namaPrinted, const QString &view);
    void cetakRekapSaldo(const QString &tglAwal, const QString &tglAkhir, const QString &idPerusahaan,
                         const QString &noPosting, const QString &namaPrinted, const QString &view);

private:
    struct Document {
        QString definition;
        std::function<QueryBuilder()> query;
        // The column whose sum is put into words.
        QString balanceColumn;
        std::function<void(ReportDesigner &report)> fill;
        QString printKey;
    };
    void print(const Document &document, const QString &namaPrinted, const QString &view);

    // The card's fields, its date field bound to dateColumn.
    void bindCard(ReportDesigner &report, const QString &dateColumn);
};
