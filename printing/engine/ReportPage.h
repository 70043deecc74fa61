#pragma once

#include "printing/engine/PageItem.h"

#include <QList>
#include <QSizeF>

// One laid-out page: its number (from 1), the sheet size in millimetres and what is
// drawn on it. The printer, the PDF writer and the preview all draw these.
struct ReportPage {
    int number = 1;
    QSizeF size;
    QList<PageItem> items;
};
