/*
 * Reads a PDF's words and their boxes through pdftotext and checks the printing for broken or
 * clipped amounts, crowded or overlapping words, split values and pages that do not say what they
 * belong to. A printing is built in one step: the words come in drawing order, each is joined to
 * the report object that drew it by counting letters, and page sizes, letter totals and ruled
 * lines are kept beside them. The checks then read that stored state without changing it. Boxes,
 * clips and lines share one measure, points from the page's top left; pages count from zero inside
 * and from one in messages.
 */
#include "tests/support/PrintedWords.h"

#include "tests/support/Patience.h"
#include "tests/support/PrintedObjects.h"

#include <QHash>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <algorithm>
#include <optional>

namespace {

// Splits on blanks and lower-cases, which is what makes the later comparisons ignore case. Runs of
// blanks give no empty words, so a blank value becomes an empty list.
QStringList wordsOf(const QString &value)
{
    return value.toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// A printed word is the value's word, or that word with the punctuation that joins it to
// the next text ("SAPUTRA/ 00012345").
bool isWord(const QString &printed, const QString &word)
{
    // The word is expected in lower case already, as wordsOf gives it; the printed side is lowered
    // here.
    const QString lower = printed.toLower();
    if (!lower.startsWith(word))
        return false;
    // What follows the word may be punctuation alone: "Raya," passes for "raya", while "Rayap"
    // fails on its "p".
    for (const QChar c : QStringView(lower).mid(word.size()))
        if (!c.isPunct())
            return false;
    return true;
}

// How many printed words from `at` on the value takes, or 0 where it does not stand there
// whole: a word broken after its hyphen ("Sp.PD-" "KGEH,") does not.
qsizetype standsAt(const QList<PrintedWords::Word> &words, qsizetype at, const QStringList &value)
{
    // Tested first so that the loop cannot read past the last word. An empty value passes this
    // test but still yields 0, which callers take as not standing here.
    if (at + value.size() > words.size())
        return 0;
    for (qsizetype i = 0; i < value.size(); ++i)
        if (!isWord(words.at(at + i).text.toLower(), value.at(i)))
            return 0;
    return value.size();
}

// The middle half of the box's height: glyph boxes take the font's whole line height, so
// the boxes of two lines set close together meet where no ink does.
QRectF inkBand(const QRectF &box)
{
    // A box from 100 to 112 keeps 103 to 109. The next line's box from 110 to 122 overlaps the
    // first by 2 points, yet its band starts at 113, so the two stay apart.
    return box.adjusted(0, box.height() / 4, 0, -box.height() / 4);
}

// Digits with points and commas after an optional minus: "12" and "1.250.000,00" are figures,
// "16-12-2024" and "5%" are not.
bool isFigure(const QString &word)
{
    static const QRegularExpression figure(QStringLiteral("^-?[0-9][0-9.,]*$"));
    return figure.match(word).hasMatch();
}

// An amount with its cents, or as "#,##0.##" prints one: its cents cut to one digit
// ("123.456.789.012,5") or left off a whole amount of a million or more ("1.250.000").
bool isAmount(const QString &word)
{
    // A single group of thousands without cents, such as "125.000", fits none of the three forms
    // and is not taken for an amount.
    static const QRegularExpression amount(
        QStringLiteral("^-?([0-9][0-9.]*,[0-9]{2}|\\d{1,3}(\\.\\d{3})+,\\d|\\d{1,3}(\\.\\d{3}){2,})$"));
    return amount.match(word).hasMatch();
}

// The letters of a text but its blanks, as the writer counts them.
qsizetype letterCount(const QString &text)
{
    // nameObjects adds these counts up along a page, so a letter counted differently from the
    // marks would shift the object of the words after it.
    return std::count_if(text.cbegin(), text.cend(), [](QChar c) { return !c.isSpace(); });
}

// Each word takes the object whose text its first letter is of: the words come in the
// order the texts were drawn, and their letters are the texts' without the blanks.
void nameObjects(QList<PrintedWords::Word> &words, const QList<QList<PrintedObjects::Text>> &pages)
{
    int page = -1;
    QList<qsizetype> ends;
    QStringList objects;
    QList<QRectF> clips;
    qsizetype at = 0;
    for (PrintedWords::Word &word : words) {
        if (word.page != page) {
            page = word.page;
            ends.clear();
            objects.clear();
            clips.clear();
            for (const PrintedObjects::Text &text : pages.value(page)) {
                // Running totals of letters: texts of 5, 0 and 3 letters give the ends 5, 5 and 8.
                ends << (ends.isEmpty() ? 0 : ends.last()) + text.letters;
                objects << text.object;
                clips << text.clip;
            }
            // Counting starts afresh on each page, so a mismatch on one page does not carry over
            // to the next.
            at = 0;
        }
        // The first end beyond the position marks the text holding that letter. With ends 5, 5 and
        // 8, position 4 gives index 0 and position 5 gives index 2, passing over the empty text.
        // Beyond the last end the lookups below give an empty name and a null clip.
        const auto first = std::upper_bound(ends.cbegin(), ends.cend(), at) - ends.cbegin();
        word.object = objects.value(first);
        word.clip = clips.value(first);
        // From here on the position is that of the next word's first letter, so this word's last
        // letter is at one less.
        at += letterCount(word.text);
        // Its last letter is another object's: the two texts were drawn as one word.
        // A caption's ":" against its value ("Tanggal :16-12-2024") reads as it should.
        const auto last = std::upper_bound(ends.cbegin(), ends.cend(), at - 1) - ends.cbegin();
        // The part of the word that belongs to the first object: its end less the word's starting
        // position. If a caption ends at 8 and ":16-12-2024" starts at 7, that part is one letter,
        // ":".
        const QString firstPart = word.text.left(ends.value(first) - (at - letterCount(word.text)));
        const bool captionMark = std::all_of(firstPart.cbegin(), firstPart.cend(), [](QChar c) { return c.isPunct(); });
        if (last != first && last < objects.size() && !captionMark)
            word.gluedTo = objects.value(last);
    }
}

// A word as a check names it: its text and the object that printed it.
QString named(const PrintedWords::Word &word)
{
    const QString quoted = QLatin1Char('"') + word.text + QLatin1Char('"');
    return word.object.isEmpty() ? quoted : quoted + QStringLiteral(" (") + word.object + QLatin1Char(')');
}

// The ink bands must overlap in height on the same page, so words of different font sizes can
// share a line while closely set lines stay separate. How far apart the words stand sideways plays
// no part.
bool onOneLine(const PrintedWords::Word &a, const PrintedWords::Word &b)
{
    const QRectF inkA = inkBand(a.box), inkB = inkBand(b.box);
    return a.page == b.page && inkA.top() < inkB.bottom() && inkB.top() < inkA.bottom();
}

// Strips the end alone, so "00012345," becomes "00012345" while inner and leading marks stay. A
// word made of nothing but marks becomes empty.
QString withoutEndingPunctuation(QString word)
{
    while (!word.isEmpty() && word.back().isPunct())
        word.chop(1);
    return word;
}

// A record, registration or document number: a word of eight digits or more that is no
// amount and no date, or a letter's number of three parts or more joined by "/", of digits
// and letters ("012/IPSRS/XII/2026").
bool isIdentifying(const QString &word)
{
    // "16-12-2024" has eight digits and would pass for a record number without this exclusion.
    static const QRegularExpression date(QStringLiteral("^\\d{1,4}[-/.]\\d{1,2}[-/.]\\d{1,4}$|^\\d{1,2}:\\d{2}(:\\d{2})?$"));
    static const QRegularExpression amount(QStringLiteral("^-?\\d+([.,]\\d+)+$"));
    static const QRegularExpression letterNumber(QStringLiteral("^(?=.*\\d)(?=.*[A-Z])[A-Z0-9-]+(/[A-Z0-9-]+){2,}$"));
    const QString bare = withoutEndingPunctuation(word);
    // Digits are counted anywhere in the word, so a number with separators or letters between its
    // digits can still reach eight.
    const auto digits = std::count_if(bare.cbegin(), bare.cend(), [](QChar c) { return c.isDigit(); });
    return (digits >= 8 && !amount.match(bare).hasMatch() && !date.match(bare).hasMatch())
           || letterNumber.match(bare).hasMatch();
}

} // namespace

// Runs pdftotext and turns its XML into words, each with its box and zero-based page; the object,
// clip and glue fields are left for nameObjects to fill. If the tool gives no output the list is
// empty. Page sizes are appended to the caller's list when one is passed.
QList<PrintedWords::Word> PrintedWords::boxesOf(const QString &pdfFile, bool inDrawnOrder, QList<QSizeF> *pages)
{
    QStringList arguments{QStringLiteral("-bbox"), pdfFile, QStringLiteral("-")};
    // The raw mode keeps the order of the page's content, which matching words to objects by
    // letter count depends on. Without it pdftotext arranges the words by its own reading order.
    if (inDrawnOrder)
        arguments.prepend(QStringLiteral("-raw"));
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), arguments);
    pdftotext.waitForFinished(Patience::UntilHungMs);
    QList<Word> words;
    // Starts before the first page, since each page element raises it and the words inside that
    // element then take its number.
    int page = -1;
    QXmlStreamReader xml(pdftotext.readAllStandardOutput());
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto attributes = xml.attributes();
        const auto number = [&](const char *name) { return attributes.value(QLatin1String(name)).toDouble(); };
        if (xml.name() == QLatin1String("page")) {
            ++page;
            if (pages)
                pages->append(QSizeF(number("width"), number("height")));
        } else if (xml.name() == QLatin1String("word")) {
            const QRectF box(QPointF(number("xMin"), number("yMin")), QPointF(number("xMax"), number("yMax")));
            words.append({xml.readElementText(), box, page, {}});
        }
    }
    return words;
}

