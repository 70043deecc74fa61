/*
 * Builds a PDF on a device while the job is still running: each sheet's content stream and page
 * object go out as the sheet arrives. The page tree and the shared resource dictionary are
 * numbered at the start, because each page refers to both, and written in finish(), which ends the
 * file.
 */
#include "printing/output/PdfPageSink.h"

#include "printing/engine/ReportPage.h"
#include "printing/output/CheckedFile.h"

#include <QDateTime>

// Members are built in their order in the class, so file_ comes before what is built on it. Both
// numbers are reserved here so that the first page can already name them.
PdfPageSink::PdfPageSink(QIODevice &device, const QString &title)
    : file_(device), fonts_(file_), outlineFonts_(file_), pictures_(file_),
      countForms_(file_), content_(fonts_, outlineFonts_, pictures_, countForms_, marks_), title_(title),
      pages_(file_.reserve()), resources_(file_.reserve())
{
}

bool PdfPageSink::addSheet(const ReportPage &page, const QPageLayout &paper, bool)
{
    const QRectF sheet = paper.fullRectPoints();
    const int content = file_.reserve();
    file_.writeStream(content, QByteArray(), content_.of(page, sheet.height()));
    const int object = file_.reserve();
    file_.write(object, "<< /Type /Page /Parent " + QByteArray::number(pages_) + " 0 R /MediaBox [0 0 "
                            + PdfFile::number(sheet.width()) + " " + PdfFile::number(sheet.height())
                            + "] /Resources " + QByteArray::number(resources_) + " 0 R /Contents "
                            + QByteArray::number(content) + " 0 R >>");
    sheets_.append(object);
    return true;
}

void PdfPageSink::pageCountKnown(int count)
{
    // The forms draw through the same content_ as the pages, so this has to come before finish()
    // ends the fonts.
    countForms_.fill(count, resources_, [this](const PageItem &item) { return content_.ofText(item); });
}

void PdfPageSink::finish()
{
    fonts_.finish();
    outlineFonts_.finish();
    // Written this late because each new picture adds an entry to the dictionary.
    file_.write(resources_, "<< /ProcSet [/PDF /Text /ImageB /ImageC] /Font <<" + fonts_.resources() + outlineFonts_.resources()
                                + " >> /XObject <<" + pictures_.resources() + countForms_.resources()
                                + " >> /Properties <<" + marks_.resources() + " >> >>");
    QByteArray kids;
    for (const int sheet : sheets_)
        kids += QByteArray::number(sheet) + " 0 R ";
    file_.write(pages_, "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(sheets_.size()) + " >>");
    const int catalogue = file_.reserve();
    file_.write(catalogue, "<< /Type /Catalog /Pages " + QByteArray::number(pages_) + " 0 R >>");
    const QDateTime now = QDateTime::currentDateTime();
    // Minutes from UTC at the same moment as the time; the sign is written apart, so -210 gives
    // -03'30'.
    const int offset = now.offsetFromUtc() / 60;
    const QByteArray date = "D:" + now.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1()
                            + (offset < 0 ? "-" : "+")
                            + QByteArray::number(qAbs(offset) / 60).rightJustified(2, '0') + "'"
                            + QByteArray::number(qAbs(offset) % 60).rightJustified(2, '0') + "'";
    const int information = file_.reserve();
    file_.write(information, "<< /Title " + PdfFile::text(title_) + " /Creator (Tolvane) /Producer (Tolvane) /CreationDate ("
                                 + date + ") >>");
    file_.finish(catalogue, information);
}

std::optional<QPageLayout> PdfPageSink::writeJob(CheckedFile &file, const PrintTarget &target, const QString &title,
                                                 const std::function<void(PdfPageSink &sink)> &fill)
{
    // The file is opened before the sink writes to it and finished only after the sink has ended
    // the PDF. When fill throws, both finishing steps are skipped.
    file.openFor(target);
    PdfPageSink sink(file, title);
    fill(sink);
    sink.finish();
    file.finish(target);
    return sink.firstPaper();
}
