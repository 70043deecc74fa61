#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <array>
#include <vector>

// The marked-content tags around each text of a file's pages that name the object of the
// definition that printed it ("Details/txtNama") and how many letters (UTF-16 units but
// blanks) the text has, so that the words read from the file in the order drawn lead to the
// objects to change. Each pair of an object and a number of letters is one property list of
// the file's resources, named shortly, so that a page's content carries only
// "/ReportObject /O7 BDC" before the text and "EMC" after it: a report prints the same few
// objects on every row, and the long form at every text made the contents a third longer.
// Readers draw and extract the page as without them.
class PdfObjectMarks {
public:
    // What opens the mark of a text of that object, with its line's end.
    const QByteArray &opening(const QString &object, const QString &text);
    // The property lists named so far, as the entries of a resource dictionary's Properties.
    const QByteArray &resources() const { return resources_; }

private:
    // The objects found by where their text lies: a report's texts name their objects with
    // the same few strings, and finding one by its address costs less than hashing its text.
    // A slot of the table is chosen by the address, and one found there anew takes the slot.
    // Each keeps its string, so that no other string comes to lie there while it is known, and
    // the text it marked last with its letters: a row repeats many of the row before's texts.
    struct Known {
        QString object;
        size_t openings = 0;
        QString text;
        qsizetype letters = 0;
    };
    Known &known(const QString &object);

    // By object, then by the number of letters.
    std::vector<QList<QByteArray>> openings_;
    QHash<QString, size_t> objects_;
    static constexpr size_t KnownSlots = 64;
    std::array<Known, KnownSlots> known_;
    QByteArray resources_;
    int made_ = 0;
};
