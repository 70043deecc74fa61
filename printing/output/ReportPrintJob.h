#pragma once

#include <QString>

class QPagedPaintDevice;
class ReportDesigner;

// One print of a report: copies (collated by laying the report out once per copy,
// uncollated by drawing each page that many times) of a range of its pages, on an
// installed printer or into a "file:" folder as one PDF.
class ReportPrintJob {
public:
    // Prints the report without a dialog on its selected printer (promptUser asks
    // nothing): copies of pages startPage to endPage (0 for all). Throws Failure naming
    // the printer when it is empty or not installed, before anything is printed.
    static void PrintOut(ReportDesigner &report, bool promptUser = false, int copies = 1, bool collate = true,
                         int startPage = 0, int endPage = 0);

    explicit ReportPrintJob(ReportDesigner &report);

    void setCopies(int copies, bool collate);
    // Pages from first to last, from 1; 0 leaves that end open.
    void setPageRange(int firstPage, int lastPage);

    // One job, titled after the definition. Throws Failure naming the printer when it
    // is empty, not installed, stopped or rejecting jobs, before anything is drawn, and
    // when the printer, its scheduler or the file refuses the job.
    void print(const QString &printerName);
    // Writes the job as a PDF file at that path.
    void writePdf(const QString &path);
    // The PDF the last print into a folder wrote.
    const QString &writtenFile() const { return writtenFile_; }

private:
    void draw(QPagedPaintDevice &device);

    ReportDesigner &report_;
    int copies_ = 1;
    bool collate_ = true;
    int firstPage_ = 0;
    int lastPage_ = 0;
    QString writtenFile_;
};
