/*
 * Turns a JSON report definition into a ReportDesigner with its sections, objects, answer series
 * and nested subreports. A read starts from a name or a path, passes through DefinitionCache, and
 * runs one Reader over the file. The Reader goes from report to section to object, calls itself
 * again for parts and subreports, and hands fonts, offsets and name prefixes down through an
 * Origin. A broken rule ends the read with a Failure whose message says where in the definition it
 * lies. Files consulted on the way are gathered in the looked list that the cache supplies.
 */
#include "printing/engine/DefinitionReader.h"

#include "data/HospitalSetting.h"
#include "data/ProgramPaths.h"
#include "printing/engine/DefinitionCache.h"
#include "printing/engine/DefinitionFile.h"
#include "printing/engine/DefinitionNode.h"
#include "printing/engine/FixedStock.h"
#include "printing/engine/JpegSources.h"
#include "printing/engine/PageCount.h"
#include "printing/engine/ReportColumns.h"
#include "printing/engine/ReportDesigner.h"
#include "printing/engine/ReportFonts.h"
#include "text/Failure.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointF>
#include <QSet>

#include <algorithm>

namespace {

using Kind = DesignObject::Kind;

// Fonts cascade key by key: a key that is absent keeps the value of the inherited font. With an
// inherited Tahoma 8.25, {"bold": true} gives bold Tahoma 8.25, and {"size": 10} changes the size
// alone. Without the key itself the inherited font is returned as it is.
QFont readFont(const DefinitionNode &parent, const QString &key, const QFont &inherited)
{
    if (!parent.has(key))
        return inherited;
    const DefinitionNode node = parent.child(key, parent.where() + " font", {"family", "size", "bold", "italic", "underline"});
    return ReportFonts::font(node.has("family") ? node.text("family") : inherited.family(),
                             node.number("size", inherited.pointSizeF()), node.flag("bold", inherited.bold()),
                             node.flag("italic", inherited.italic()), node.flag("underline", inherited.underline()));
}

// An empty string is refused just like a value that is not a string, so callers can look up or
// print each entry without testing it again.
QStringList textList(const DefinitionNode &node, const QString &key)
{
    QStringList texts;
    for (const QJsonValue &value : node.array(key)) {
        if (!value.isString() || value.toString().isEmpty())
            node.fail(QStringLiteral("\"%1\" must be a list of names").arg(key));
        texts << value.toString();
    }
    return texts;
}

// The fallback is returned without a validity test, which lets a caller pass an invalid QColor to
// stand for "none given", as the fill of a box does.
QColor readColor(const DefinitionNode &node, const QString &key, const QColor &fallback)
{
    if (!node.has(key))
        return fallback;
    const QColor color = QColor::fromString(node.text(key));
    if (!color.isValid())
        node.fail(QStringLiteral("\"%1\" is not a colour").arg(key));
    return color;
}

// Reads the optional "page" object. The steps build on each other: the paper comes first, then
// orientation and margins, then the check that something is left to print on, and last the keys
// that depend on a custom size. The definition's name is needed because some definitions are
// excepted from the fixed stock rule.
PageSetup readPage(const DefinitionNode &root, const QString &definition)
{
    PageSetup page;
    if (!root.has("page"))
        return page;
    const DefinitionNode node = root.child("page", root.where() + ": page", {"size", "width", "height", "orientation", "margins", "roll", "smallestFontSize"});
    // Sizes are in portrait, width before height. Orientation is kept as a separate flag, so these
    // numbers are not swapped for landscape.
    const QString size = node.text("size", "A4");
    if (size == "A4")
        page.paper = {210.0, 297.0};
    else if (size == "folio")
        page.paper = {215.0, 330.0};
    else if (size == "letter")
        page.paper = {215.9, 279.4};
    else if (size == "custom")
        page.paper = {node.requiredNumber("width"), node.requiredNumber("height")};
    else
        node.fail(QStringLiteral("\"size\" cannot be \"%1\"").arg(size));
    // A named size already fixes both dimensions. Failing here stops a definition from giving a
    // width that would otherwise be ignored.
    if (size != "custom" && (node.has("width") || node.has("height")))
        node.fail(QStringLiteral("\"width\" and \"height\" belong to a custom size"));
    // This can fail for a custom size alone: zero or a negative number in either dimension makes
    // the paper empty.
    if (page.paper.isEmpty())
        node.fail(QStringLiteral("the paper has no area"));
    page.landscape = node.choice<bool>("orientation", {{"portrait", false}, {"landscape", true}}, false);
    // A side left out of "margins" becomes 10, so {"left": 5} gives 5, 10, 10, 10. When "margins"
    // is missing altogether, the values PageSetup starts with stay in force.
    if (node.has("margins")) {
        const DefinitionNode margins = node.child("margins", node.where() + " margins", {"left", "top", "right", "bottom"});
        page.margins = QMarginsF(margins.number("left", 10), margins.number("top", 10), margins.number("right", 10),
                                 margins.number("bottom", 10));
    }
    // Must follow the paper, the orientation and the margins, since it tests the area that results
    // from them. The report's columns are later measured against the same body width.
    if (page.body().isEmpty())
        node.fail(QStringLiteral("the margins leave no room to print"));
    page.roll = node.flag("roll");
    // The paper's kind and orientation are both settled by now, so a roll on A4 and a roll in
    // landscape are refused by the same test.
    if (page.roll && (size != "custom" || page.landscape))
        node.fail(QStringLiteral("\"roll\" belongs to a custom size in portrait"));
    // Custom paper counts as fixed stock unless the definition is on the exception list. This has
    // to be set before "smallestFontSize" is looked at, because that key is accepted on fixed
    // stock alone.
    page.fixedStock = size == "custom" && !FixedStock::excepted(definition);
    if (node.has("smallestFontSize")) {
        if (!page.fixedStock)
            node.fail(QStringLiteral("\"smallestFontSize\" belongs to fixed stock"));
        page.smallestPointSize = node.requiredNumber("smallestFontSize");
        // Both ends are allowed: 5 and 6.5 pass, 4.9 and 6.6 fail.
        if (page.smallestPointSize < 5 || page.smallestPointSize > 6.5)
            node.fail(QStringLiteral("\"smallestFontSize\" lies between 5 and 6.5"));
    }
    return page;
}

// A text of a section that stands in one or more of its report's columns: those it names, or
// the one its own place starts in. (A text the definition suppresses is not one.)
struct ColumnText {
    QString object;
    QStringList columns;
    QRectF rect;

