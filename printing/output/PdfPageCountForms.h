#pragma once

#include "printing/engine/PageItem.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSizeF>
#include <QString>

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
    // The forms of waiting_ by their items' format and object, in the order they were
    // made: a page's own number is in its format, so a long job makes a form a page, and
    // looking through all of them for each page would cost the square of the pages.
    QHash<std::pair<QString, QString>, QList<qsizetype>> byFormat_;
    QByteArray resources_;
    int made_ = 0;
};
