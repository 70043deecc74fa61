/*
 * Converts the whole trimmed text with the system locale, so "12 abc" gives nullopt.
 */
#include "text/NumberText.h"

#include <QLocale>

std::optional<double> NumberOfText(const QString &text)
{
    bool number = false;
    const double value = QLocale::system().toDouble(text.trimmed(), &number);
    if (!number)
        return std::nullopt;
    return value;
}
