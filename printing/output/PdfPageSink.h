#pragma once

#include "printing/engine/SheetSink.h"
#include "printing/output/PdfFile.h"
#include "printing/output/PdfFonts.h"
#include "printing/output/PdfObjectMarks.h"
#include "printing/output/PdfOutlineFonts.h"
#include "printing/output/PdfPageContent.h"
#include "printing/output/PdfPageCountForms.h"
#include "printing/output/PdfPictures.h"

#include <QList>
#include <QPageLayout>
#include <QString>

#include <functional>
#include <optional>

class CheckedFile;
class QIODevice;
struct PrintTarget;

// Writes the sheets of a job into a PDF file as they arrive: each page's content and
// pictures go out with the page, the fonts (subsets of the glyphs the pages drew) and the
// page tree at the end; the page count's texts once the count is known. The device notes
// its own write failures (CheckedFile).
class PdfPageSink : public SheetSink {
public:
    PdfPageSink(QIODevice &device, const QString &title);

    // Ends the file.
    void finish();

    // Writes one job, titled so, into the file, from its start: fill hands the sink the
    // job's pages. Throws Failure naming the target when the file cannot be opened or does
    // not take all of it (and then leaves no file). The paper of the job's first sheet;
    // none when fill gave no sheet.
    static std::optional<QPageLayout> writeJob(CheckedFile &file, const PrintTarget &target, const QString &title,
                                               const std::function<void(PdfPageSink &sink)> &fill);

protected:
    bool addSheet(const ReportPage &page, const QPageLayout &paper, bool first) override;
    bool drawsPageCountLater() const override { return true; }
    void pageCountKnown(int count) override;

private:
    PdfFile file_;
    PdfFonts fonts_;
    PdfOutlineFonts outlineFonts_;
    PdfPictures pictures_;
    PdfPageCountForms countForms_;
    PdfObjectMarks marks_;
    PdfPageContent content_;
    QString title_;
    int pages_ = 0;
    int resources_ = 0;
    QList<int> sheets_;
};
