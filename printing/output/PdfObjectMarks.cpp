#include "printing/output/PdfObjectMarks.h"

#include "printing/output/PdfFile.h"

namespace {

// Strings made anew for each text would make the addresses known grow without end.
constexpr qsizetype KnownAddresses = 4096;

} // namespace

QList<QByteArray> &PdfObjectMarks::byLetters(const QString &object)
{
    const auto known = known_.constFind(object.constData());
    if (known != known_.cend() && known->object == object)
        return openings_[known->openings];
    auto found = objects_.constFind(object);
    if (found == objects_.cend()) {
        openings_.emplace_back();
        found = objects_.insert(object, openings_.size() - 1);
    }
    if (known_.size() >= KnownAddresses)
        known_.clear();
    known_.insert(object.constData(), Known{object, *found});
    return openings_[*found];
}

const QByteArray &PdfObjectMarks::opening(const QString &object, const QString &text)
{
    qsizetype letters = 0;
    for (const QChar c : text)
        letters += !c.isSpace();
    QList<QByteArray> &byLetters = this->byLetters(object);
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