// Builds a printing from two readings of the same file: pdftotext's words and the marks in the
// page content. The words must be loaded in drawing order before nameObjects runs, as it walks
// both in step.
PrintedWords PrintedWords::of(const QString &pdfFile)
{
    PrintedWords printed;
    printed.words_ = boxesOf(pdfFile, true, &printed.pages_);
    const QList<QList<PrintedObjects::Text>> drawn = PrintedObjects::of(pdfFile);
    nameObjects(printed.words_, drawn);
    for (const QList<PrintedObjects::Text> &page : drawn) {
        qsizetype letters = 0;
        for (const PrintedObjects::Text &text : page)
            letters += text.letters;
        // Kept per page so that pagesWithLettersUnread can compare what was drawn with what
        // pdftotext read.
        printed.drawnLetters_ << letters;
    }
    printed.lines_ = PrintedObjects::lines(pdfFile);
    return printed;
}

namespace {

// The figure of a word without the brackets and the punctuation of the text around it
// ("(1.250.000,00)", "9.876,00;").
QString bareFigure(const QString &word)
{
    // Points and commas at the ends are left on purpose: brokenAmounts takes them as the sign of a
    // figure cut in two.
    static const QRegularExpression around(QStringLiteral("^[(\\[:\"']+|[)\\]:;\"']+$"));
    return QString(word).remove(around);
}

// A figure with a point in it that is not a date or time: "1.250" counts, "16.12.2024" and "08.30"
// do not, nor does "1250,00", which has no point.
bool isGroupedFigure(const QString &figure)
{
    static const QRegularExpression grouped(QStringLiteral("^[-+]?[0-9.,]*[0-9][0-9.,]*$"));
    static const QRegularExpression dateOrTime(QStringLiteral("^\\d{1,2}\\.\\d{1,2}(\\.\\d{2,4})?$"));
    return grouped.match(figure).hasMatch() && figure.contains(QLatin1Char('.')) && !dateOrTime.match(figure).hasMatch();
}

} // namespace

