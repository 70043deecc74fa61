#pragma once

#include "printing/shell/ReportWindow.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the two evaluation forms of a training plan share: one row per score row of every
// evaluation of the active plan (with the plan's speaker), its texts from the first row
// or, with no row or a NULL value, the form's texts for nothing found. They load and
// print on the "PasienDaftar" printer and print also when nothing is found.
class TrainingEvaluationWindow : public ReportWindow {
    Q_OBJECT
protected:
    explicit TrainingEvaluationWindow(const QString &caption);

    // A text object of the form: the first row's value of its column (as the date line
    // for the evaluation's date), else its text for nothing found.
    struct Text {
        QString object;
        QString column;
        QString whenNone;
        bool dateLine = false;
    };
    // One form: its definition, its evaluation and score tables (names fixed here, never
    // from a request), the score table's key to the evaluation, its scores in the order
    // the fields are bound and its texts.
    struct Form {
        QString definition;
        QString evaluationTable;
        QString scoreTable;
        QString scoreKey;
        QStringList scores;
        QList<Text> texts;
    };

    void printEvaluation(const Form &form, const QString &view, const QString &noPlanning);

    // The form's query with the plan number as its one bound value.
    static QString query(const Form &form);
};
