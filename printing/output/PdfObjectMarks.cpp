/*
 * Gives each pair of an object and a letter count one tag. known() finds the object's row in
 * openings_, through a small table keyed by address with a hash behind it, and opening() picks the
 * entry by the count. A pair's tag and its property list are made together when first asked for,
 * so resources() is complete only after the last opening().
 */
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

// Shared with a string kept, a string is the same as it: neither can change it in place.
bool sameString(const QString &kept, const QString &other)
{
    const auto *shared = kept.data_ptr().d;
    // A string without a header has no counted block to share, so its characters are compared
    // instead.
    return shared ? shared == other.data_ptr().d && kept.constData() == other.constData() && kept.size() == other.size()
                  : kept == other;
}

} // namespace

PdfObjectMarks::Known &PdfObjectMarks::known(const QString &object)
{
    // Divided by the alignment, since aligned blocks would otherwise reach few slots: with 16,
    // addresses 4096 and 4112 take slots 0 and 1.
    Known &known = known_[(quintptr(object.constData()) / alignof(std::max_align_t)) % KnownSlots];
    if (!known.object.isNull() && sameString(known.object, object))
        return known;
    auto found = objects_.constFind(object);
    if (found == objects_.cend()) {
        openings_.emplace_back();
        found = objects_.insert(object, openings_.size() - 1);
    }
    // The text stays null, so opening() counts the letters of the next one.
    known = Known{object, *found, {}, 0};
    return known;
}

const QByteArray &PdfObjectMarks::opening(const QString &object, const QString &text)
{
    Known &known = this->known(object);
    if (known.text.isNull() || !sameString(known.text, text)) {
        known.text = text;
        known.letters = lettersOf(text);
    }
    const qsizetype letters = known.letters;
    QList<QByteArray> &byLetters = openings_[known.openings];
    // The count is the index: "No. 12" has 5 letters and needs 6 entries. Growing the row can move
    // them, so a returned reference holds only until a later call.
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