    // One common name is enough, whatever its case: a text spanning "Qty" and "Price" shares a
    // column with one standing in "price". Such pairs may overlap without being reported.
    bool sharesAColumnWith(const ColumnText &other) const
    {
        return std::any_of(columns.cbegin(), columns.cend(),
                           [&other](const QString &column) { return other.columns.contains(column, Qt::CaseInsensitive); });
    }
};

// True when the rectangles overlap both across and down by more than the tolerance, so neighbours
// that touch, or overlap by a rounding error, do not count. If a ends at 20, a b starting at 20
// does not meet it, since 20 is not below 19.995, while one starting at 19.99 does, provided they
// also overlap vertically.
bool meetOnALine(const QRectF &a, const QRectF &b)
{
    constexpr double tolerance = 0.005;
    return a.left() < b.right() - tolerance && b.left() < a.right() - tolerance && a.top() < b.bottom() - tolerance
           && b.top() < a.bottom() - tolerance;
}

// Two columns whose texts meet on one line of a section: a column placed over its neighbour,
// or a text of one column running into the next.
void checkColumnTexts(const QList<ColumnText> &texts, const DefinitionNode &section)
{
    // Each pair is compared once, as j starts after i. The first offending pair ends the read, so
    // further overlaps show up only after that one is corrected.
    for (qsizetype i = 0; i < texts.size(); ++i)
        for (qsizetype j = i + 1; j < texts.size(); ++j)
            if (!texts[i].sharesAColumnWith(texts[j]) && meetOnALine(texts[i].rect, texts[j].rect))
                section.fail(QStringLiteral("the texts of columns \"%1\" and \"%2\" overlap: \"%3\" runs into \"%4\"")
                                 .arg(texts[i].columns.join(QStringLiteral("\", \"")), texts[j].columns.join(QStringLiteral("\", \"")),
                                      texts[i].object, texts[j].object));
}

// Where the objects being read come from: the definition itself, or a part placed in one
// of its sections, which moves and renames them and gives them its font.
struct Origin {
    QString owner;  // how errors name the file: the definition, or the part within it
    QFont font;     // what an object's own font keys change
    QString folder; // where its pictures are
    QString prefix; // put before every object name
    QPointF offset; // added to every object's place
    // The texts the including definition gives the part's text objects, by their names in
    // the part (lower-cased).
    QHash<QString, QString> texts;
    // What the including definition changes of the part's objects, by their names in the part
    // (lower-cased): their place and size ("x", "y", "width", "height") and the name a report
    // window reaches them by ("name", in place of the prefixed one), and their own font keys
    // ("font", in place of those the part gives).
    QHash<QString, QJsonObject> changes;
    // The columns the objects may take their places from; none in a part, which serves
    // reports of other columns.
    const ReportColumns *columns = nullptr;
    // Where the section's texts of those columns are put, for checkColumnTexts.
    QList<ColumnText> *columnTexts = nullptr;
};

// Object names read so far (lower-cased), each with how errors name where it was read.
using ObjectNames = QHash<QString, QString>;

// Reads one definition file, including the parts it places and the subreports inside it, all with
// the same instance. What it keeps between calls is the definition's folder, the caller's looked
// list and the stack of parts now being included. Everything that belongs to a single report, such
// as the names already used, is local to readReport.
class Reader {
public:
    // looked: every file the definition is read from is added to it.
    Reader(QString folder, QStringList &looked) : folder_(std::move(folder)), looked_(looked) {}

