#pragma once

#include <QString>

// Texts that many reports set the same way.
namespace ReportTexts {

// "dd/MM/yyyy 00:00:00  s/d  dd/MM/yyyy 23:59:59" for the first and last day of a
// period; a text that is no date raises a Failure.
QString PeriodText(const QString &startDate, const QString &endDate);

// The name of the staff member who prints, upper-cased; "-" when there is no such
// pegawai_m row (an empty id names none) or its name is NULL. Opens the shared
// connection when it is closed.
QString PrintedByName(const QString &pegawaiId);

} // namespace ReportTexts