// Finds figures that look like one half of an amount broken over two words, and reports each with
// the word drawn after it so that both halves can be seen.
QStringList PrintedWords::brokenAmounts() const
{
    // Whole: groups of three after the first, and cents of one or two digits, as a pattern
    // with an optional second decimal prints them ("1.250,5").
    static const QRegularExpression whole(QStringLiteral("^[-+]?\\d{1,3}(\\.\\d{3})*(,\\d{1,2})?$"));
    static const QRegularExpression endsWithMark(QStringLiteral("\\.\\d{3}[.,]$"));
    static const QRegularExpression leadingZeroGroup(QStringLiteral("^[-+]?0\\.\\d"));
    static const QRegularExpression beginsWithMark(QStringLiteral("^[.,]\\d"));
    static const QRegularExpression beginsWithDigit(QStringLiteral("^\\d"));
    QStringList broken;
    for (qsizetype i = 0; i < words_.size(); ++i) {
        // Two texts drawn as one word are the neighbours' fault (closerThan).
        if (!words_.at(i).gluedTo.isEmpty())
            continue;
        const QString figure = bareFigure(words_.at(i).text);
        const Word *next = i + 1 < words_.size() ? &words_.at(i + 1) : nullptr;
        // Where the next word of its object is a digit, the figure goes on there. A code of
        // groups ("1.01.03.02.005.000876") is followed by its name, and an amount has cents.
        const bool goesOn = next && next->object == words_.at(i).object && beginsWithDigit.match(next->text).hasMatch()
                            && figure == words_.at(i).text;
        const bool grouped = isGroupedFigure(figure);
        // Five signs of a piece: it opens with a mark (".000,00"), ends with one after a group
        // ("1.250."), has a zero as its first group ("0.250"), has cents but wrong grouping
        // ("1.25,00"), or runs on into a digit of the same object ("1.250" then "000"). A closing
        // point is exempt from the last, so a numbering such as "1.2." before a digit passes.
        const bool piece = beginsWithMark.match(figure).hasMatch() || endsWithMark.match(figure).hasMatch()
                           || (grouped && leadingZeroGroup.match(figure).hasMatch())
                           || (grouped && figure.contains(u',') && !whole.match(figure).hasMatch())
                           || (grouped && goesOn && !figure.endsWith(u'.'));
        if (piece)
            broken << named(words_.at(i)) + (i + 1 < words_.size() ? QLatin1Char(' ') + named(words_.at(i + 1)) : QString());
    }
    return broken;
}