    // Serves the definition itself and, through readObject, each subreport within it. topKeys
    // tells the two apart: a subreport's list has no "page", and its inherited font comes from the
    // place where it stands. The name goes to the page rules and becomes the first half of the
    // names of nested subreports.
    std::unique_ptr<ReportDesigner> readReport(const QJsonObject &json, const QString &name, const QString &owner,
                                               const QStringList &topKeys, const QFont &inherited)
    {
        const DefinitionNode root(json, owner, topKeys);
        const QFont font = readFont(root, "font", inherited);
        const PageSetup page = readPage(root, name);
        auto report = std::make_unique<ReportDesigner>(name, owner, page, font);
        // Columns are measured against the printable width when the report has a page of its own.
        // A subreport has none, so no width is passed.
        const ReportColumns columns = ReportColumns::read(
            root, topKeys.contains(QStringLiteral("page")) ? std::optional(page.body().width()) : std::nullopt);
        // These sets start empty for each report, so a subreport may reuse section and object
        // names of the report around it. Within one report the names must differ by more than
        // case.
        QSet<QString> sectionNames, groupColumns;
        ObjectNames objectNames;
        const QJsonArray sections = root.array("sections");
        // Group columns are collected before any section is read, because a summary may reset on a
        // group whose section comes later in the list. Entries of the wrong type are passed over
        // here and reported by the loop below.
        for (const QJsonValue &value : sections)
            if (value.isObject() && value.toObject()["group"].isString())
                groupColumns.insert(value.toObject()["group"].toString().toLower());
        // Sections are added in the order in which they are written. Messages count from 1, so
        // index 0 is reported as section 1.
        for (int i = 0; i < sections.size(); ++i) {
            if (!sections[i].isObject())
                root.fail(QStringLiteral("section %1 is not an object").arg(i + 1));
            report->addSection(readSection(*report, sections[i].toObject(), owner + ": section " + QString::number(i + 1),
                                           columns, sectionNames, objectNames, groupColumns));
        }
        return report;
    }

private:
    // Fills the whole Design first, then builds the section, reads its objects into it, and
    // finally runs the checks that need all objects present. The name and group sets come from
    // readReport and are shared by the report's sections.
    std::unique_ptr<ReportSection> readSection(ReportDesigner &report, const QJsonObject &json, const QString &where,
                                               const ReportColumns &columns, QSet<QString> &sectionNames,
                                               ObjectNames &objectNames,
                                               const QSet<QString> &groupColumns)
    {
        using SectionKind = ReportSection::Kind;
        ReportSection::Design design;
        // Taken from the raw JSON before the node exists, because the node's own error location
        // should contain the name. If it is missing or not a string the numbered location is used,
        // and requiredText then reports the problem.
        design.name = json["name"].toString();
        const DefinitionNode node(json, design.name.isEmpty() ? where : report.owner() + ": section \"" + design.name + "\"",
                        {"name", "kind", "group", "height", "suppress", "newPageBefore", "newPageAfter", "repeat",
                                   "laterPages", "flowsAfterRows", "objects", "series"});
        node.requiredText("name");
        if (sectionNames.contains(design.name.toLower()))
            node.fail(QStringLiteral("a second section of this name"));
        sectionNames.insert(design.name.toLower());
        // Called for its check alone. Without it a missing "kind" would quietly become a detail
        // section through the default of choice.
        node.requiredText("kind");
        design.kind = node.choice<SectionKind>("kind",
                                               {{"reportHeader", SectionKind::ReportHeader},
                                                {"pageHeader", SectionKind::PageHeader},
                                                {"groupHeader", SectionKind::GroupHeader},
                                                {"detail", SectionKind::Detail},
                                                {"groupFooter", SectionKind::GroupFooter},
                                                {"pageFooter", SectionKind::PageFooter},
                                                {"reportFooter", SectionKind::ReportFooter},
                                                {"continuedHeader", SectionKind::ContinuedHeader}},
                                               SectionKind::Detail);
        // Headers and footers of groups must name their column, and other kinds may not have the
        // key at all. That keeps the group columns gathered in readReport true to sections that
        // really break.
        const bool isGroup = design.kind == SectionKind::GroupHeader || design.kind == SectionKind::GroupFooter;
        if (!isGroup && node.has("group"))
            node.fail(QStringLiteral("only group sections break on a column"));
        design.groupColumn = isGroup ? node.requiredText("group") : QString();
        design.height = node.requiredNumber("height");
        design.suppressed = node.flag("suppress");
        design.newPageBefore = node.flag("newPageBefore");
        design.newPageAfter = node.flag("newPageAfter");
        design.flowsAfterRows = node.flag("flowsAfterRows");
        if (design.flowsAfterRows && design.kind != SectionKind::ReportFooter)
            node.fail(QStringLiteral("only a report footer flows after the rows"));
        // "repeat" is an object whose "mark" names the text that the continued mark follows.
        // Whether the section holds such a text can be checked only after its objects are read,
        // which is done at the end.
        if (node.has("repeat")) {
            if (design.kind != SectionKind::GroupHeader)
                node.fail(QStringLiteral("only a group header repeats"));
            design.continuedMarkObject = node.child("repeat", node.where() + ": repeat", {"mark"}).requiredText("mark");
        }
        // "laterPages" has two forms. In a report header it is an object listing texts, with at
        // least one title and an optional period. In other sections it is a flag, and setting it
        // is allowed for a page header alone.
        if (design.kind == SectionKind::ReportHeader && node.has("laterPages")) {
            const DefinitionNode later = node.child("laterPages", node.where() + ": laterPages", {"title", "period"});
            design.laterPagesTitle = textList(later, "title");
            design.laterPagesPeriod = textList(later, "period");
            if (design.laterPagesTitle.isEmpty())
                later.fail(QStringLiteral("\"title\" names no object"));
        } else {
            design.laterPagesOnly = node.flag("laterPages");
            if (design.laterPagesOnly && design.kind != SectionKind::PageHeader)
                node.fail(QStringLiteral("only a page header prints on the later pages alone"));
        }

        auto section = std::make_unique<ReportSection>(design, report.owner());
        QList<ColumnText> columnTexts;
        // The section's own objects start with no prefix, no offset, and no replaced texts or
        // changes. They alone receive the columns and the list for the overlap check; the Origin
        // made for a part leaves both pointers null.
        readObjects(report, *section, node, "objects",
                    {report.owner(), report.defaultFont(), folder_, QString(), QPointF(), {}, {}, &columns, &columnTexts},
                    objectNames, groupColumns);
        // These checks wait until the objects, including those from parts, are in the section.
        // Names are compared as the objects finally bear them, so an object from a part must be
        // named with its prefix or its replaced name.
        checkColumnTexts(columnTexts, node);
        checkLaterPagesObjects(*section, node);
        const QJsonArray series = node.array("series");
        for (int i = 0; i < series.size(); ++i) {
            if (!series[i].isObject())
                node.fail(QStringLiteral("series %1 is not an object").arg(i + 1));
            section->addSeries(readSeries(report, series[i].toObject(), node.where() + ": series " + QString::number(i + 1)));
        }
        if (!design.continuedMarkObject.isEmpty())
            checkMarkedObject(*section, node);
        return section;
    }

