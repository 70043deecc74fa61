#pragma once

#include <QString>
#include <QVariantList>

// The command a report window hands to a report: SQL text with "?" placeholders and the
// values bound to them, in order.
struct ReportCommand {
    QString CommandText;
    QVariantList parameters;
};
