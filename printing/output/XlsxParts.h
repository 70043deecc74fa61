#pragma once

#include <QList>
#include <QString>

// What a workbook's package parts say and the few edits saving makes to them, on their XML
// text: each edit leaves every other byte as it stands. Failures name the part.
namespace XlsxParts {

struct SheetEntry {
    QString name;
    QString relationshipId;
};

struct Relationship {
    QString id;
    QString type;
    QString target;
};

// The sheets of xl/workbook.xml in their order, and the index of the one it opens on.
QList<SheetEntry> sheets(const QString &workbookXml);
int activeSheet(const QString &workbookXml);
QList<Relationship> relationships(const QString &relsXml);

// The part a relationship of xl/workbook.xml.rels points at, as a path in the package.
QString workbookPartPath(const QString &target);

// The workbook with its formulas recalculated when it is opened (calcPr fullCalcOnLoad).
QString recalculatedOnLoad(const QString &workbookXml);
// The part without the elements of that name whose attribute ends with that text.
QString withoutElements(const QString &xml, const QString &element, const QString &attribute,
                        const QString &valueEnd);

} // namespace XlsxParts
