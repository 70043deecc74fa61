#pragma once

#include "printing/engine/FieldSource.h"
#include "text/DecimalAmount.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

class ReportDesigner;
class ReportRows;
struct ReportCursor;

// A named object of a report definition: a text, a field bound to a column, a summary
// of a column, a special field (page number, page count, print date or time, the part of a
// section continued over several pages), a line,
// a box, a picture or a subreport. Its place is in millimetres from the top left of its
// section. Report windows and section events change its text, source, picture and
// suppression; the layout reads them.
class DesignObject {
public:
    enum class Kind { Text, Field, Summary, Special, Line, Box, Picture, Subreport };
    enum class SummaryFunction { Sum, Count };
    enum class SpecialField { PageNumber, PageCount, PageOfPages, PrintDate, PrintTime, PartNumber };
    enum class PictureScale { Fit, Stretch };

    struct Design {
        Kind kind = Kind::Text;
        QString name;
        QRectF rect;
        QFont font;
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
        bool wrap = false;
        bool canGrow = false;
        // A text that does not grow and keeps to the room the paper leaves it below what
        // grew above it (a label's address): at least one line, ended at its last whole word.
        bool givesWay = false;
        QColor color = Qt::black;
        QColor fill;                 // boxes; invalid for none
        double lineWidth = 0.2;      // millimetres
        QString text;                // design text of a text object
        // A page header's text that prints the texts of other objects, joined (the blank after
        // a caption's ":", else ", "): a later page's title and period.
        QStringList textOf;
        QString source;              // field and summary source, "" when unbound
        // A field the definition gives no source: it reads the column of its own name, and
        // prints nothing where the rows have no such column, until it is bound to another.
        bool readsOwnColumn = false;
        QString format;              // display pattern of fields, summaries, special fields
        QString nullText;
        SummaryFunction summary = SummaryFunction::Sum;
        QString resetGroup;          // group column a summary restarts on; "" for the report
        QString distinctBy;          // column whose each value a summary takes in once; "" for every row
        SpecialField special = SpecialField::PageNumber;
        PictureScale scale = PictureScale::Fit;
        QImage picture;
        bool suppressed = false;
    };

    DesignObject(Design design, const ReportCursor &cursor, QString owner);
    ~DesignObject();

    static QString collectionNoun() { return QStringLiteral("object"); }
    const QString &name() const { return design_.name; }
    Kind kind() const { return design_.kind; }
    const Design &design() const { return design_; }

    void SetText(const QString &text);
    // Binds a field or summary to "{ado.<column>}" or the null-replacing formula; "" binds
    // it to nothing, so it prints nothing.
    void SetUnboundFieldSource(const QString &source);
    void Suppress(bool suppressed);
    bool isSuppressed() const { return design_.suppressed; }

    // The picture a section event gives a picture object.
    void setFormattedPicture(const QImage &picture);
    void loadFormattedPicture(const QString &fileName);
    void setFormattedPictureBytes(const QByteArray &bytes);

    // A field's value in the current row, a summary's value so far, a text's text.
    QVariant Value() const;
    // What the object prints now.
    QString displayText() const;
    // What a field prints for that value of its source.
    QString fieldText(const QVariant &value) const;

    // Summaries: start again, and take in the current row (once per value of its
    // distinctBy column since it started; every row whose distinctBy value is NULL).
    void resetSummary();
    void accumulate();

    // The report a subreport object lays out; null for other kinds.
    ReportDesigner *subreport() const { return subreport_; }
    // The report, kept by the report that holds this object (ReportDesigner::addSubreport).
    void setSubreport(ReportDesigner &report) { subreport_ = &report; }

private:
    QVariant sourceValue() const;
    // Finds the columns of the source in rows, which sourceValue reads until the rows change.
    void resolveColumns(const ReportRows &rows) const;
    // Whether the current row's distinctBy value was taken in before; remembers it.
    bool countedBefore();
    // Parses and keeps a field's or summary's source; "" keeps none.
    void bindSource(const QString &source);
    [[noreturn]] void fail(const QString &what) const;
    // A member asking this object for what only another kind does: the definition lacks
    // the object the member means.
    [[noreturn]] void failKind(const QString &what) const;

    Design design_;
    const ReportCursor &cursor_;
    QString owner_;
    std::optional<FieldSource> source_;
    mutable const void *resolvedRows_ = nullptr;
    mutable int column_ = -1;
    mutable int elseColumn_ = -1;
    // The decimals a summary prints, to which it rounds each row it takes in; 0 for none.
    int summedDecimals_ = 0;
    // Exact, so a column of amounts totals to the rupiah.
    DecimalAmount sum_;
    qint64 count_ = 0;
    const void *distinctRows_ = nullptr;
    int distinctColumn_ = -1;
    QSet<QString> counted_;
    ReportDesigner *subreport_ = nullptr;
};
