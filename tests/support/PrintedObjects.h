#pragma once

#include <QLineF>
#include <QList>
#include <QRectF>
#include <QString>

// The texts of each page of a PDF the program wrote, in the order drawn, each with the
// definition's section and object that printed it ("Details/txtNama") and how many
// letters but blanks it has, as its writer marks them in the page's content.
class PrintedObjects {
public:
    struct Text {
        QString object;
        qsizetype letters = 0;
        // The box the text is cut to, in points from the page's top left; null where the text
        // fits its box and is drawn without one.
        QRectF clip;
    };

    static QList<QList<Text>> of(const QString &pdfFile);
    // The lines each page draws, and the edges of its stroked boxes, in points from the
    // page's top left; a text's underline is part of the text, not among them.
    static QList<QList<QLineF>> lines(const QString &pdfFile);
};
