#pragma once

#include "modules/answer_sheets/AnswerRow.h"
#include "modules/answer_sheets/AnswerSheetProfile.h"

#include <QList>
#include <QString>

// What one answer row writes into a sheet, by its element's type and the window's
// profile: the objects and their texts, in the order they are written. A value a rule
// cannot read writes nothing and says why; most such answers cost only themselves, a
// choice without its label costs the whole sheet.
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
    // The problem abandons the sheet: a choice whose label cannot be read must not go to
    // paper as an empty answer.
    bool abandons = false;
};

// The name of the row's own object: the prefix and the key column in decimal.
QString objectName(const AnswerSheetProfile &profile, const AnswerRow &row);
Outcome outcome(const AnswerSheetProfile &profile, const AnswerRow &row);

} // namespace AnswerRules
