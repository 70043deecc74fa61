#pragma once

#include <QLineF>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

// The words of a printed PDF in the order they were drawn, each with its box on its page,
// as `pdftotext -bbox -raw` reads them, and the definition's object that printed it: what
// a test checks a document's layout with. What a check finds names each word's object
// after it ("SAPUTRA" (Details/txtNama)).
class PrintedWords {
public:
    struct Word {
        QString text;
        QRectF box;
        int page = 0;
        // "section/object"; empty where no object of a definition printed it.
        QString object;
        // The object whose text goes on in the same word: two texts drawn so close that
        // they read as one word ("Rumahkaca").
        QString gluedTo;
        // The box its text was cut to; null where the text was drawn without one.
        QRectF clip;
    };

    static PrintedWords of(const QString &pdfFile);
    // Only the words and their boxes, as `pdftotext -bbox` reads them: in the drawn order
    // (-raw) or in its reading order; pages, when given, gets each page's size in points.
    static QList<Word> boxesOf(const QString &pdfFile, bool inDrawnOrder, QList<QSizeF> *pages = nullptr);

    const QList<Word> &words() const { return words_; }
    // The size of each page, in points.
    const QList<QSizeF> &pages() const { return pages_; }
    // Every word in the order drawn, joined by blanks.
    QString text() const;
    // The words drawn past the edge of their page.
    QStringList outsideThePage() const;
    // The pages on which fewer letters were read than their objects drew: a text drawn so
    // far past the page's edge that no reader shows it, nor a printer ("page 2: 40 of 180
    // letters").
    QStringList pagesWithLettersUnread() const;
    // Pairs of words drawn over each other, with where they meet ("first" (Details/txtNama)
    // over "second" (Details/txtNoCM) on page 1, 35.2 mm from the left, 80.0 mm from the
    // top): the middle half of one box's height meets the other's, and their boxes meet by
    // more than a point across.
    QStringList overlapping() const;
    // Pairs of figures on one line ("1|9.876.543.210,00"), one of them an amount (with two
    // decimals, or in "#,##0.##": "123.456.789.012,5", "1.250.000"), that stand closer than
    // the gap (millimetres): they read as one number.
    QStringList crowdedFigures(double gapMm) const;
    // The words that end in "…": a text cut to fit its box.
    QStringList cut() const;
    // The height of the box of the first word printed as that text, in points (0 when none
    // is): a text shrunk to fit its box stands in a lower box than its neighbours of its font.
    double heightOf(const QString &text) const;
    // Where a value begins (its first three words, in any case) but does not follow whole:
    // the words printed from there on, as many as the value has. A place where another
    // of the values stands whole is not a beginning.
    QStringList notWhole(const QStringList &values) const;
    // The same, each object's words read on their own over every page, as a value goes on
    // in its object on a further page (a medicine label's usage on the next label).
    QStringList notWholeInTheirObjects(const QStringList &values) const;

    // Where one of the numbers (a record or registration number, an amount) begins but is
    // not printed whole in one word: cut, or broken over two lines or boxes; the word and
    // the one after it.
    QStringList brokenNumbers(const QStringList &numbers) const;
    // The pieces of amounts broken over two lines or boxes, or cut inside: a figure of grouped
    // thousands whose groups or cents are not whole ("1.370.370.367.037," "123.456.789.012,3",
    // "00.000.000,01"), or one that begins with its mark (",02"); a date or a time is no amount.
    QStringList brokenAmounts() const;
    // The amounts drawn past the box their text was cut to: a digit the paper does not show.
    QStringList clippedAmounts() const;
    // Where a word of one of the values (a name, a code, a number) is broken inside over
    // two lines: the two parts ("ABDURRAHM|AN" (Details/txtNama)).
    QStringList splitInside(const QStringList &values) const;
    // Where one of the values is printed whole on more lines than that: the value's first
    // word, the lines it took and its page ("MUHAMMAD" (Details/txtNama) on 3 lines on page 1).
    QStringList onMoreLinesThan(const QStringList &values, int lines) const;
    // Pairs of words of different objects on one line that stand closer than the gap
    // (millimetres) and than a blank of their font, and the words whose letters two objects
    // drew: neighbouring columns that read as one text ("Rumah|kaca", "Rumahkaca"). Parts of
    // one phrase set a blank apart ("Halaman" "2" "dari" "3") read as they should; a
    // caption's ":" is no word of its own, while the "-" of a missing value is.
    QStringList closerThan(double gapMm) const;
    // The fewest millimetres from the end of a word printed as first to the beginning of a
    // word printed as next after it on its line by another object (0 where the two read as
    // one word); -1 when no such pair stands side by side.
    double apart(const QString &first, const QString &next) const;
    // The words a line or a box's edge is drawn through.
    QStringList struckThrough() const;
    // The pages after the first of a document whose first page names a record, registration
    // or document number that name no such number: a later page that does not say whose it
    // is. A first page of more than four such numbers is a list's, and names no one.
    QStringList pagesNotNamingWhose() const;
    // The pages after the first that name neither the document's title (the words the first
    // page's title object, `txtJudul` or `lblJudul`, printed, in their order) nor one of the
    // first page's record, registration or document numbers, printed by another object than
    // there (a header's, not a list's row): a loose page that does not say what it is.
    QStringList pagesNotNamingTheDocument() const;
    // The pages of a document of more than one page that do not print their number with the
    // count ("Halaman 2 dari 3").
    QStringList pagesWithoutTheirCount() const;
    // The pages after the first that do not print the period the first page names (its first
    // "… s/d …", with the words on either side): a loose page of a list says what it lists.
    QStringList pagesNotNamingThePeriod() const;

private:
    QList<Word> words_;
    QList<QSizeF> pages_;
    QList<QList<QLineF>> lines_;
    QList<qsizetype> drawnLetters_;
};
