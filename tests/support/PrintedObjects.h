#pragma once

#include <QList>
#include <QString>

// The texts of each page of a PDF the program wrote, in the order drawn, each with the
// definition's section and object that printed it ("Details/txtNama"), as its writer
// marks them in the page's content.
class PrintedObjects {
public:
    struct Text {
        QString object;
        QString text;
    };

    static QList<QList<Text>> of(const QString &pdfFile);
};