// Reports figures whose box reaches beyond the rectangle their object is cut to, where digits
// could be lost without the rest looking wrong. Words with a null clip were drawn without a cut
// and are skipped.
QStringList PrintedWords::clippedAmounts() const
{
    // In points; it absorbs small differences between the font's box and the clip.
    constexpr double slack = 0.25;
    QStringList clipped;
    for (const Word &word : words_)
        if (!word.clip.isNull() && isFigure(bareFigure(word.text))
            && !word.clip.adjusted(-slack, -slack, slack, slack).contains(word.box))
            clipped << named(word) + QStringLiteral(" on page %1, %2 pt past its clip")
                                         .arg(word.page + 1)
                                         .arg(qMax(word.clip.left() - word.box.left(), word.box.right() - word.clip.right()),
                                              0, 'f', 1);
    return clipped;
}

// Half a point of tolerance on each side keeps a word set exactly at the page's edge from being
// reported.
QStringList PrintedWords::outsideThePage() const
{
    QStringList outside;
    for (const Word &word : words_) {
        const QRectF page(QPointF(0, 0), pages_.value(word.page));
        if (!page.adjusted(-0.5, -0.5, 0.5, 0.5).contains(word.box))
            outside << named(word);
    }
    return outside;
}

// Compares, page by page, the letters drawn according to the marks with those pdftotext gave back,
// and reports pages where fewer were read, as in "page 2: 410 of 415 letters". More letters than
// drawn is not reported.
QStringList PrintedWords::pagesWithLettersUnread() const
{
    QList<qsizetype> read(drawnLetters_.size(), 0);
    for (const Word &word : words_)
        if (word.page >= 0 && word.page < read.size())
            read[word.page] += letterCount(word.text);
    QStringList pages;
    for (qsizetype page = 0; page < read.size(); ++page)
        if (read.at(page) < drawnLetters_.at(page))
            pages << QStringLiteral("page %1: %2 of %3 letters")
                         .arg(page + 1)
                         .arg(read.at(page))
                         .arg(drawnLetters_.at(page));
    return pages;
}

// Compares each pair of words once, as the inner loop starts after the outer one. A pair counts
// when the boxes share more than a point of width and their ink bands also meet; full boxes would
// report lines that are merely set close.
QStringList PrintedWords::overlapping() const
{
    QStringList pairs;
    for (qsizetype i = 0; i < words_.size(); ++i) {
        for (qsizetype j = i + 1; j < words_.size(); ++j) {
            const Word &a = words_.at(i);
            const Word &b = words_.at(j);
            if (a.page != b.page)
                continue;
            const QRectF across = a.box.intersected(b.box);
            if (across.width() > 1 && inkBand(a.box).intersects(inkBand(b.box)))
                pairs << QStringLiteral("%1 over %2 on page %3, %4 mm from the left, %5 mm from the top")
                             .arg(named(a), named(b))
                             .arg(a.page + 1)
                             .arg(across.left() * 25.4 / 72, 0, 'f', 1)
                             .arg(across.top() * 25.4 / 72, 0, 'f', 1);
        }
    }
    return pairs;
}

