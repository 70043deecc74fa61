#pragma once

#include "printing/output/PrintTarget.h"

#include <QPageLayout>
#include <QString>

#include <optional>

class CheckedFile;
class ReportDesigner;
class SheetSink;

// One print of a report: copies (collated by laying the report out once per copy,
// uncollated by drawing each page that many times) of a range of its pages, on an
// installed printer or into a "file:" folder as one PDF.
class ReportPrintJob {
public:
    // Prints the report without a dialog on its selected printer: copies of pages
    // startPage to endPage (0 for all). printerKey, where the printer was read from one,
    // is named in the lines about the job. Throws Failure naming the printer when it is
    // empty or not installed, before anything is printed.
    static void PrintOut(ReportDesigner &report, int copies = 1, bool collate = true, int startPage = 0,
                         int endPage = 0, const QString &printerKey = QString());

    explicit ReportPrintJob(ReportDesigner &report);

    void setCopies(int copies, bool collate);
    // Pages from first to last, from 1; 0 leaves that end open.
    void setPageRange(int firstPage, int lastPage);
    void setPrinterKey(const QString &printerKey) { printerKey_ = printerKey; }

    // One job, titled after the definition. Throws Failure naming the document, the
    // printer key and the printer when the printer is empty, not installed or rejecting
    // jobs, before anything is drawn, and when the printer, its scheduler or the file
    // refuses the job. A stopped queue takes the job (CupsQueue).
    void print(const QString &printerName);
    // Writes the job as a PDF file at that path; throws Failure when the file does not
    // take all of it (and then leaves no file).
    void writePdf(const QString &path);

private:
    PrintTarget targetOn(const QString &printerName) const;
    // Writes the job into the file; the paper of its first sheet, none when the print
    // range holds no page.
    std::optional<QPageLayout> writePdf(CheckedFile &file, const PrintTarget &target);
    void layOut(SheetSink &sink);

    ReportDesigner &report_;
    int copies_ = 1;
    bool collate_ = true;
    int firstPage_ = 0;
    int lastPage_ = 0;
    QString printerKey_;
};
