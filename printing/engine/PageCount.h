#pragma once

#include <QString>

struct PageItem;
struct ReportPage;

// The texts that print the report's page count, which is known only once the layout has
// ended: the layout hands its pages on with those texts as placeholders
// (PageItem::Placeholder::PageCount), and whoever draws a page fills them, or draws them
// later, once the count is known. A "pageOfPages" special prints page and count as one
// phrase (its format, "Halaman {page} dari {count}"): its page number is put in when its
// page is done, its count with the others.
namespace PageCount {
inline const QString DefaultPhrase = QStringLiteral("Halaman {page} dari {count}");

QString phrase(QString format, int pageNumber, int count);
bool printedOn(const ReportPage &page);
// Puts the number of its page into a phrase that holds one.
void number(PageItem &item, int pageNumber);
// The item with the count as its text, and no longer a placeholder.
PageItem filled(PageItem item, int count);
// Fills the page's count texts, a phrase with the page's number too.
void fill(ReportPage &page, int count);
} // namespace PageCount