// The words are in drawing order, which need not be the order a reader sees on the page.
QString PrintedWords::text() const
{
    QStringList texts;
    for (const Word &word : words_)
        texts << word.text;
    return texts.join(QLatin1Char(' '));
}

// Finds two figures side by side on one line with less than the given gap between them, where they
// could be read as one number. At least one must be an amount, so two plain counts close together
// pass.
QStringList PrintedWords::crowdedFigures(double gapMm) const
{
    // Millimetres to points, 72 to the inch of 25.4 mm: a gap of 1 mm is about 2.83 points.
    const double gap = gapMm * 72 / 25.4;
    QStringList pairs;
    for (const Word &a : words_) {
        for (const Word &b : words_) {
            if (a.page != b.page || !isFigure(a.text) || !isFigure(b.text) || !(isAmount(a.text) || isAmount(b.text)))
                continue;
            const QRectF inkA = inkBand(a.box), inkB = inkBand(b.box);
            const bool oneLine = inkA.top() < inkB.bottom() && inkB.top() < inkA.bottom();
            // Both loops run over all the words, so each pair is met in both orders. The lower
            // limit of -0.5 keeps the one where a stands left of b, while allowing for boxes that
            // just touch.
            const double apart = b.box.left() - a.box.right();
            if (oneLine && apart >= -0.5 && apart < gap)
                pairs << a.text + QLatin1Char('|') + b.text;
        }
    }
    return pairs;
}

// Finds words ending in the single ellipsis character; three separate points do not count.
QStringList PrintedWords::cut() const
{
    QStringList cut;
    for (const Word &word : words_)
        if (word.text.endsWith(QChar(0x2026)))
            cut << named(word);
    return cut;
}

// Gives the box height, in points, of the first word in drawing order with exactly this text, or 0
// when none has it.
double PrintedWords::heightOf(const QString &text) const
{
    for (const Word &word : words_)
        if (word.text == text)
            return word.box.height();
    return 0;
}

namespace {

// Walks the words once and reports places where a value starts but does not go on to its end. A
// value counts as started when its first three words stand there, so one of three words or fewer
// can never be reported.
QStringList notWholeIn(const QList<PrintedWords::Word> &words, const QStringList &values)
{
    QList<QStringList> split;
    for (const QString &value : values)
        split << wordsOf(value);
    QStringList broken;
    for (qsizetype at = 0; at < words.size();) {
        qsizetype whole = 0;
        const QStringList *begun = nullptr;
        for (const QStringList &value : split) {
            // The longest value standing here wins, so a short value that opens a longer one does
            // not stop the walk halfway through it.
            if (const qsizetype taken = standsAt(words, at, value))
                whole = std::max(whole, taken);
            else if (standsAt(words, at, value.mid(0, 3)))
                begun = &value;
        }
        if (whole > 0) {
            at += whole;
            continue;
        }
        // Shows as many printed words as the value has, or fewer at the end of the list, so the
        // message holds what stands in place of the missing part.
        if (begun) {
            QStringList printed;
            for (qsizetype i = at; i < std::min(words.size(), at + begun->size()); ++i)
                printed << words.at(i).text;
            broken << printed.join(QLatin1Char(' '));
        }
        ++at;
    }
    return broken;
}

} // namespace

// Looks through the words in drawing order across all objects, so text of another object drawn in
// the middle of a value breaks it.
QStringList PrintedWords::notWhole(const QStringList &values) const
{
    return notWholeIn(words_, values);
}

// Gathers each object's words first, so that text of other objects drawn in between does not count
// as a break. Words of one object from different rows and pages become neighbours; words with no
// object are left out.
QStringList PrintedWords::notWholeInTheirObjects(const QStringList &values) const
{
    QMap<QString, QList<Word>> byObject;
    for (const Word &word : words_)
        if (!word.object.isEmpty())
            byObject[word.object] << word;
    QStringList broken;
    for (auto object = byObject.cbegin(); object != byObject.cend(); ++object)
        for (const QString &printed : notWholeIn(object.value(), values))
            broken << printed + QStringLiteral(" (") + object.key() + QLatin1Char(')');
    return broken;
}

