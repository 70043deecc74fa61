#include "printing/output/PdfObjectMarks.h"

#include "printing/output/PdfFile.h"

#include <cstddef>

namespace {

// The letters of a text: its UTF-16 units but blanks, those of plain ASCII told apart at once.
qsizetype lettersOf(const QString &text)
{
    qsizetype letters = 0;
    for (const QChar letter : text) {
        const char16_t c = letter.unicode();
        if (c > u' ' && c < 0x7f)
            ++letters;
        else
            letters += !QChar::isSpace(c);
    }
    return letters;
}

} // namespace

QList<QByteArray> &PdfObjectMarks::byLetters(const QString &object)
{
    // Shared with the known string, the text is the same: neither can change it in place.
    const auto sameString = [](const QString &a, const QString &b) {
        const auto *shared = a.data_ptr().d;
        return shared ? shared == b.data_ptr().d && a.constData() == b.constData() && a.size() == b.size() : a == b;
    };
    Known &known = known_[(quintptr(object.constData()) / alignof(std::max_align_t)) % KnownSlots];
    if (!known.object.isNull() && sameString(known.object, object))
        return openings_[known.openings];
    auto found = objects_.constFind(object);
    if (found == objects_.cend()) {
        openings_.emplace_back();
        found = objects_.insert(object, openings_.size() - 1);
    }
    known = Known{object, *found};
    return openings_[*found];
}

const QByteArray &PdfObjectMarks::opening(const QString &object, const QString &text)
{
    const qsizetype letters = lettersOf(text);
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