    // What a report header repeats on the later pages are texts of its own.
    static void checkLaterPagesObjects(const ReportSection &section, const DefinitionNode &node)
    {
        // Titles and periods go through the same test: the name must be found, ignoring case, and
        // belong to a text, field or summary. Empty lists pass, as they do for sections that
        // repeat nothing.
        for (const QString &name : section.design().laterPagesTitle + section.design().laterPagesPeriod) {
            const auto &objects = section.objects();
            const auto found = std::find_if(objects.cbegin(), objects.cend(), [&](const auto &object) {
                return object->name().compare(name, Qt::CaseInsensitive) == 0;
            });
            // fail is relied on not to return, because the line after it reads through found.
            if (found == objects.cend())
                node.fail(QStringLiteral("\"laterPages\" names \"%1\", which the section lacks").arg(name));
            const Kind kind = (*found)->design().kind;
            if (kind != Kind::Text && kind != Kind::Field && kind != Kind::Summary)
                node.fail(QStringLiteral("\"laterPages\" names \"%1\", which prints no text").arg(name));
        }
    }

    // The continued mark follows a text of the section's own.
    static void checkMarkedObject(const ReportSection &section, const DefinitionNode &node)
    {
        const QString &name = section.design().continuedMarkObject;
        // Names are unique within a report, so the first match settles the matter. Leaving the
        // loop without a match means the section has no such object.
        for (const auto &object : section.objects())
            if (object->name().compare(name, Qt::CaseInsensitive) == 0) {
                const Kind kind = object->design().kind;
                if (kind != Kind::Text && kind != Kind::Field && kind != Kind::Summary)
                    node.fail(QStringLiteral("the repeat mark follows \"%1\", which prints no text").arg(name));
                return;
            }
        node.fail(QStringLiteral("the repeat mark follows \"%1\", which the section lacks").arg(name));
    }

    // {"prefix": ..., "keys": [{"from": n, "to": m}, ...], "except": [...], "x", "y", "width",
    // "height", "labelWidth", "markWidth", "font"}: answer objects named by a rule.
    std::unique_ptr<AnswerSeries> readSeries(ReportDesigner &report, const QJsonObject &json, const QString &where)
    {
        // A series describes many answer objects by a name prefix and ranges of key numbers
        // instead of listing them. This checks the ranges, the exceptions and the widths, and
        // gives the result the report's cursor, as readObject does for single objects.
        const DefinitionNode node(json, where,
                                  {"prefix", "keys", "except", "x", "y", "width", "height", "labelWidth", "markWidth", "font"});
        AnswerSeries::Design design;
        design.prefix = node.requiredText("prefix");
        const QJsonArray keys = node.array("keys");
        for (int i = 0; i < keys.size(); ++i) {
            if (!keys[i].isObject())
                node.fail(QStringLiteral("key range %1 is not an object").arg(i + 1));
            const DefinitionNode range(keys[i].toObject(), where + ": key range " + QString::number(i + 1), {"from", "to"});
            // A range without "to" is left without an upper end. Numbers are cut to whole ones on
            // conversion, so 7.9 is read as 7.
            AnswerSeries::Range read{qint64(range.requiredNumber("from")), std::nullopt};
            if (range.has("to"))
                read.to = qint64(range.requiredNumber("to"));
            // Equal ends are fine: from 7 to 7 covers a single key, while from 7 to 6 fails.
            if (read.to && *read.to < read.from)
                range.fail(QStringLiteral("\"to\" lies below \"from\""));
            design.ranges << read;
        }
        for (const QJsonValue &key : node.array("except")) {
            if (!key.isDouble())
                node.fail(QStringLiteral("\"except\" must list key numbers"));
            design.excluded.insert(qint64(key.toDouble()));
        }
        // Place and width must be given, whereas a missing height is stored as 0.
        design.rect = QRectF(node.requiredNumber("x"), node.requiredNumber("y"), node.requiredNumber("width"),
                             node.number("height", 0.0));
        // Both widths fall back to the values the Design starts with, so the check below also
        // catches a narrow series that gives neither. With width 60, a label of 20 and a mark of 5
        // leave 35 for the answer; a label of 40 and a mark of 20 leave nothing and fail.
        design.labelWidth = node.number("labelWidth", design.labelWidth);
        design.markWidth = node.number("markWidth", design.markWidth);
        if (design.labelWidth + design.markWidth >= design.rect.width())
            node.fail(QStringLiteral("the label and the mark leave no room for the answer"));
        design.font = readFont(node, "font", report.defaultFont());
        return std::make_unique<AnswerSeries>(design, report.cursor(), report.owner());
    }

