#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The items of a stock-taking text file, one at a time in file order: commas and line
// ends separate them; blanks before an item are skipped and blanks after an unquoted one
// dropped; an item that begins with a double quote runs to the next double quote, commas
// and line ends included, is taken without its quotes, and whatever follows its closing
// quote up to the next separator is dropped. A quote inside an unquoted item is kept. An
// empty line gives no item, nor does a line end right after a comma; two commas in a row
// give an empty item.
class DelimitedItems {
public:
    explicit DelimitedItems(QString text) : text_(std::move(text)) {}

    // The file's bytes as text: UTF-8 when they are valid UTF-8, else Windows-1252.
    static QString decode(const QByteArray &bytes);

    // The next item; none after the last.
    std::optional<QString> next();

private:
    bool atLineEnd() const;
    void skipLineEnd();
    void skipBlanks();
    // Consumes the separator after an item; a comma takes a line end right after it along.
    void skipSeparator();

    QString text_;
    qsizetype position_ = 0;
};
