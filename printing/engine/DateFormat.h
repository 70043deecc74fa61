#pragma once

#include <QDateTime>
#include <QString>

// Date and time patterns as the documents write them: "dd/MM/yyyy", "dd-MM-yyyy HH:mm",
// "dd MMMM yyyy", "dd MMM yyyy", and the older spellings "dd/mm/yyyy", "hh:nn",
// "YYYY". Letters are read without regard to case, except that "M" is always the
// month; a lower-case "m" is the minute right after an hour and the month elsewhere.
// Hours are on the 24-hour clock. "MMMM" gives the Indonesian month name, "MMM" the
// short month name of the workstation's regional settings.
class DateFormat {
public:
    static QString apply(const QDateTime &moment, const QString &pattern);
};
