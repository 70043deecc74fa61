/*
 * Builds an endpoint's answer, leaving "by" out altogether when no author is given.
 */
#include "data/StatusAnswer.h"

JNode StatusAnswer(const QString &status, const std::optional<QString> &by)
{
    JNode answer;
    answer.setValue(QStringLiteral("Status"), status);
    if (by)
        answer.setValue(QStringLiteral("by"), *by);
    return answer;
}
