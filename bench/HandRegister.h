#pragma once

#include "printing/engine/ReportPage.h"
#include "text/DecimalAmount.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class DesignObject;
class QSqlQuery;
class ReportDesigner;
class ReportSection;

// The service register laid out by hand, without the engine's layout: the yardstick the
// engine is measured against. Its words and places come from the register's definition
// (each object's place, font, alignment, format and null text), its bands that print the
// same words on every page (the headers, the page footer) are composed as the engine
// composes them, and its texts wrap as the engine's laid texts wrap them; the rest is
// written out here: a row per query row, as tall as its tallest text, the next page where
// it does not fit, the grand total added up by hand and taking the last row along where it
// does not fit, the page number and count.
class HandRegister {
public:
    HandRegister(const QString &period, const QString &printedBy);
    ~HandRegister();

    void read(QSqlQuery &query);
    // Each page in turn, complete.
    void forEachPage(const std::function<void(const ReportPage &)> &draw);
    int pageCount() const { return int(pageStarts_.size()); }

private:
    struct Row {
        std::vector<QString> texts;
        double grow = 0.0;
    };
    void paginate();
    void band(ReportPage &page, const ReportSection &section, double top);
    // A section's objects with their design texts, its top at y; fields take the row's texts.
    void place(ReportPage &page, const ReportSection &section, double top, const Row *row = nullptr, double grow = 0.0);
    double rowHeight(const Row &row) const;
    // A summary of the grand total, as it prints the sum added up by hand.
    QString totalOf(const DesignObject &summary) const;

    std::unique_ptr<ReportDesigner> report_;
    const ReportSection *reportHeader_ = nullptr;
    const ReportSection *pageHeader_ = nullptr;
    // The header of the pages after the first: the list's title and period, the engine's
    // own heading where the definition has none.
    const ReportSection *laterPagesHeader_ = nullptr;
    std::unique_ptr<ReportSection> laterPagesHeading_;
    const ReportSection *detail_ = nullptr;
    const ReportSection *reportFooter_ = nullptr;
    const ReportSection *pageFooter_ = nullptr;
    // The columns the detail's fields print, by the query's column number; -1 for other objects.
    std::vector<int> columns_;
    // The order the detail's objects are drawn in, as the engine draws them.
    std::vector<size_t> detailOrder_;
    std::vector<Row> rows_;
    // The grand total's summaries, added up by hand.
    struct Total {
        const DesignObject *summary = nullptr;
        int column = -1;
        DecimalAmount sum;
        qint64 count = 0;
    };
    std::vector<Total> totals_;
    std::vector<int> pageStarts_;
    // Whether the grand total goes on a page of its own after the last row's.
    bool totalAlone_ = false;
};
