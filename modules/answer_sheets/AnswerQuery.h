#pragma once

#include "modules/answer_sheets/AnswerSheetProfile.h"

#include <QString>
#include <QVariantList>

// The enabled answers of one filled-in document of one patient, of the profile's forms
// (or the form the request names, bound as text: a form id that is no whole number fails
// the query) and element range, of the elements the profile admits, in the profile's order.
struct AnswerQuery {
    QString text;
    QVariantList values;

    static AnswerQuery of(const AnswerSheetProfile &profile, const QString &noCm, const QString &emr,
                          const QString &formId = QString());
};
