#include "printing/output/PdfObjectMarks.h"

#include "printing/output/PdfFile.h"

const QByteArray &PdfObjectMarks::opening(const QString &object, const QString &text)
{
    qsizetype letters = 0;
    for (const QChar c : text)
        letters += !c.isSpace();
    QList<QByteArray> &byLetters = openings_[object];
    if (byLetters.size() <= letters)
        byLetters.resize(letters + 1);
    QByteArray &opening = byLetters[letters];
    if (opening.isEmpty()) {
        const QByteArray name = 'O' + QByteArray::number(++made_);
        resources_ += " /" + name + " << /Name " + PdfFile::text(object) + " /Letters " + QByteArray::number(letters) + " >>";
        opening = "/ReportObject /" + name + " BDC\n";
    }
    return opening;
}
