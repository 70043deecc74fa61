#pragma once

#include "printing/engine/PageItem.h"

#include <QByteArray>
#include <QList>
#include <QSizeF>

#include <functional>

class PdfFile;

// The page count's texts of a PDF, which the layout knows only once it has ended: each
// page draws such a text as a form XObject, written when the count is known. Pages that
// print the same text at the same place share one form.
class PdfPageCountForms {
public:
    explicit PdfPageCountForms(PdfFile &file) : file_(file) {}

    // The name of the form that draws the item on a page of that size, in dots.
    QByteArray use(const PageItem &item, const QSizeF &pageDots);
    // Writes the forms used since the count was last known, each holding what draw makes
    // of its item with the count as its text; resources: the object of the resources
    // that content names.
    void fill(int count, int resources, const std::function<QByteArray(const PageItem &)> &draw);
    // The entries of the forms in a resource dictionary's XObjects.
    const QByteArray &resources() const { return resources_; }

private:
    struct Form {
        PageItem item;
        QSizeF pageDots;
        int object = 0;
        QByteArray name;
    };

    PdfFile &file_;
    QList<Form> waiting_;
    QByteArray resources_;
    int made_ = 0;
};