    // The objects listed under key of node (a section or a part) into the section.
    void readObjects(ReportDesigner &report, ReportSection &section, const DefinitionNode &node, const QString &key,
                     const Origin &origin, ObjectNames &objectNames, const QSet<QString> &groupColumns)
    {
        // Handles sections and parts alike. A part is expanded where it stands in the list, so its
        // objects come after those written before the include and before those written after it.
        const QJsonArray objects = node.array(key);
        for (int i = 0; i < objects.size(); ++i) {
            if (!objects[i].isObject())
                node.fail(QStringLiteral("object %1 is not an object").arg(i + 1));
            const QString where = node.where() + ": object " + QString::number(i + 1);
            // The kind is looked at in the raw JSON because "part" is not an object kind:
            // readObject would reject it, and one include can add many objects.
            if (objects[i].toObject()["kind"].toString() == QLatin1String("part"))
                includePart(report, section, objects[i].toObject(), where, origin, objectNames, groupColumns);
            else
                section.addObject(readObject(report, objects[i].toObject(), where, origin, objectNames, groupColumns));
        }
    }

    // {"kind": "part", "part": name, "prefix": ..., "x": ..., "y": ..., "font": ..., "texts": ...,
    // "objects": ...}: the part's objects, named with the prefix and placed at (x, y), as objects
    // of the section.
    void includePart(ReportDesigner &report, ReportSection &section, const QJsonObject &json, const QString &where,
                     const Origin &origin, ObjectNames &objectNames, const QSet<QString> &groupColumns)
    {
        // Finds the part's file, combines its font, place and prefix with those of the surrounding
        // origin, and reads its objects as if they were written in the section. A part may place
        // further parts, in which case this is called again through readObjects.
        const QString partName = json["part"].toString();
        const DefinitionNode node(json, partName.isEmpty() ? where : origin.owner + ": part \"" + partName + "\"",
                                  {"kind", "part", "prefix", "x", "y", "font", "texts", "objects"});
        node.requiredText("part");
        // Parts are looked up from the definition's folder even when the include is written inside
        // another part. The looked list is passed along so that the search can add to it.
        const QString path = DefinitionFile::locatePart(partName, folder_, &looked_);
        if (path.isEmpty())
            node.fail(QStringLiteral("no part file %1.json beside the definition, in the program's reports folder or built into it")
                          .arg(partName));
        // The list holds just the parts now open, so placing a part twice side by side is allowed.
        // A part that places itself, directly or through another, would recurse without end and is
        // stopped here.
        if (including_.contains(path))
            node.fail(QStringLiteral("the part includes itself"));
        including_.append(path);
        const DefinitionNode part(DefinitionFile::read(path, node.where() + " (" + path + ")"), node.where() + " (" + path + ")",
                                  {"font", "objects"});
        // The part's own font is applied over the surrounding one, and the include's over that. If
        // the surroundings have size 8.25, the part says 10 and the include says bold, the objects
        // start from 10 bold.
        const QFont font = readFont(node, "font", readFont(part, "font", origin.font));
        // Prefixes and offsets add up through nested parts. A part at (10, 20) that places another
        // at (5, 3) puts an object written at (2, 1) at (17, 24). The folder becomes that of the
        // part's file, so pictures are found beside the part that names them.
        const Origin placed{part.where(), font, QFileInfo(path).absolutePath(), origin.prefix + node.requiredText("prefix"),
                            origin.offset + QPointF(node.requiredNumber("x"), node.requiredNumber("y")),
                            textsOfInclude(json, node, part), changesOfInclude(json, node, part)};
        readObjects(report, section, part, "objects", placed, objectNames, groupColumns);
        // Taken off again once the part is read, or a second placing of it would be mistaken for
        // recursion.
        including_.removeLast();
    }

    // The include's key ("texts", "objects"): an object whose keys each name an object of the
    // part (of kind, where one is given, which what names in the message); none where it is not.
    static QJsonObject namingPartObjects(const QJsonObject &json, const DefinitionNode &include, const DefinitionNode &part,
                                         const QString &key, const QString &kind, const QString &what)
    {
        if (!include.has(key))
            return {};
        if (!json[key].isObject())
            include.fail(QStringLiteral("\"%1\" must be an object").arg(key));
        // Collects the names that the part itself lists, lower-cased. Objects of a part nested
        // inside it are not among them, so they can be changed only by the include that places
        // that inner part.
        QSet<QString> named;
        for (const QJsonValue &object : part.array("objects"))
            if (kind.isEmpty() || object.toObject()["kind"].toString() == kind)
                named.insert(object.toObject()["name"].toString().toLower());
        const QJsonObject given = json[key].toObject();
        // A name the part lacks is an error and not an ignored entry, which brings misspellings to
        // light and shows includes that no longer fit after an object of the part was renamed.
        for (auto entry = given.begin(); entry != given.end(); ++entry)
            if (!named.contains(entry.key().toLower()))
                include.fail(QStringLiteral("\"%1\": the part has no %2 \"%3\"").arg(key, what, entry.key()));
        return given;
    }

    // "texts": {"<name in the part>": "<text>", ...}, each naming a text object of the part.
    static QHash<QString, QString> textsOfInclude(const QJsonObject &json, const DefinitionNode &include,
                                                  const DefinitionNode &part)
    {
        QHash<QString, QString> texts;
        // Limited to objects of kind "text", so naming a field or a summary here fails as an
        // unknown text object. An empty string is accepted as a replacement.
        const QJsonObject given = namingPartObjects(json, include, part, "texts", "text", "text object");
        for (auto text = given.begin(); text != given.end(); ++text) {
            if (!text.value().isString())
                include.fail(QStringLiteral("\"texts\": \"%1\" must be a text").arg(text.key()));
            texts.insert(text.key().toLower(), text.value().toString());
        }
        return texts;
    }

