#include "tests/support/PrintedWords.h"

#include "tests/support/PrintedObjects.h"

#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

QStringList wordsOf(const QString &value)
{
    return value.toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// A printed word is the value's word, or that word with the punctuation that joins it to
// the next text ("SAPUTRA/ 00012345").
bool isWord(const QString &printed, const QString &word)
{
    const QString lower = printed.toLower();
    if (!lower.startsWith(word))
        return false;
    for (const QChar c : QStringView(lower).mid(word.size()))
        if (!c.isPunct())
            return false;
    return true;
}

bool standsAt(const QList<PrintedWords::Word> &words, qsizetype at, const QStringList &value)
{
    if (at + value.size() > words.size())
        return false;
    for (qsizetype i = 0; i < value.size(); ++i)
        if (!isWord(words.at(at + i).text, value.at(i)))
            return false;
    return true;
}

// The middle half of the box's height: glyph boxes take the font's whole line height, so
// the boxes of two lines set close together meet where no ink does.
QRectF inkBand(const QRectF &box)
{
    return box.adjusted(0, box.height() / 4, 0, -box.height() / 4);
}

bool isFigure(const QString &word)
{
    static const QRegularExpression figure(QStringLiteral("^-?[0-9][0-9.,]*$"));
    return figure.match(word).hasMatch();
}

bool isAmount(const QString &word)
{
    static const QRegularExpression amount(QStringLiteral("^-?[0-9][0-9.]*,[0-9]{2}$"));
    return amount.match(word).hasMatch();
}

// The letters of a text but its blanks, as the writer counts them.
qsizetype letterCount(const QString &text)
{
    return std::count_if(text.cbegin(), text.cend(), [](QChar c) { return !c.isSpace(); });
}

// Each word takes the object whose text its first letter is of: the words come in the
// order the texts were drawn, and their letters are the texts' without the blanks.
void nameObjects(QList<PrintedWords::Word> &words, const QList<QList<PrintedObjects::Text>> &pages)
{
    int page = -1;
    QList<qsizetype> ends;
    QStringList objects;
    qsizetype at = 0;
    for (PrintedWords::Word &word : words) {
        if (word.page != page) {
            page = word.page;
            ends.clear();
            objects.clear();
            for (const PrintedObjects::Text &text : pages.value(page)) {
                ends << (ends.isEmpty() ? 0 : ends.last()) + text.letters;
                objects << text.object;
            }
            at = 0;
        }
        word.object = objects.value(std::upper_bound(ends.cbegin(), ends.cend(), at) - ends.cbegin());
        at += letterCount(word.text);
    }
}

// A word as a check names it: its text and the object that printed it.
QString named(const PrintedWords::Word &word)
{
    const QString quoted = QLatin1Char('"') + word.text + QLatin1Char('"');
    return word.object.isEmpty() ? quoted : quoted + QStringLiteral(" (") + word.object + QLatin1Char(')');
}

} // namespace

PrintedWords PrintedWords::of(const QString &pdfFile)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-bbox"), QStringLiteral("-raw"), pdfFile, QStringLiteral("-")});
    pdftotext.waitForFinished();
    PrintedWords printed;
    QXmlStreamReader xml(pdftotext.readAllStandardOutput());
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto attributes = xml.attributes();
        const auto number = [&](const char *name) { return attributes.value(QLatin1String(name)).toDouble(); };
        if (xml.name() == QLatin1String("page")) {
            printed.pages_.append(QSizeF(number("width"), number("height")));
        } else if (xml.name() == QLatin1String("word")) {
            const QRectF box(QPointF(number("xMin"), number("yMin")), QPointF(number("xMax"), number("yMax")));
            printed.words_.append({xml.readElementText(), box, int(printed.pages_.size()) - 1, {}});
        }
    }
    nameObjects(printed.words_, PrintedObjects::of(pdfFile));
    return printed;
}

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

QString PrintedWords::text() const
{
    QStringList texts;
    for (const Word &word : words_)
        texts << word.text;
    return texts.join(QLatin1Char(' '));
}

QStringList PrintedWords::crowdedFigures(double gapMm) const
{
    const double gap = gapMm * 72 / 25.4;
    QStringList pairs;
    for (const Word &a : words_) {
        for (const Word &b : words_) {
            if (a.page != b.page || !isFigure(a.text) || !isFigure(b.text) || !(isAmount(a.text) || isAmount(b.text)))
                continue;
            const QRectF inkA = inkBand(a.box), inkB = inkBand(b.box);
            const bool oneLine = inkA.top() < inkB.bottom() && inkB.top() < inkA.bottom();
            const double apart = b.box.left() - a.box.right();
            if (oneLine && apart >= -0.5 && apart < gap)
                pairs << a.text + QLatin1Char('|') + b.text;
        }
    }
    return pairs;
}

QStringList PrintedWords::cut() const
{
    QStringList cut;
    for (const Word &word : words_)
        if (word.text.endsWith(QChar(0x2026)))
            cut << named(word);
    return cut;
}

double PrintedWords::heightOf(const QString &text) const
{
    for (const Word &word : words_)
        if (word.text == text)
            return word.box.height();
    return 0;
}

QStringList PrintedWords::notWhole(const QStringList &values) const
{
    QList<QStringList> split;
    for (const QString &value : values)
        split << wordsOf(value);
    QStringList broken;
    for (qsizetype at = 0; at < words_.size();) {
        qsizetype whole = 0;
        const QStringList *begun = nullptr;
        for (const QStringList &value : split) {
            if (standsAt(words_, at, value))
                whole = std::max(whole, value.size());
            else if (standsAt(words_, at, value.mid(0, 3)))
                begun = &value;
        }
        if (whole > 0) {
            at += whole;
            continue;
        }
        if (begun) {
            QStringList printed;
            for (qsizetype i = at; i < std::min(words_.size(), at + begun->size()); ++i)
                printed << words_.at(i).text;
            broken << printed.join(QLatin1Char(' '));
        }
        ++at;
    }
    return broken;
}

QStringList PrintedWords::brokenNumbers(const QStringList &numbers) const
{
    QStringList broken;
    for (qsizetype at = 0; at < words_.size(); ++at) {
        QString word = words_.at(at).text;
        while (!word.isEmpty() && (word.back().isPunct() || word.back() == QChar(0x2026)))
            word.chop(1);
        for (const QString &number : numbers) {
            if (word.size() >= 4 && word.size() < number.size() && number.startsWith(word)) {
                broken << named(words_.at(at)) + QLatin1Char(' ') + (at + 1 < words_.size() ? named(words_.at(at + 1)) : QString());
                break;
            }
        }
    }
    return broken;
}
