#pragma once

#include <QChar>
#include <QList>

class QFontMetricsF;
class QTextLayout;
class QTextLine;

// Where the lines of a wrapping text end: only after the blanks between its words and at its
// line separators. Qt's own line breaking follows Unicode's rules, which also break after "/"
// and "-" and at other punctuation, so an invoice number ("INV/KFTD/ | 2412/0987"), a code
// ("RJ-2412- | 000123") or a hyphenated name would read as two. Qt still measures and shapes
// the lines; a line Qt ends inside a word is laid out again to end before that word, or, where
// the word begins the line, after it: whole past the box, or where the text may break inside
// a word, at the last character that fits.
class LineBreaker {
public:
    // The blanks that part words: space, tab, line feed, vertical tab, form feed and carriage
    // return (a no-break space joins).
    static bool isBlank(QChar c)
    {
        const char16_t code = c.unicode();
        return code == u' ' || (code >= u'\t' && code <= u'\r');
    }

    // width: the line's, in the layout's units; anywhere: a word wider than that breaks at a
    // character rather than standing whole past it; metrics: the layout's font's; keepGroups:
    // a short group in parentheses ("Sendok Takar (5 ml)") and a number with its unit
    // ("500 mg") move to the next line whole, as one word, where they fit a line.
    LineBreaker(QTextLayout &layout, double width, bool anywhere, const QFontMetricsF &metrics,
                bool keepGroups = false);

    // Lays out a line the layout has just created.
    void fill(QTextLine &line) const;

private:
    // Whether a line may end after the character at `at`: a blank that parts words, not one
    // inside a group kept whole.
    bool breaksAfter(const QString &text, int at) const { return isBlank(text[at]) && !joins_.value(at); }
    bool endsAtBreak(const QString &text, int end) const;
    // Lays the line out to end at `end`; false where its width does not let it.
    bool layTo(QTextLine &line, int end, double width) const;
    // Lays the line out to end at `end` however wide that makes it.
    void layPastTheBox(QTextLine &line, int end) const;

    QTextLayout &layout_;
    double width_;
    bool anywhere_;
    // What a line that fits may take beyond its width to end where it was measured to: a
    // glyph's ink past its advance counts against the width only at the line's end.
    double slack_;
    // The blanks inside the groups kept whole, by position in the text.
    QList<bool> joins_;
};
