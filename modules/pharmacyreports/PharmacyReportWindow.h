#pragma once

#include "printing/shell/ReportWindow.h"

#include <QString>

// The window every pharmacy report comes out of. Its print members take their values as
// texts by position, in one of three shapes (namaPrinted, tglAwal, tglAkhir, idRuangan,
// idKelompokPasien, idPegawai, view; the same with karyawan before view; or a, tglAwal,
// tglAkhir, namaPrinted, view), compose their query with PharmacyQuery, and then go
// through the same steps here: a fresh report with the query as its rows, the heading
// texts, the print-or-preview rule with the window's print key. The preview's printer
// list starts on the printer of the load key, which differs from the print key.
//
// Every pharmacy definition names its heading texts alike: txtJudul (the title, which
// keeps the definition's own text when a member sets none), txtPrintedBy and txtPeriode.
class PharmacyReportWindow : public ReportWindow {
    Q_OBJECT
public:
    // "Ruangan : " and the name of the room idRuangan; "SEMUA DEPO" in its place when the
    // id is "", names no room or a room without a name. Opens the shared connection when
    // it is closed.
    static QString roomHeading(const QString &idRuangan);

protected:
    PharmacyReportWindow(const QString &loadKey, QString printKey);

    // A fresh report of the definition whose rows the query gives; the query runs now,
    // so a value the database cannot read fails the member before anything prints.
    ReportDesigner &newPharmacyReport(const QString &definitionName, const QString &sql, const QVariantList &values);
    // The printed-by name and the period, as the request sends them.
    static void setHeadingTexts(ReportDesigner &report, const QString &namaPrinted, const QString &tglAwal,
                                const QString &tglAkhir);
    static void setTitle(ReportDesigner &report, const QString &title);

    // "false" prints on the print key's printer and unloads the window; anything else previews.
    void output(const QString &view);

private:
    QString printKey_;
};
