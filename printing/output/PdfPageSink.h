#pragma once

#include "printing/engine/SheetSink.h"
#include "printing/output/PdfFile.h"
#include "printing/output/PdfFonts.h"
#include "printing/output/PdfPageContent.h"
#include "printing/output/PdfPictures.h"

#include <QList>
#include <QString>

class QIODevice;

// Writes the sheets of a job into a PDF file as they arrive: each page's content and
// pictures go out with the page, the fonts (subsets of the glyphs the pages drew) and the
// page tree at the end. The device notes its own write failures (CheckedFile).
class PdfPageSink : public SheetSink {
public:
    PdfPageSink(QIODevice &device, const QString &title);

    // Ends the file.
    void finish();

protected:
    bool addSheet(const ReportPage &page, const QPageLayout &paper, bool first) override;

private:
    PdfFile file_;
    PdfFonts fonts_;
    PdfPictures pictures_;
    PdfPageContent content_;
    QString title_;
    int pages_ = 0;
    int resources_ = 0;
    QList<int> sheets_;
};