// Finds words that are the beginning of one of the numbers but not all of it. For "00012345", a
// printed "00012-" loses its hyphen and is reported with the word after it.
QStringList PrintedWords::brokenNumbers(const QStringList &numbers) const
{
    QStringList broken;
    for (qsizetype at = 0; at < words_.size(); ++at) {
        QString word = words_.at(at).text;
        while (!word.isEmpty() && (word.back().isPunct() || word.back() == QChar(0x2026)))
            word.chop(1);
        for (const QString &number : numbers) {
            // Beginnings under four characters are passed over, since a short figure can match a
            // number by chance. The loop stops at the first match, so a word is reported once.
            if (word.size() >= 4 && word.size() < number.size() && number.startsWith(word)) {
                broken << named(words_.at(at)) + QLatin1Char(' ') + (at + 1 < words_.size() ? named(words_.at(at + 1)) : QString());
                break;
            }
        }
    }
    return broken;
}

// Finds a word of the values broken in the middle at a line's end. Only neighbours in drawing
// order on the same page but on different lines are looked at, and words of under four letters are
// ignored.
QStringList PrintedWords::splitInside(const QStringList &values) const
{
    QSet<QString> whole;
    for (const QString &value : values)
        for (const QString &word : wordsOf(value))
            if (const QString bare = withoutEndingPunctuation(word); bare.size() >= 4)
                whole.insert(bare);
    QStringList split;
    for (qsizetype at = 0; at + 1 < words_.size(); ++at) {
        const Word &first = words_.at(at);
        const Word &next = words_.at(at + 1);
        const QString begun = first.text.toLower();
        // A first half that is itself a whole word of some value is a normal line break between
        // words.
        if (next.page != first.page || onOneLine(first, next) || whole.contains(withoutEndingPunctuation(begun)))
            continue;
        // "Admini" above "strasi," joins to "administrasi,", which starts with the value's word
        // "administrasi"; testing the start lets closing punctuation through.
        const QString joined = begun + next.text.toLower();
        for (const QString &word : whole) {
            if (word.size() > begun.size() && word.startsWith(begun) && joined.startsWith(word)) {
                split << named(first) + QLatin1Char('|') + named(next);
                break;
            }
        }
    }
    return split;
}

// Counts the lines taken by each value that stands whole and reports those above the limit. Values
// that are not whole are passed over here.
QStringList PrintedWords::onMoreLinesThan(const QStringList &values, int lines) const
{
    QStringList tooTall;
    for (const QString &value : values) {
        const QStringList words = wordsOf(value);
        for (qsizetype at = 0; at < words_.size(); ++at) {
            const qsizetype taken = standsAt(words_, at, words);
            if (taken == 0)
                continue;
            // One line to begin with, and one more wherever a word is not on the line of the word
            // before it; a change of page also counts.
            int taking = 1;
            for (qsizetype i = at + 1; i < at + taken; ++i)
                taking += !onOneLine(words_.at(i - 1), words_.at(i));
            if (taking > lines)
                tooTall << QStringLiteral("%1 on %2 lines on page %3").arg(named(words_.at(at))).arg(taking).arg(words_.at(at).page + 1);
            // Moves to the value's last word, and the loop's own step then goes past it.
            at += taken - 1;
        }
    }
    return tooTall;
}

