#pragma once

#include <QList>
#include <QString>

// The texts of each page of a PDF the program wrote, in the order drawn, each with the
// definition's section and object that printed it ("Details/txtNama") and how many
// letters but blanks it has, as its writer marks them in the page's content.
class PrintedObjects {
public:
    struct Text {
        QString object;
        qsizetype letters = 0;
    };

    static QList<QList<Text>> of(const QString &pdfFile);
};
