#include "modules/answer_sheets/AnswerSheetEngine.h"

#include "modules/answer_sheets/AnswerRules.h"
#include "printing/engine/ReportDesigner.h"
#include "text/Failure.h"
#include "text/FailureLine.h"

#include <QSet>

namespace AnswerSheetEngine {

namespace {

void leaveOut(const AnswerSheetProfile &profile, const AnswerRow &row, const QString &why)
{
    FailureLine::warn(QStringLiteral("%1: element %2: %3; the answer is left out")
                          .arg(profile.window, QString::number(row.emrdfk), why));
}

[[noreturn]] void abandon(const AnswerSheetProfile &profile, const AnswerRow &row, const QString &why)
{
    throw Failure(QStringLiteral("%1: element %2: %3; the sheet is not printed")
                      .arg(profile.window, QString::number(row.emrdfk), why));
}

// A fixed place nothing was written into, whose label an answer of the list carries, would
// print that label twice, once with nothing beside it: the list's row says it alone.
void leaveOutEmptyFixedPlaces(ReportSection &answers, const AnswerSheetProfile &profile, const QSet<QString> &listed)
{
    const auto objects = answers.ReportObjects();
    for (const auto &fixed : profile.fixedObjects) {
        DesignObject *place = objects.find(fixed.name);
        if (!place || !place->design().text.isEmpty() || !listed.contains(fixed.label.trimmed().toCaseFolded()))
            continue;
        place->Suppress(true);
        if (DesignObject *label = objects.find(QStringLiteral("lbl") + fixed.name))
            label->Suppress(true);
    }
}

} // namespace

void writeAnswers(ReportDesigner &report, const AnswerSheetProfile &profile, const QList<AnswerRow> &rows)
{
    if (report.sections().empty())
        throw Failure(report.owner() + QStringLiteral(": no section to write the answers into"), Failure::InvalidArgument);
    ReportSection &answers = *report.sections().front();
    const auto objects = answers.ReportObjects();
    // The labels of the rows the list prints.
    QSet<QString> listed;
    for (const AnswerRow &row : rows) {
        const AnswerRules::Outcome outcome = AnswerRules::outcome(profile, row);
        if (outcome.abandons)
            abandon(profile, row, outcome.problem);
        if (!outcome.problem.isEmpty()) {
            leaveOut(profile, row, outcome.problem);
            continue;
        }
        // Every object first: a name the definition lacks would leave a complete-looking
        // sheet without that answer, so none of the sheet prints.
        QList<DesignObject *> targets;
        for (const auto &write : outcome.writes)
            targets << objects.find(write.object);
        if (const qsizetype lacking = targets.indexOf(nullptr); lacking >= 0)
            abandon(profile, row,
                    QStringLiteral("%1 has no object \"%2\"").arg(report.definitionName(), outcome.writes.at(lacking).object));
        const QString ownName = AnswerRules::objectName(profile, row);
        bool writesOwn = false;
        for (qsizetype i = 0; i < targets.size(); ++i) {
            targets.at(i)->SetText(outcome.writes.at(i).text);
            const QString &object = outcome.writes.at(i).object;
            writesOwn = writesOwn || object == ownName || object == ownName + u'1';
        }
        // An answer that a special element sends elsewhere leaves its own row out of the list.
        const QString label = row.label();
        if (writesOwn && answers.labelAnswer(ownName, label))
            listed.insert(label.trimmed().toCaseFolded());
        if (!outcome.labelled.isEmpty() && answers.labelAnswer(outcome.labelled, label))
            listed.insert(label.trimmed().toCaseFolded());
    }
    leaveOutEmptyFixedPlaces(answers, profile, listed);
}

} // namespace AnswerSheetEngine