    // "objects": {"<name in the part>": {"name": ..., "x": ..., "width": ..., "font": ...}, ...},
    // each naming an object of the part and changing its name, place, size or font.
    static QHash<QString, QJsonObject> changesOfInclude(const QJsonObject &json, const DefinitionNode &include,
                                                        const DefinitionNode &part)
    {
        QHash<QString, QJsonObject> changes;
        // No kind is given, so objects of each kind can be changed, not just texts.
        const QJsonObject given = namingPartObjects(json, include, part, "objects", QString(), "object");
        for (auto object = given.begin(); object != given.end(); ++object) {
            const QString where = include.where() + QStringLiteral(": \"objects\": \"%1\"").arg(object.key());
            // Thrown directly because a DefinitionNode needs a JSON object, and this value is not
            // one.
            if (!object.value().isObject())
                throw Failure(where + " must be an object", Failure::InvalidArgument);
            const DefinitionNode change(object.value().toObject(), where, {"name", "x", "y", "width", "height", "font"});
            // The values are tested here, although they are used later in readObject, so that a
            // mistake is reported at the include that made it and not at the object in the part.
            if (change.has("name"))
                change.requiredText("name");
            for (const QString key : {"x", "y", "width", "height"})
                if (change.has(key))
                    change.requiredNumber(key);
            if (change.has("font") && !object.value().toObject()["font"].isObject())
                change.fail(QStringLiteral("\"font\" must be an object"));
            changes.insert(object.key().toLower(), object.value().toObject());
        }
        return changes;
    }

    // An object as written in its file, with what the including definition changes of it.
    static QJsonObject changedObject(const QJsonObject &written, const Origin &origin)
    {
        // Objects written in the definition itself have no changes, so the lookup gives an empty
        // object and they pass through as they are.
        const QJsonObject change = origin.changes.value(written["name"].toString().toLower());
        QJsonObject json = written;
        // A changed key replaces the written one whole: a "font" given here discards the font keys
        // the part gives and does not mix with them. "name" is left out because the name in the
        // part is still needed to find the replaced text, the change itself and a field's own
        // column.
        for (auto key = change.begin(); key != change.end(); ++key)
            if (key.key() != QLatin1String("name"))
                json[key.key()] = key.value();
        return json;
    }

