/*
 * Finds elements by their character offsets in the XML text, so that edits can cut and insert
 * there without writing the rest anew. One walk over the elements serves both the queries and the
 * edits, each passing a callback that picks what it needs. Names are compared without their
 * namespace prefix, since a workbook may choose its own. Offsets refer to the text as it was read,
 * so edits must not shift those still to be used.
 */
#include "printing/output/XlsxParts.h"

#include "text/Failure.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

#include <functional>
#include <optional>

namespace {

// One element as it stands in the text: from its "<" to just after its end.
struct Span {
    qint64 start = 0;
    // Just after the start tag; for a self-closed element this equals end.
    qint64 startTagEnd = 0;
    qint64 end = 0;
    QXmlStreamAttributes attributes;
    QString qualifiedName;
    // The root element has depth 1.
    int depth = 0;
};

// Calls found for each element of the text, with its span, in document order of its end.
void eachElement(const QString &xml, const std::function<void(const Span &)> &found)
{
    QXmlStreamReader reader(xml);
    // The elements begun but not yet ended, innermost last. The reader reports mismatched tags as
    // an error, so an end tag always finds its own start on top.
    QList<Span> open;
    qint64 before = 0;
    while (!reader.atEnd()) {
        before = reader.characterOffset();
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            Span span;
            span.start = before;
            span.startTagEnd = reader.characterOffset();
            span.attributes = reader.attributes();
            span.qualifiedName = reader.qualifiedName().toString();
            span.depth = int(open.size()) + 1;
            open.append(span);
        } else if (token == QXmlStreamReader::EndElement) {
            Span span = open.takeLast();
            span.end = reader.characterOffset();
            found(span);
        }
    }
    // The callback has already seen the elements before the error; throwing keeps callers from
    // returning such partial results.
    if (reader.hasError())
        throw Failure(QStringLiteral("the workbook's XML cannot be read: %1 (line %2)")
                          .arg(reader.errorString())
                          .arg(reader.lineNumber()));
}

QString localName(const QString &qualifiedName)
{
    // Without a colon indexOf gives -1, so the text is taken from 0, the whole name.
    return qualifiedName.mid(qualifiedName.indexOf(u':') + 1);
}

// Keeps the colon, as in "x:", so the result can be put directly before a local name; empty
// without a prefix.
QString prefixOf(const QString &qualifiedName)
{
    const qsizetype colon = qualifiedName.indexOf(u':');
    return colon < 0 ? QString() : qualifiedName.left(colon + 1);
}

// The workbook elements that follow calcPr, in the order the format gives them.
const QStringList AfterCalcPr{QStringLiteral("oleSize"),        QStringLiteral("customWorkbookViews"),
                              QStringLiteral("pivotCaches"),    QStringLiteral("smartTagPr"),
                              QStringLiteral("smartTagTypes"),  QStringLiteral("webPublishing"),
                              QStringLiteral("fileRecoveryPr"), QStringLiteral("webPublishObjects"),
                              QStringLiteral("extLst")};

} // namespace

QList<XlsxParts::SheetEntry> XlsxParts::sheets(const QString &workbookXml)
{
    QList<SheetEntry> entries;
    eachElement(workbookXml, [&](const Span &span) {
        // Depth 3 is a sheet inside sheets inside the workbook.
        if (localName(span.qualifiedName) != u"sheet" || span.depth != 3)
            return;
        QString id;
        // The relationship id carries a namespace prefix that may vary, so it is found by local
        // name; sheetId is a different local name and does not match.
        for (const QXmlStreamAttribute &attribute : span.attributes)
            if (attribute.name() == u"id")
                id = attribute.value().toString();
        entries.append({span.attributes.value(QStringLiteral("name")).toString(), id});
    });
    return entries;
}

int XlsxParts::activeSheet(const QString &workbookXml)
{
    int active = 0;
    bool first = true;
    eachElement(workbookXml, [&](const Span &span) {
        // The walk cannot stop early, so the flag keeps later views from replacing the first. No
        // view, or no activeTab, gives 0, the first sheet.
        if (first && localName(span.qualifiedName) == u"workbookView") {
            active = span.attributes.value(QStringLiteral("activeTab")).toInt();
            first = false;
        }
    });
    return active;
}

QList<XlsxParts::Relationship> XlsxParts::relationships(const QString &relsXml)
{
    QList<Relationship> found;
    eachElement(relsXml, [&](const Span &span) {
        if (localName(span.qualifiedName) == u"Relationship")
            found.append({span.attributes.value(QStringLiteral("Id")).toString(),
                          span.attributes.value(QStringLiteral("Type")).toString(),
                          span.attributes.value(QStringLiteral("Target")).toString()});
    });
    return found;
}

QString XlsxParts::workbookPartPath(const QString &target)
{
    // A leading slash counts from the package root; otherwise the target is relative to xl, so
    // "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml".
    return target.startsWith(u'/') ? target.mid(1) : QStringLiteral("xl/") + target;
}

QString XlsxParts::recalculatedOnLoad(const QString &workbookXml)
{
    std::optional<Span> calcPr, root;
    qint64 insertAt = -1;
    eachElement(workbookXml, [&](const Span &span) {
        const QString name = localName(span.qualifiedName);
        if (span.depth == 1)
            root = span;
        else if (span.depth == 2 && name == u"calcPr")
            calcPr = span;
        else if (span.depth == 2 && insertAt < 0 && AfterCalcPr.contains(name))
            insertAt = span.start;
    });
    if (calcPr) {
        QString tag = workbookXml.mid(calcPr->start, calcPr->startTagEnd - calcPr->start);
        // An old setting is removed first, since the same attribute twice would be malformed.
        tag.remove(QRegularExpression(QStringLiteral("\\s+fullCalcOnLoad\\s*=\\s*(\"[^\"]*\"|'[^']*')")));
        // Directly after the name is a valid place whether or not the tag closes itself: <calcPr
        // a="1"/> becomes <calcPr fullCalcOnLoad="1" a="1"/>.
        const qsizetype nameEnd = tag.indexOf(calcPr->qualifiedName) + calcPr->qualifiedName.size();
        tag.insert(nameEnd, QStringLiteral(" fullCalcOnLoad=\"1\""));
        return workbookXml.left(calcPr->start) + tag + workbookXml.mid(calcPr->startTagEnd);
    }
    // The new element takes the root's prefix so that it falls in the same namespace.
    const QString element = QStringLiteral("<%1calcPr fullCalcOnLoad=\"1\"/>").arg(prefixOf(root->qualifiedName));
    // With no later element to stand before, it goes last, just before the root's end tag.
    if (insertAt < 0)
        insertAt = workbookXml.lastIndexOf(QStringLiteral("</"), root->end);
    return workbookXml.left(insertAt) + element + workbookXml.mid(insertAt);
}

QString XlsxParts::withoutElements(const QString &xml, const QString &element, const QString &attribute,
                                   const QString &valueEnd)
{
    QList<Span> doomed;
    eachElement(xml, [&](const Span &span) {
        if (localName(span.qualifiedName) == element
            && span.attributes.value(attribute).toString().endsWith(valueEnd))
            doomed.prepend(span);
    });
    QString text = xml;
    for (const Span &span : doomed)
        text.remove(span.start, span.end - span.start);
    return text;
}
