#pragma once

#include "printing/shell/ReportWindow.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>

class ReportRows;

// What the four letters of a training plan share: they load and print on the
// "PasienDaftar" printer, read the plan found by its number with one query whose rows the
// letter lists, and form their texts from its first row. A plan number that finds no row
// produces no letter.
class TrainingLetterWindow : public ReportWindow {
    Q_OBJECT
protected:
    TrainingLetterWindow();

    // The objects a letter sets: text objects with their texts, fields with their columns.
    struct LetterObjects {
        QList<QPair<QString, QString>> texts;
        QList<QPair<QString, QString>> fields;
    };
    // The first row's text of a column ("" for NULL).
    class FirstRow {
    public:
        explicit FirstRow(const ReportRows &rows) : rows_(rows) {}
        QString text(const QString &column) const;

    private:
        const ReportRows &rows_;
    };
    using Objects = std::function<LetterObjects(const FirstRow &first, const QDate &today)>;

    // The letter sequence: a fresh report of the definition, the query with noPlanning
    // bound as its rows, and, when it has a row, the objects the letter forms from that row
    // and today's date (read once), then print or preview. A text that cannot be formed
    // (a first day that is no date) fails the letter before anything is set.
    void printLetter(const QString &definition, const QString &sql, const QString &noPlanning, const QString &view,
                     const Objects &objects);

    // The select list's plan columns, the title as stored or in upper case.
    static QString planColumns(bool upperCaseTitle);
    // The condition on the plan: active, with the bound plan number.
    static QString planCondition();
};
