#pragma once

#include <QString>

class ReportDesigner;

// Adds ageColumn to the rows the report holds: the age text (AgeTextFromDate, counted
// to the server's date) of each row's birthColumn, "" where that is NULL. Each birth
// date is counted once. A report without birthColumn raises a Failure.
void addAgeColumn(ReportDesigner &report, const QString &birthColumn, const QString &ageColumn);
