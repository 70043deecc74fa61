#pragma once

#include "printing/engine/DesignObject.h"
#include "printing/engine/SectionBlock.h"

#include <QFont>
#include <QList>
#include <QRectF>
#include <QSet>
#include <QString>

#include <map>
#include <memory>
#include <optional>

struct ReportCursor;

// Answer objects a section declares by a naming rule instead of one by one: a text object
// named prefix + key (decimal, no leading zero) for each key of the series' ranges (every
// key when it names none) but its exclusions, and for each a mark object of the same name
// followed by "1". Where two such names are one text, they are one object. An object is
// made when it is first asked for, so a wide range costs only what is written; the section
// prints the written ones in key order as a list of rows: label, mark, answer.
class AnswerSeries {
public:
    struct Range {
        qint64 from = 0;
        std::optional<qint64> to; // none: every key from `from` up
    };

    struct Design {
        QString prefix;
        QList<Range> ranges;
        QSet<qint64> excluded;
        QRectF rect;              // the list's place; its height is what the section reserves
        double labelWidth = 60.0;
        double markWidth = 5.0;
        QFont font;
    };

    AnswerSeries(Design design, const ReportCursor &cursor, QString owner);
    ~AnswerSeries();

    const Design &design() const { return design_; }

    // The object of that name, made on first use; null when no key of the series gives it.
    DesignObject *object(const QString &name);
    // The label of the row of the key object of that name; false when the name is no key
    // object of the series.
    bool setLabel(const QString &name, const QString &label);

    // The rows of the written objects, from y = 0 at the list's left edge, with a place to
    // break the page after each row.
    SectionBlock compose(double left) const;

private:
    std::optional<qint64> numberOf(const QString &name) const;
    bool isKey(qint64 number) const;
    QString nameOf(qint64 key) const;
    const DesignObject *written(qint64 number) const;

    Design design_;
    const ReportCursor &cursor_;
    QString owner_;
    // Made objects by their number (the digits after the prefix).
    std::map<qint64, std::unique_ptr<DesignObject>> objects_;
    std::map<qint64, QString> labels_;
};
