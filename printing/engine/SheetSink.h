#pragma once

#include "printing/engine/PageSink.h"
#include "printing/engine/ReportPage.h"

#include <QList>
#include <QPageLayout>

#include <optional>

class QSizeF;

// Turns the pages of a print range into sheets as they arrive: pages outside the range
// are skipped; each page kept becomes as many sheets as the uncollated copies ask. A
// sheet the output refuses ends the job. An output that cannot draw the page count later
// gets the pages from the first that prints it on only once the count is known, filled.
class SheetSink : public PageSink {
public:
    void setPageRange(int firstPage, int lastPage);
    void setRepeats(int repeats);
    void addPage(const ReportPage &page) final;
    void pagesCounted(int count) final;

    // The paper a sheet of that size in millimetres is given as: a sheet wider than tall
    // is its upright paper turned, so that a printer sees A4 landscape rather than an
    // unknown paper.
    static QPageLayout paperOf(const QSizeF &sheet);
    // The paper of the job's first sheet; empty while no sheet was taken.
    const std::optional<QPageLayout> &firstPaper() const { return firstPaper_; }

protected:
    // Puts the page on a sheet of that paper, the first of the job or the next; false
    // when the output refused it.
    virtual bool addSheet(const ReportPage &page, const QPageLayout &paper, bool first) = 0;
    // Whether the output takes pages whose page count is a placeholder, and draws the
    // count once pageCountKnown tells it.
    virtual bool drawsPageCountLater() const { return false; }
    virtual void pageCountKnown(int) {}
    bool failed() const { return failed_; }

private:
    void addSheets(const ReportPage &page);

    QList<ReportPage> held_;
    int firstPage_ = 0;
    int lastPage_ = 0;
    int repeats_ = 1;
    int sheets_ = 0;
    bool failed_ = false;
    std::optional<QPageLayout> firstPaper_;
};
