#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What makes one answer-sheet window out of the engine: its report, printer keys and
// patient fields, which answers it prints, how an answer finds its text object, and how
// each element type writes. One row per window, kept beside the window.
struct AnswerSheetProfile {
    enum class KeyColumn { Emrdfk, Nourut };
    // When a "checkbox" row writes its mark: always, or only when the stored value is 1
    // compared as text ("1") or as a number ("1.0" too).
    enum class MarkCondition { Always, ValueIsOneText, ValueIsOneNumber };

    struct ElementRange {
        qint64 from = 0;
        qint64 to = 0;
        QList<qint64> excluded;
    };
    struct DatetimeRule {
        int length = 10;
        QString pattern = QStringLiteral("dd-MM-yyyy");
        bool skipNull = true;
    };
    struct TimeRule {
        int start = 12; // counted from 1
        int length = 8;
        QString pattern = QStringLiteral("HH:mm");
    };
    // A type beyond the engine's own, written by one of the named rules of AnswerRules.
    struct ExtraType {
        QString type;
        QString rule;
    };
    // One element whose answer a named hook of AnswerRules writes, into `object` where the
    // hook writes elsewhere than the element's own object.
    struct SpecialElement {
        qint64 elementId = 0;
        QString hook;
        QString object;
    };
    // An object the generated definition holds besides the answer series, with the label
    // printed before it.
    struct FixedObject {
        QString name;
        QString label;
    };

    QString window;
    QString definition;
    // The form's title, printed under the letterhead of the generated definition.
    QString title;
    QString loadKey;
    QString printKey;
    // The fields bound to the patient header query, named after its columns; empty binds
    // none (the query is still the report's command).
    QStringList headerFields = {QStringLiteral("nocm"), QStringLiteral("namapasien"), QStringLiteral("jk"),
                                QStringLiteral("tgllahir")};
    // emr.id in these forms; empty: the form id the request gives.
    QList<int> forms;
    std::optional<ElementRange> elements;
    QString prefix = QStringLiteral("Text");
    KeyColumn keyColumn = KeyColumn::Emrdfk;
    QString checkboxMark = QStringLiteral("V");
    MarkCondition checkboxWhen = MarkCondition::Always;
    QString checkboxTextboxMark = QStringLiteral("P");
    DatetimeRule datetime;
    TimeRule time;
    QList<ExtraType> extraTypes;
    QList<SpecialElement> specialElements;
    QList<FixedObject> fixedObjects;
};
