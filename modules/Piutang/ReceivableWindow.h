#pragma once

#include "printing/shell/ReportWindow.h"
#include "text/DecimalAmount.h"

#include <QList>

#include <memory>

class Recordset;

// The shell of the receivables documents: their amounts go to unbound fields as constants
// in plain decimal digits ("1000000.5"), which the definitions format.
class ReceivableWindow : public ReportWindow {
    Q_OBJECT
protected:
    using ReportWindow::ReportWindow;

    static void showAmount(ReportDesigner &report, const QString &field, const DecimalAmount &amount);
    // A letter's date line, txtTanggalSurat: the place name and today as "dd MMMM yyyy",
    // as the staff letters date theirs.
    static void dateLetter(ReportDesigner &report);

    // One document per item, each printed or shown on its own: the first on this window,
    // every further one on a fresh window of the same class (a window holds one report,
    // and unloads itself once it has printed or its preview is closed).
    template <typename Window, typename Item, typename Make>
    static void oneEach(Window &first, const QList<Item> &items, Make make)
    {
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (i == 0) {
                make(first, items[i]);
                continue;
            }
            auto fresh = std::make_unique<Window>();
            make(*fresh, items[i]);
            fresh.release();
        }
    }
    // The exact sum of a column of decimal texts over every row, a NULL counting as 0.
    static DecimalAmount totalOf(Recordset rows, const QString &column);
};
