#pragma once

#include <QString>
#include <QVariantList>

// The command a report window hands to a report: SQL text with "?" placeholders and the
// values bound to them, in order. Type 1 is plain text; type 8 (left to the provider)
// runs the same way here.
struct ReportCommand {
    QString CommandText;
    int CommandType = 1;
    QVariantList parameters;
};
