#pragma once

#include "printing/output/PdfBytes.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <span>
#include <vector>

class PdfFonts;
class PdfObjectMarks;
class PdfOutlineFonts;
class PdfPageCountForms;
class PdfPictures;
class QGlyphRun;
struct PageItem;
struct ReportPage;

// The content stream of one laid-out page, drawn as PagePainter draws it on a PDF
// writer's painter: in dots of the measuring resolution from the sheet's top left, texts
// from the glyphs their layout shaped, at the positions it gave them. The page count's
// texts are forms, drawn once the count is known.
class PdfPageContent {
public:
    PdfPageContent(PdfFonts &fonts, PdfOutlineFonts &outlineFonts, PdfPictures &pictures, PdfPageCountForms &countForms,
                   PdfObjectMarks &marks)
        : fonts_(fonts), outlineFonts_(outlineFonts), pictures_(pictures), countForms_(countForms), marks_(marks)
    {
    }

    // heightPoints: the sheet's height, where the dots' top left is.
    QByteArray of(const ReportPage &page, double heightPoints);
    // A text by itself, in the dots of the page it is on.
    QByteArray ofText(const PageItem &item);

private:
    void text(const PageItem &item);
    // Glyphs as a text shows them: where the layout put each, its code in the font (written
    // in that many hex digits), its advance in thousandths of the size as the font's widths
    // give it.
    struct Shown {
        std::span<const QPointF> positions;
        std::span<const quint32> codes;
        int digits = 4;
        std::span<const double> advances;  // in thousandths of the size, whole thousandths of them
        double size = 0.0;
    };
    void run(QPointF origin, const QGlyphRun &glyphs);
    void show(QPointF origin, const Shown &glyphs, QByteArrayView matrix);
    void outlined(QPointF origin, const QGlyphRun &glyphs);
    void underline(QPointF origin, const QGlyphRun &glyphs);
    void line(const PageItem &item);
    void box(const PageItem &item);
    void picture(const PageItem &item);
    void fill(const QColor &color);
    void stroke(const QColor &color, double width, QByteArrayView cap);
    void colour(const QColor &color);
    void rectangle(const QRectF &dots);
    void forgetState();

    PdfFonts &fonts_;
    PdfOutlineFonts &outlineFonts_;
    PdfPictures &pictures_;
    PdfPageCountForms &countForms_;
    PdfObjectMarks &marks_;
    QSizeF pageDots_;
    PdfBytes out_;
    // A run's codes and advances, their room kept from run to run.
    std::vector<QPointF> positions_;
    std::vector<quint32> codes_;
    std::vector<double> advances_;
    // What the graphics state holds, so that it is set only where it changes.
    QColor fill_;
    QColor stroke_;
    double width_ = -1.0;
    QByteArrayView cap_;
};
