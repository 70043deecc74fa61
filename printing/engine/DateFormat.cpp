/*
 * Formats a moment by walking the pattern in runs of one repeated letter, each run's length
 * choosing the form: number, padded number, short name or full name. The one state carried between
 * runs is whether an hour came last, which decides if a lower-case "m" means minute or month.
 * Characters that are no pattern letter are copied as they are.
 */
#include "printing/engine/DateFormat.h"

#include "printing/engine/RegionalFormat.h"
#include "text/DateWords.h"

namespace {

QString padded(int value, int width)
{
    // Pads but does not cut: a value longer than the width keeps all its digits.
    return QString::number(value).rightJustified(width, '0');
}

int runLength(const QString &pattern, int at)
{
    // Compares exact characters, so a change of case ends the run: "Mm" is two runs of one letter.
    int end = at + 1;
    while (end < pattern.size() && pattern[end] == pattern[at])
        ++end;
    return end - at;
}

QString monthText(int month, int length)
{
    if (length >= 4)
        return MonthName(month);
    if (length == 3)
        return RegionalFormat::shortMonthName(month);
    return length == 2 ? padded(month, 2) : QString::number(month);
}

} // namespace

QString DateFormat::apply(const QDateTime &moment, const QString &pattern)
{
    const QDate date = moment.date();
    const QTime time = moment.time();
    QString out;
    // Set by an hour and cleared by any other field, but left alone by separators. That is how
    // "dd/mm/yyyy hh:mm" gives "05/03/2024 14:07" for 5 March: the first "mm" follows a day, the
    // second an hour with just ":" between.
    bool afterHour = false;
    for (int i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        const int length = runLength(pattern, i);
        const QChar lower = c.toLower();
        if (lower == 'd') {
            if (length >= 4)
                out += DayName(date);
            else if (length == 3)
                out += RegionalFormat::locale().dayName(date.dayOfWeek(), QLocale::ShortFormat);
            else
                out += length == 2 ? padded(date.day(), 2) : QString::number(date.day());
            afterHour = false;
        } else if (lower == 'y') {
            // Three or more letters give the full year, one or two its last two digits: 2005
            // becomes "05" even for a single "y".
            out += length >= 3 ? padded(date.year(), 4) : padded(date.year() % 100, 2);
            afterHour = false;
        } else if (c == 'M' || (c == 'm' && !afterHour)) {
            out += monthText(date.month(), length);
            afterHour = false;
        } else if (lower == 'h') {
            out += length >= 2 ? padded(time.hour(), 2) : QString::number(time.hour());
            afterHour = true;
        } else if (c == 'm' || lower == 'n') {
            out += length >= 2 ? padded(time.minute(), 2) : QString::number(time.minute());
            afterHour = false;
        } else if (lower == 's') {
            out += length >= 2 ? padded(time.second(), 2) : QString::number(time.second());
            afterHour = false;
        } else {
            out += pattern.mid(i, length);
        }
        i += length;
    }
    return out;
}
