#pragma once

#include "printing/engine/AnswerSeries.h"
#include "printing/engine/DesignObject.h"
#include "printing/engine/NamedCollection.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

// A band of a report: its kind, the column a group section breaks on, its height in
// millimetres and its objects. Report windows register Format handlers, which run each
// time an instance of the section is laid out, before its objects are read, so that a
// handler can read the row's values and set texts, pictures and suppression.
class ReportSection {
public:
    // A continued header prints at the top of each further page a section too tall for one
    // page continues on, under the page headers (a label's patient and medicine).
    enum class Kind {
        ReportHeader,
        PageHeader,
        GroupHeader,
        Detail,
        GroupFooter,
        PageFooter,
        ReportFooter,
        ContinuedHeader
    };
    using FormatHandler = std::function<void()>;

    struct Design {
        QString name;
        Kind kind = Kind::Detail;
        QString groupColumn;
        double height = 0.0;
        bool suppressed = false;
        bool newPageBefore = false;
        bool newPageAfter = false;
        // A report footer that is part of a form rather than its close (a sheet's medicines
        // under its diagnoses): it begins under the last rows, where there is room, rather
        // than take them to the next page with it; the report footers after it keep with it.
        bool flowsAfterRows = false;
        // A group header that is printed again at the top of each page its group goes on
        // to: the object whose text the continued mark follows there. Empty: it is not.
        QString continuedMarkObject;
        // A page header that the first page goes without: what a loose later page must
        // say (whose bill or sheet it is) and the first page says in its own header.
        bool laterPagesOnly = false;
        // A report header's objects that name the document on each later page, where no page
        // header of the later pages does (LaterPagesHeading): its title, and its period (or
        // date, or number). Empty: the title and period objects of the usual names.
        QStringList laterPagesTitle;
        QStringList laterPagesPeriod;
    };

    ReportSection(Design design, QString owner);

    static QString collectionNoun() { return QStringLiteral("section"); }
    const QString &name() const { return design_.name; }
    Kind kind() const { return design_.kind; }
    const Design &design() const { return design_; }
    // What names one of its objects among the report's: "section/object", made once per
    // object rather than at every instance of the section.
    const QString &objectMark(const QString &object) const;
    // The same for one of its own objects, found by its place among objects() rather than
    // by its name.
    const QString &objectMark(size_t object) const;

    // Its objects, and the objects of its answer series as they are asked for.
    NamedCollection<DesignObject> ReportObjects() const;
    // The object of that name in one of its answer series, made on first use; null when none.
    DesignObject *seriesObject(const QString &name) const;
    // The label printed before the series object of that name; false when no series has it.
    bool labelAnswer(const QString &name, const QString &label);
    void Suppress(bool suppressed);
    bool isSuppressed() const { return design_.suppressed; }

    void onFormat(FormatHandler handler);
    void raiseFormat();

    void addObject(std::unique_ptr<DesignObject> object);
    const std::vector<std::unique_ptr<DesignObject>> &objects() const { return objects_; }
    void addSeries(std::unique_ptr<AnswerSeries> series);
    const std::vector<std::unique_ptr<AnswerSeries>> &series() const { return series_; }
    // Its objects and then its answer series (numbered on after the objects) from the top, those
    // at one height in the definition's order: the order they are laid out in. Their places
    // are fixed once made, so it is sorted once, and again only for an object added since.
    const std::vector<size_t> &fromTheTop() const;

private:
    Design design_;
    QString owner_;
    std::vector<std::unique_ptr<DesignObject>> objects_;
    std::vector<std::unique_ptr<AnswerSeries>> series_;
    std::vector<FormatHandler> formatHandlers_;
    mutable QHash<QString, QString> objectMarks_;
    mutable std::vector<QString> ownObjectMarks_;
    mutable std::vector<size_t> fromTheTop_;
};
