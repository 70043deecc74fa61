#pragma once

#include "modules/bills/BillEvents.h"
#include "modules/bills/BillWindow.h"

// The shell of the bills that gather the billing rows into lines and list the guarantor's
// receivables under them: they print on the "RincianBiayaRekap" printer.
class RecapBillWindow : public BillWindow {
    Q_OBJECT
protected:
    // After the rows and the line fields are bound: the total bill ("TOTALTOTALTOTAL": no
    // deposit and no Section11), the letter, the footer amounts with the database user,
    // the receivables subreport, the totals and words of Section14, then the output.
    void finishRecap(const BillFigures &figures, const QString &strNoregistrasi, const QString &strNoStruk,
                     const QString &strIdPegawai, const QString &view, BillEvents::WithoutShare wordsWithoutShare);

private:
    // The active bills' guarantor parts, or no subreport when there is none.
    void showReceivables(const QString &strNoregistrasi);
};
