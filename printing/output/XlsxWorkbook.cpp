#include "printing/output/XlsxWorkbook.h"

#include "printing/output/XlsxCellStyles.h"
#include "printing/output/XlsxParts.h"
#include "printing/output/XlsxWrappedRows.h"
#include "printing/output/ZipArchive.h"
#include "text/Failure.h"

namespace {

const QString WorkbookPart = QStringLiteral("xl/workbook.xml");
const QString WorkbookRelsPart = QStringLiteral("xl/_rels/workbook.xml.rels");
const QString ContentTypesPart = QStringLiteral("[Content_Types].xml");
const QString CalcChainType = QStringLiteral("/calcChain");
const QString StylesType = QStringLiteral("/styles");

} // namespace

XlsxWorkbook::XlsxWorkbook(const QString &path)
    : path_(path), archive_(std::make_unique<ZipArchive>(path))
{
    workbookXml_ = text(WorkbookPart);
    const QList<XlsxParts::Relationship> relationships = XlsxParts::relationships(text(WorkbookRelsPart));
    for (const XlsxParts::SheetEntry &entry : XlsxParts::sheets(workbookXml_)) {
        QString part;
        for (const XlsxParts::Relationship &relationship : relationships)
            if (relationship.id == entry.relationshipId)
                part = XlsxParts::workbookPartPath(relationship.target);
        sheets_.append({entry.name, part});
    }
    if (sheets_.isEmpty())
        throw Failure(QStringLiteral("%1: the workbook has no sheet").arg(path_));
    selected_ = qBound(0, XlsxParts::activeSheet(workbookXml_), int(sheets_.size()) - 1);
}

XlsxWorkbook::~XlsxWorkbook() = default;

QStringList XlsxWorkbook::sheetNames() const
{
    QStringList names;
    for (const Sheet &sheet : sheets_)
        names << sheet.name;
    return names;
}

void XlsxWorkbook::selectSheet(const QString &name)
{
    const qsizetype index = sheetNames().indexOf(name);
    if (index < 0)
        throw Failure(QStringLiteral("%1: the workbook has no sheet \"%2\"").arg(path_, name));
    selected_ = int(index);
}

void XlsxWorkbook::setNumber(int row, int column, double value)
{
    set(row, column, QVariant(value));
}

void XlsxWorkbook::setText(int row, int column, const QString &text)
{
    set(row, column, QVariant(text));
}

void XlsxWorkbook::set(int row, int column, const QVariant &value)
{
    // The format's limits: 1,048,576 rows and 16,384 columns (XFD).
    if (row < 1 || row > 1048576 || column < 1 || column > 16384)
        throw Failure(QStringLiteral("%1: there is no cell at row %2, column %3").arg(path_).arg(row).arg(column));
    writes_[sheets_.at(selected_).part][row][column] = value;
}

void XlsxWorkbook::save()
{
    const XlsxCellStyles styles = cellStyles();
    for (auto sheet = writes_.cbegin(); sheet != writes_.cend(); ++sheet) {
        const QString xml = text(sheet.key());
        const QMap<int, double> heights = XlsxWrappedRows::heights(xml, styles, sheet.value(), sheet.key());
        archive_->write(sheet.key(), XlsxCells::apply(xml, sheet.value(), sheet.key(), heights).toUtf8());
    }
    dropCalculationChain();
    archive_->write(WorkbookPart, XlsxParts::recalculatedOnLoad(workbookXml_).toUtf8());
    archive_->commit();
}

QString XlsxWorkbook::text(const QString &part) const
{
    return QString::fromUtf8(archive_->read(part));
}

XlsxCellStyles XlsxWorkbook::cellStyles() const
{
    for (const XlsxParts::Relationship &relationship : XlsxParts::relationships(text(WorkbookRelsPart)))
        if (relationship.type.endsWith(StylesType)) {
            const QString part = XlsxParts::workbookPartPath(relationship.target);
            return XlsxCellStyles(text(part), part);
        }
    return {};
}

void XlsxWorkbook::dropCalculationChain()
{
    const QString rels = text(WorkbookRelsPart);
    for (const XlsxParts::Relationship &relationship : XlsxParts::relationships(rels)) {
        if (!relationship.type.endsWith(CalcChainType))
            continue;
        const QString part = XlsxParts::workbookPartPath(relationship.target);
        archive_->remove(part);
        archive_->write(WorkbookRelsPart,
                        XlsxParts::withoutElements(rels, QStringLiteral("Relationship"), QStringLiteral("Type"),
                                                   CalcChainType)
                            .toUtf8());
        archive_->write(ContentTypesPart,
                        XlsxParts::withoutElements(text(ContentTypesPart), QStringLiteral("Override"),
                                                   QStringLiteral("PartName"), u'/' + part)
                            .toUtf8());
        return;
    }
}