// Finds words of different objects that read as one phrase or one word. Words glued by nameObjects
// are listed first, since they have no gap left to measure.
QStringList PrintedWords::closerThan(double gapMm) const
{
    const double gap = gapMm * 72 / 25.4;
    // Marks alone (a caption's ":", a "/" between two dates) are no words, but the "-" a field
    // prints for a missing value is its column's value.
    static const QRegularExpression punctuation(QStringLiteral("^(?!-$)[\\p{P}\\p{S}]+$"));
    QStringList pairs;
    for (const Word &glued : words_)
        if (!glued.gluedTo.isEmpty())
            pairs << QStringLiteral("%1 and (%2) as one word on page %3").arg(named(glued), glued.gluedTo).arg(glued.page + 1);
    for (const Word &a : words_) {
        for (const Word &b : words_) {
            if (a.object == b.object || !onOneLine(a, b) || punctuation.match(a.text).hasMatch()
                || punctuation.match(b.text).hasMatch() || a.text.endsWith(QLatin1Char(':')))
                continue;
            // A blank of the smaller font apart, they read as words of one phrase ("Halaman" "2").
            const double blank = 0.2 * qMin(a.box.height(), b.box.height());
            // The limit is the smaller of the two distances: with boxes 10 points high a blank is
            // 2 points, so a requested 1 mm (2.83 points) is cut to 2.
            const double apart = b.box.left() - a.box.right();
            if (apart >= -0.5 && apart < qMin(gap, blank))
                pairs << QStringLiteral("%1|%2 on page %3, %4 mm apart")
                             .arg(named(a), named(b))
                             .arg(a.page + 1)
                             .arg(apart * 25.4 / 72, 0, 'f', 2);
        }
    }
    return pairs;
}

// Gives the smallest distance in millimetres between the two texts where they stand on one line,
// first on the left, printed by different objects. Returns 0 when they touch or are glued, and -1
// when no such pair exists.
double PrintedWords::apart(const QString &first, const QString &next) const
{
    std::optional<double> nearest;
    for (const Word &a : words_) {
        // Drawn so close that they read as one word ("Salut4"): nothing apart.
        if (!a.gluedTo.isEmpty() && a.text.startsWith(first) && a.text.mid(first.size()).startsWith(next))
            return 0;
        if (a.text != first)
            continue;
        for (const Word &b : words_) {
            const double gap = b.box.left() - a.box.right();
            if (b.text == next && b.object != a.object && onOneLine(a, b) && gap > -0.5 && (!nearest || gap < *nearest))
                nearest = gap;
        }
    }
    return nearest ? qMax(0.0, *nearest) * 25.4 / 72 : -1;
}

// Finds words that a ruled line runs through, each reported once however many lines cross it.
// Testing against the ink band leaves out rules just above or below the letters.
QStringList PrintedWords::struckThrough() const
{
    QStringList struck;
    for (const Word &word : words_) {
        const QRectF ink = inkBand(word.box);
        for (const QLineF &line : lines_.value(word.page)) {
            // A level line inside the ink band that covers more than a point of the word's width.
            const bool across = qAbs(line.dy()) < 0.5 && line.y1() > ink.top() && line.y1() < ink.bottom()
                                && qMin(word.box.right(), qMax(line.x1(), line.x2()))
                                           - qMax(word.box.left(), qMin(line.x1(), line.x2())) > 1;
            // An upright line more than a point inside both sides of the word that spans the whole
            // ink band, so a column border at its edge does not count.
            const bool down = qAbs(line.dx()) < 0.5 && line.x1() > word.box.left() + 1 && line.x1() < word.box.right() - 1
                              && qMin(line.y1(), line.y2()) < ink.top() && qMax(line.y1(), line.y2()) > ink.bottom();
            if (across || down) {
                struck << named(word) + QStringLiteral(" on page %1").arg(word.page + 1);
                break;
            }
        }
    }
    return struck;
}

// Reports later pages that hold no identifying number at all. The first page decides whether the
// check applies; with no such number on it, or more than four different ones, nothing is reported.
QStringList PrintedWords::pagesNotNamingWhose() const
{
    QSet<QString> numbers;
    for (const Word &word : words_)
        if (word.page == 0 && isIdentifying(word.text))
            numbers.insert(withoutEndingPunctuation(word.text));
    QStringList pages;
    // More than a patient's or a document's few numbers on the first page: a list of many,
    // whose later pages name their own.
    if (numbers.isEmpty() || numbers.size() > 4)
        return pages;
    for (int page = 1; page < pages_.size(); ++page) {
        // It names one of the first page's, or numbers of its own: the rows of a list of several.
        const bool named = std::any_of(words_.cbegin(), words_.cend(), [&](const Word &word) {
            return word.page == page && isIdentifying(word.text);
        });
        if (!named)
            pages << QStringLiteral("page %1").arg(page + 1);
    }
    return pages;
}

