#pragma once

#include <QString>

// The period of the goods issue and receipt reports: each bound's date as "dd-MM-yyyy", joined by
// "  s.d  ". A bound that is no date raises a Failure.
QString IssuePeriodText(const QString &start, const QString &end);