    // Works in stages: apply the include's changes, settle the final name, choose the keys this
    // kind may have, read what the kinds have in common, then what is special to this one. A
    // subreport's content is read last, once its object exists.
    std::unique_ptr<DesignObject> readObject(ReportDesigner &report, const QJsonObject &written, const QString &where,
                                             const Origin &origin, ObjectNames &objectNames,
                                             const QSet<QString> &groupColumns)
    {
        const QJsonObject json = changedObject(written, origin);
        const QJsonObject change = origin.changes.value(json["name"].toString().toLower());
        // A name given by the include is used as it stands, without the prefix. With prefix
        // "left", an object "Title" becomes "leftTitle", but with a change to "Heading" it is
        // called just "Heading". A missing name stays empty and is reported below.
        const QString name = json["name"].toString().isEmpty() ? QString()
                             : change.contains("name")     ? change["name"].toString()
                                                           : origin.prefix + json["name"].toString();
        const QString owner = name.isEmpty() ? where : origin.owner + ": object \"" + name + "\"";
        static const QStringList common = {"name", "kind", "column", "x", "y", "width", "height", "suppress"};
        static const QStringList textual = {"font", "align", "valign", "color"};
        const QString kindName = json["kind"].toString();
        // The list is put together per kind so that a key belonging to another kind, such as
        // "fill" on a line, is not among those allowed. A new key has to be added here as well as
        // where it is read.
        QStringList allowed = common;
        if (kindName == "text")
            allowed << textual << "columns" << "wrap" << "canGrow" << "givesWay" << "text" << "settings" << "textOf";
        else if (kindName == "field")
            allowed << textual << "columns" << "wrap" << "canGrow" << "givesWay" << "source" << "format" << "nullText";
        else if (kindName == "summary")
            allowed << textual << "columns" << "source" << "format" << "function" << "resetOn" << "distinctBy";
        else if (kindName == "special")
            allowed << textual << "columns" << "special" << "format";
        else if (kindName == "line")
            allowed << "color" << "lineWidth";
        else if (kindName == "box")
            allowed << "color" << "lineWidth" << "fill";
        else if (kindName == "picture")
            allowed << "file" << "scale";
        else if (kindName == "subreport")
            allowed << "report";
        else if (kindName.isEmpty())
            throw Failure(owner + ": \"kind\" is missing", Failure::InvalidArgument);
        else
            throw Failure(owner + QStringLiteral(": \"kind\" cannot be \"%1\"").arg(kindName), Failure::InvalidArgument);
        const DefinitionNode node(json, owner, allowed);
        if (name.isEmpty())
            node.fail(QStringLiteral("\"name\" is missing"));
        // Tested on the final name, so the same part can be placed twice if the prefixes differ.
        // The stored owner lets the message say where the first object of that name stands.
        if (objectNames.contains(name.toLower()))
            node.fail(QStringLiteral("a second object of this name (the first: %1)").arg(objectNames[name.toLower()]));
        objectNames.insert(name.toLower(), owner);

        DesignObject::Design design;
        design.name = name;
        QStringList columnNames;
        const ReportColumns::Column column = columnOf(node, origin, columnNames);
        // The offset moves the object and leaves its size alone. For the section's own objects it
        // is zero, so column places apply unshifted.
        design.rect = QRectF(column.x, node.requiredNumber("y"), column.width, node.requiredNumber("height")).translated(origin.offset);
        static const QStringList textKinds = {"text", "field", "summary", "special"};
        // Texts from parts are left out, as their origin has no list, and so are suppressed ones.
        // A text that names no column is assigned to the one its left edge lies in; if there is
        // none, it takes no part in the overlap check.
        if (origin.columnTexts && textKinds.contains(kindName) && !node.flag("suppress")) {
            if (columnNames.isEmpty() && !origin.columns->containing(column.x).isEmpty())
                columnNames << origin.columns->containing(column.x);
            if (!columnNames.isEmpty())
                origin.columnTexts->append({name, columnNames, design.rect});
        }
        design.suppressed = node.flag("suppress");
        design.font = readFont(node, "font", origin.font);
        design.color = readColor(node, "color", Qt::black);
        // The object's own "align" comes first, then the alignment of its column, then left. An
        // object placed by "x" and "width" has no column alignment to fall back on.
        const Qt::Alignment horizontal = readHorizontalAlignment(node).value_or(column.alignment.value_or(Qt::AlignLeft));
        const Qt::Alignment vertical = node.choice<Qt::Alignment>(
            "valign", {{"top", Qt::AlignTop}, {"middle", Qt::AlignVCenter}, {"bottom", Qt::AlignBottom}}, Qt::AlignTop);
        design.alignment = horizontal | vertical;
        design.canGrow = node.flag("canGrow");
        design.givesWay = node.flag("givesWay");
        // Growing and giving way are opposite answers to a text that does not fit, so one object
        // cannot have both.
        if (design.canGrow && design.givesWay)
            node.fail(QStringLiteral("a text that grows does not give way"));
        // Either of the two turns wrapping on by default, but a "wrap" written in the object still
        // decides.
        design.wrap = node.flag("wrap", design.canGrow || design.givesWay);
        // Found by the name in the part, without prefix. The include's text wins over the part's
        // own, even when it is empty.
        design.text = origin.texts.value(json["name"].toString().toLower(), node.text("text"));
        if (node.has("textOf"))
            design.textOf = QStringList{node.text("textOf")};
        design.source = node.text("source");
        design.format = node.text("format");
        design.nullText = node.text("nullText");
        design.lineWidth = node.number("lineWidth", 0.2);
        // The invalid default means no fill was given, in contrast to the colour above, which
        // defaults to black.
        design.fill = readColor(node, "fill", QColor());

        if (kindName == "text") {
            design.kind = Kind::Text;
            const QStringList settings = textList(node, "settings");
            // The settings file is noted just for texts that draw on it, so other definitions are
            // not tied to it.
            if (!settings.isEmpty())
                looked_ << ProgramPaths::inAppDir(QStringLiteral("Setting.ini"));
            const QString fromSettings = HospitalSettingsLine(settings);
            // Text from the settings takes precedence over both the written text and the
            // include's. When the settings yield nothing, that text remains as the fallback.
            if (!fromSettings.isEmpty())
                design.text = fromSettings;
        } else if (kindName == "field") {
            design.kind = Kind::Field;
            // A field without "source" reads the column of its own name, taken without prefix.
            // "Price" in a part with prefix "left" is named "leftPrice" but still reads
            // {ado.Price}.
            design.readsOwnColumn = !node.has("source");
            if (design.readsOwnColumn)
                design.source = "{ado." + json["name"].toString() + "}";
        } else if (kindName == "summary") {
            design.kind = Kind::Summary;
            design.source = node.requiredText("source");
            design.summary = node.choice<DesignObject::SummaryFunction>(
                "function", {{"sum", DesignObject::SummaryFunction::Sum}, {"count", DesignObject::SummaryFunction::Count}},
                DesignObject::SummaryFunction::Sum);
            design.resetGroup = node.text("resetOn");
            design.distinctBy = node.text("distinctBy");
            // A reset on a column that no section of this report groups by would never take place,
            // so it is refused. The comparison ignores case, and groups of an enclosing report do
            // not count.
            if (!design.resetGroup.isEmpty() && !groupColumns.contains(design.resetGroup.toLower()))
                node.fail(QStringLiteral("no group breaks on \"%1\"").arg(design.resetGroup));
        } else if (kindName == "special") {
            using Special = DesignObject::SpecialField;
            design.kind = Kind::Special;
            // Required first, or a missing "special" would turn into a page number through the
            // default below.
            node.requiredText("special");
            design.special = node.choice<Special>("special",
                                                  {{"pageNumber", Special::PageNumber},
                                                   {"pageCount", Special::PageCount},
                                                   {"pageOfPages", Special::PageOfPages},
                                                   {"printDate", Special::PrintDate},
                                                   {"printTime", Special::PrintTime},
                                                   {"partNumber", Special::PartNumber}},
                                                  Special::PageNumber);
            // This phrase is filled in for "pageOfPages" alone; other special fields keep an empty
            // format if none is written.
            if (design.special == Special::PageOfPages && design.format.isEmpty())
                design.format = PageCount::DefaultPhrase;
        } else if (kindName == "line") {
            design.kind = Kind::Line;
        } else if (kindName == "box") {
            design.kind = Kind::Box;
        } else if (kindName == "picture") {
            design.kind = Kind::Picture;
            design.scale = node.choice<DesignObject::PictureScale>(
                "scale", {{"fit", DesignObject::PictureScale::Fit}, {"stretch", DesignObject::PictureScale::Stretch}},
                DesignObject::PictureScale::Fit);
            // "file" is optional, and without it no picture is loaded. A relative name is resolved
            // from the folder of the file that lists the object, and a file that cannot be loaded
            // ends the read.
            if (node.has("file")) {
                const QString file = QDir(origin.folder).filePath(node.text("file"));
                looked_ << file;
                design.picture = JpegSources::load(file);
                if (design.picture.isNull())
                    node.fail(QStringLiteral("cannot read the picture \"%1\"").arg(node.text("file")));
            }
        } else {
            // Unknown kinds were turned away when the allowed keys were chosen, so "subreport" is
            // the one left.
            design.kind = Kind::Subreport;
        }

        auto object = std::make_unique<DesignObject>(design, report.cursor(), report.owner());
        // The subreport goes through readReport with fresh name sets and no "page" key. Its name
        // joins the two, so object "Items" in definition "Bill" gives "Bill.Items". It inherits
        // the font of its origin, which inside a part is the part's font. The enclosing report
        // takes the subreport over, and the object receives what addSubreport returns.
        if (design.kind == Kind::Subreport) {
            if (!json["report"].isObject())
                node.fail(QStringLiteral("\"report\" must be an object"));
            object->setSubreport(report.addSubreport(readReport(json["report"].toObject(),
                                                                report.definitionName() + "." + name,
                                                                origin.owner + ": subreport \"" + name + "\"",
                                                                {"font", "gap", "columns", "sections"}, origin.font)));
        }
        return object;
    }

