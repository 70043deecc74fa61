#pragma once

#include "modules/answer_sheets/AnswerRow.h"
#include "modules/answer_sheets/AnswerSheetProfile.h"

#include <QList>
#include <QString>

// What one answer row writes into a sheet, by its element's type and the window's
// profile: the objects and their texts, in the order they are written. A value a rule
// cannot read writes nothing and says why, so that one bad answer costs only itself.
namespace AnswerRules {

struct Write {
    QString object;
    QString text;
};

struct Outcome {
    QList<Write> writes;
    // Why the row writes nothing; empty when it writes, or skips by rule.
    QString problem;
    // Where a hook writes an answer series' object other than the row's own: that object,
    // whose row takes the element's label.
    QString labelled;
};

// The name of the row's own object: the prefix and the key column in decimal.
QString objectName(const AnswerSheetProfile &profile, const AnswerRow &row);
Outcome outcome(const AnswerSheetProfile &profile, const AnswerRow &row);

} // namespace AnswerRules