// Reports later pages that repeat neither the first page's title nor one of its numbers. When the
// first page has neither, every later page is reported.
QStringList PrintedWords::pagesNotNamingTheDocument() const
{
    const auto bare = [](const QString &word) { return withoutEndingPunctuation(word).toLower(); };
    QStringList title;
    // The first page's numbers, each with the objects that printed it there.
    QHash<QString, QSet<QString>> numbers;
    for (const Word &word : words_) {
        if (word.page != 0)
            continue;
        // Object names are a section and an object joined by "/", so the last part is compared and
        // the title is found in whichever section it stands.
        const QString object = word.object.section(QLatin1Char('/'), -1);
        if (object == QLatin1String("txtJudul") || object == QLatin1String("lblJudul"))
            title << bare(word.text);
        if (isIdentifying(word.text))
            numbers[withoutEndingPunctuation(word.text)].insert(word.object);
    }
    QStringList pages;
    for (int page = 1; page < pages_.size(); ++page) {
        QStringList words;
        bool namesANumber = false;
        for (const Word &word : words_) {
            if (word.page != page)
                continue;
            words << bare(word.text);
            // Printed again by another object than on the first page: a header's, not a row
            // of a list that goes on with the same patient.
            const auto number = numbers.constFind(withoutEndingPunctuation(word.text));
            namesANumber = namesANumber || (number != numbers.cend() && !number->contains(word.object));
        }
        bool namesTheTitle = false;
        // The title must appear as a run of neighbouring words, compared without case or closing
        // punctuation. An empty title never matches, which the loop's first condition ensures.
        for (qsizetype at = 0; !title.isEmpty() && at + title.size() <= words.size() && !namesTheTitle; ++at)
            namesTheTitle = words.mid(at, title.size()) == title;
        if (!namesANumber && !namesTheTitle)
            pages << QStringLiteral("page %1").arg(page + 1);
    }
    return pages;
}

// A printing of one page needs no count and gives an empty list.
QStringList PrintedWords::pagesWithoutTheirCount() const
{
    QStringList pages;
    if (pages_.size() < 2)
        return pages;
    const QString count = QString::number(pages_.size());
    for (int page = 0; page < pages_.size(); ++page) {
        const QString number = QString::number(page + 1);
        bool counted = false;
        for (qsizetype at = 0; at < words_.size() && !counted; ++at) {
            if (words_.at(at).page != page)
                continue;
            const QString word = words_.at(at).text.toLower();
            const QString second = at + 1 < words_.size() ? words_.at(at + 1).text.toLower() : QString();
            const QString third = at + 2 < words_.size() ? words_.at(at + 2).text : QString();
            // On the second of five pages this accepts "2/5" as one word, or "2 dari 5", "2 of 5"
            // and "2 / 5" as three.
            counted = word == number + QLatin1Char('/') + count
                      || (word == number && (second == QLatin1String("dari") || second == QLatin1String("of")
                                             || second == QLatin1String("/")) && third == count);
        }
        if (!counted)
            pages << QStringLiteral("page %1").arg(page + 1);
    }
    return pages;
}

// Takes the period from the first "s/d" of the printing, as the word on either side of it, and
// reports later pages that do not repeat both words exactly around an "s/d" of their own.
QStringList PrintedWords::pagesNotNamingThePeriod() const
{
    const auto isUntil = [](const Word &word) { return word.text.toLower() == QLatin1String("s/d"); };
    const auto until = std::find_if(words_.cbegin(), words_.cend(), isUntil);
    QStringList pages;
    // Without an "s/d" on the first page, or with no word before or after it, there is no period
    // to look for. Checking this first also keeps the reads on either side inside the list.
    if (until == words_.cend() || until->page != 0 || until == words_.cbegin() || until + 1 == words_.cend())
        return pages;
    const QString from = (until - 1)->text, to = (until + 1)->text;
    for (int page = 1; page < pages_.size(); ++page) {
        bool named = false;
        // Starts at the second word and stops before the last, so both neighbours exist.
        for (qsizetype at = 1; at + 1 < words_.size() && !named; ++at)
            named = words_.at(at).page == page && isUntil(words_.at(at)) && words_.at(at - 1).text == from
                    && words_.at(at + 1).text == to;
        if (!named)
            pages << QStringLiteral("page %1").arg(page + 1);
    }
    return pages;
}