    // Where an object stands across its section and how wide it is: its own "x" and "width",
    // or those of the column it names or the columns it spans (put in names), never both.
    static ReportColumns::Column columnOf(const DefinitionNode &node, const Origin &origin, QStringList &names)
    {
        // "columns" is preferred as the key when both are present, but that case is refused a few
        // lines on, so the choice affects only which message appears.
        const QString key = node.has("columns") ? QStringLiteral("columns") : QStringLiteral("column");
        // With no column named, both "x" and "width" become mandatory and no alignment is
        // supplied.
        if (!node.has(key))
            return {node.requiredNumber("x"), node.requiredNumber("width"), std::nullopt};
        // Has to come before the lookups below, which read through this pointer; it is null for
        // objects of a part.
        if (!origin.columns)
            node.fail(QStringLiteral("an object of a part names no column"));
        if (node.has("column") && node.has("columns"))
            node.fail(QStringLiteral("\"column\" and \"columns\" cannot both be given"));
        for (const QString &own : {QStringLiteral("x"), QStringLiteral("width")})
            if (node.has(own))
                node.fail(QStringLiteral("\"%1\" and \"%2\" cannot both be given").arg(own, key));
        if (key == QLatin1String("column")) {
            // The name is also handed back to the caller, which needs it for the overlap check.
            names << node.requiredText("column");
            return origin.columns->named(node, names.first());
        }
        names = textList(node, "columns");
        return origin.columns->spanned(node, names);
    }

    // The folder of the definition file, used to look up parts and for pictures of the sections'
    // own objects.
    QString folder_;
    // Refers to the caller's list, which must outlive the Reader.
    QStringList &looked_;
    // The part files being included, innermost last.
    QStringList including_;
};

} // namespace

// The first folder that holds the file wins, so the order of reportFolders decides between
// definitions of the same name. An empty string means that none has it.
QString DefinitionReader::locate(const QString &definitionName)
{
    for (const QString &reports : ProgramPaths::reportFolders()) {
        const QString path = QDir(reports).filePath(definitionName + ".json");
        if (QFileInfo::exists(path))
            return path;
    }
    return QString();
}

// Unlike locate, this treats an unknown name as an error and throws, so callers get either a
// report or a Failure.
std::unique_ptr<ReportDesigner> DefinitionReader::readNamed(const QString &definitionName)
{
    const QString path = locate(definitionName);
    if (path.isEmpty())
        throw Failure(QStringLiteral("no report definition \"%1\"").arg(definitionName), Failure::InvalidArgument);
    return readFile(path);
}

std::unique_ptr<ReportDesigner> DefinitionReader::readFile(const QString &path)
{
    // The cache is given the path and a function that does the actual reading, and supplies the
    // list which that function fills. Path is captured by reference, so the function is meant to
    // run during this call and not to be kept for later.
    return DefinitionCache::copyOf(path, [&path](QStringList &looked) {
        const QJsonObject definition = DefinitionFile::read(path, path);
        // The root of the font cascade: whatever no definition, part or object specifies ends up
        // as plain Tahoma 8.25.
        const QFont defaultFont = ReportFonts::font("Tahoma", 8.25, false, false, false);
        Reader reader(QFileInfo(path).absolutePath(), looked);
        // completeBaseName drops only the last suffix, so "bill.short.json" is named "bill.short",
        // matching the way locate adds ".json" to a name.
        return reader.readReport(definition, QFileInfo(path).completeBaseName(), path, {"page", "font", "gap", "columns", "sections"},
                                 defaultFont);
    });
}
