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
    // compared as text ("1") or as a number ("1.0" too; a value that is no number is not 1),
    // an empty text otherwise; or, with the OnlyWhen conditions, nothing at all otherwise.
    enum class MarkCondition {
        Always,
        ValueIsOneText,
        ValueIsOneNumber,
        OnlyWhenValueIsOneText,
        OnlyWhenValueIsOneNumber
    };
    // Which form a form filter tests: the answer's (emr.id), the element's (emrd.emrfk) or both.
    enum class FormOf { Answer, Element, Both };
    // An element column that must hold a text for its answers to print: "1" in the caption,
    // the unit or the external code, or "174" in the style.
    enum class ElementFlag { None, CaptionIsOne, SatuanIsOne, KodeexternalIsOne, StyleIs174 };
    // The answers in element id order, or in the elements' order numbers (then element id).
    enum class Order { ElementId, OrderNumber };
    // An answer sheet: the patient block beside the letterhead, then the answers; a letter:
    // its opening, the patient block and the answers as its body, and its signature.
    enum class Layout { Sheet, Letter };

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
    // A type the profile writes by one of the named rules of AnswerRules: one beyond the
    // engine's own, or one of them written by another rule.
    struct ExtraType {
        QString type;
        QString rule;
    };
    // One element whose answer a named hook of AnswerRules writes, into `object` where the
    // hook writes elsewhere than the element's own object. The element is told by its id or
    // by its order number; the hook takes the rows of `forTypes` (empty: every type) but
    // those of `exceptTypes`, which keep their type's rule.
    struct SpecialElement {
        qint64 key = 0;
        QString hook;
        QString object;
        KeyColumn keyColumn = KeyColumn::Emrdfk;
        QStringList forTypes;
        QStringList exceptTypes;
    };
    // An element whose whole value, a date with its time, is written as a date into one
    // object of the sheet and as a time into another, for rows of `type` (empty: any type);
    // its own object is not written.
    struct MomentElement {
        qint64 element = 0;
        QString type;
        QString dateObject;
        QString timeObject;
        QString datePattern = QStringLiteral("dd-MM-yyyy");
        QString timePattern = QStringLiteral("HH:mm");
    };
    // An object the generated definition holds besides the answer series, with the label
    // printed before it.
    struct FixedObject {
        QString name;
        QString label;

        bool operator==(const FixedObject &) const = default;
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
    // The forms whose answers print; empty: the form id the request gives.
    QList<int> forms;
    FormOf formOf = FormOf::Answer;
    std::optional<ElementRange> elements;
    // The elements whose rows the type rule writes; the rows of other elements that no special
    // element takes are passed over. None: every element's.
    std::optional<ElementRange> typedElements;
    // Whether a disabled element's answers are left out.
    bool enabledElementsOnly = true;
    ElementFlag elementFlag = ElementFlag::None;
    // Whether an element without an order number is left out.
    bool numberedElementsOnly = false;
    Order order = Order::ElementId;
    QString prefix = QStringLiteral("Text");
    KeyColumn keyColumn = KeyColumn::Emrdfk;
    // Where the key column is the order number: whether an element without one writes into
    // the object named by the prefix alone (else its answer is left out).
    bool unnumberedWritesPrefix = false;
    QString checkboxMark = QStringLiteral("V");
    MarkCondition checkboxWhen = MarkCondition::Always;
    QString checkboxTextboxMark = QStringLiteral("P");
    DatetimeRule datetime;
    TimeRule time;
    QList<ExtraType> extraTypes;
    // Whether a type that neither the engine nor the profile names writes its text (else the
    // row writes nothing).
    bool otherTypesWrite = true;
    QList<SpecialElement> specialElements;
    QList<MomentElement> momentElements;
    // Element ids the answer series holds objects for besides its range (those special
    // elements write into).
    QList<qint64> seriesKeys;
    QList<FixedObject> fixedObjects;
    Layout layout = Layout::Sheet;
    // A letter's words before the patient block.
    QString opening;
};
