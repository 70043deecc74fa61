// Every definition of the program whose body repeats, or whose texts or fields grow with their
// values, counts its pages on each of them.
#include "printing/engine/DefinitionReader.h"
#include "printing/engine/LaterPagesHeading.h"
#include "printing/engine/ReportDesigner.h"
#include "printing/engine/ReportSection.h"

#include <QDir>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

using SectionKind = ReportSection::Kind;
using ObjectKind = DesignObject::Kind;

// Paper this narrow (millimetres) is a slip, a label or a card: each page is one of its own.
constexpr double NarrowestSheet = 100;

// Definitions whose body repeats over rows but whose every page stands alone, each printed
// for one record: a sheet of patient labels; the claim form, one for each visit; and the
// one-patient forms whose detail band is that patient's one identity row (the triage
// header, the dental chart, the procedure and consent forms), and the cash count's one count
// of notes and coins. (The admission's and the identity sheet's form sets and the summary
// list run on with a long address or many visits, and count their pages.)
const QSet<QString> OnePageForms = {
    QStringLiteral("Cr_cetakLabel"),
    QStringLiteral("crCetakBlangkoBpjs"),
    QStringLiteral("Cr_cetakHeaderTriage"),
    QStringLiteral("crOdontoGram"),
    QStringLiteral("crERMTindakanAnastersiUmum"),
    QStringLiteral("crERMTindakanECT"),
    QStringLiteral("crERMTindakanFiksasi"),
    QStringLiteral("crERMTindakanInfus"),
    QStringLiteral("crERMTindakanInjeksi"),
    QStringLiteral("crERMTindakanKateter"),
    QStringLiteral("crSuratBarangMilikPasien"),
    QStringLiteral("crSuratKebutuhanRencanaPulang"),
    QStringLiteral("crSuratPemberianInformasi"),
    QStringLiteral("crSuratPernyataanPenolakan"),
    QStringLiteral("cr_LampiranBeritaAcaraKasBank"),
};

bool holdsSubreport(const ReportSection &section)
{
    const QList<DesignObject *> objects = section.ReportObjects().items();
    return std::any_of(objects.cbegin(), objects.cend(), [](const DesignObject *object) { return object->subreport(); });
}

// A text or field of the body that grows with its value (a description, a report of the work
// done, a letter's paragraph set by its window): a long one pushes what follows onto a further
// page.
bool holdsAGrowingText(const ReportSection &section)
{
    if (section.kind() == SectionKind::PageHeader || section.kind() == SectionKind::PageFooter)
        return false;
    const QList<DesignObject *> objects = section.ReportObjects().items();
    return std::any_of(objects.cbegin(), objects.cend(),
                       [](const DesignObject *object) {
                           return (object->kind() == ObjectKind::Field || object->kind() == ObjectKind::Text) &&
                                  object->design().canGrow && !object->isSuppressed();
                       });
}

// A detail band printed over the rows, a subreport's bands stacked in place, an answer
// sheet's series of the answers written, or texts that grow: the body takes as many pages
// as it needs.
bool repeatsItsBody(const ReportDesigner &report)
{
    const QList<ReportSection *> sections = report.Sections().items();
    return std::any_of(sections.cbegin(), sections.cend(), [](const ReportSection *section) {
        return !section->isSuppressed() && (section->kind() == SectionKind::Detail || holdsSubreport(*section) ||
                                            !section->series().empty() || holdsAGrowingText(*section));
    });
}

bool isText(const DesignObject &object, const char *text)
{
    return object.kind() == ObjectKind::Text && object.design().text == QLatin1String(text);
}

bool isSpecial(const DesignObject &object, DesignObject::SpecialField special)
{
    return object.kind() == ObjectKind::Special && object.design().special == special;
}

// The phrase "Halaman N dari M" as one text.
bool isPageOfPages(const DesignObject &object)
{
    return isSpecial(object, DesignObject::SpecialField::PageOfPages)
           && object.design().format == QLatin1String("Halaman {page} dari {count}") && !object.isSuppressed();
}

// A page header or footer of every page that reads "Halaman", the page's number, "dari"
// and the count, as one phrase or in that order along one line.
bool countsItsPages(const ReportDesigner &report)
{
    using Special = DesignObject::SpecialField;
    const std::function<bool(const DesignObject &)> phrase[] = {
        [](const DesignObject &object) { return isText(object, "Halaman"); },
        [](const DesignObject &object) { return isSpecial(object, Special::PageNumber); },
        [](const DesignObject &object) { return isText(object, "dari"); },
        [](const DesignObject &object) { return isSpecial(object, Special::PageCount); },
    };
    const QList<ReportSection *> sections = report.Sections().items();
    for (const ReportSection *section : sections) {
        const bool everyPage = section->kind() == SectionKind::PageFooter ||
                               (section->kind() == SectionKind::PageHeader && !section->design().laterPagesOnly);
        if (!everyPage || section->isSuppressed())
            continue;
        const QList<DesignObject *> objects = section->ReportObjects().items();
        if (std::any_of(objects.cbegin(), objects.cend(), [](const DesignObject *object) { return isPageOfPages(*object); }))
            return true;
        const DesignObject *before = nullptr;
        bool inOrder = true;
        for (const auto &isWord : phrase) {
            const auto word = std::find_if(objects.cbegin(), objects.cend(), [&](const DesignObject *object) {
                return isWord(*object) && !object->isSuppressed();
            });
            const bool follows = word != objects.cend() &&
                                 (!before || ((*word)->design().rect.left() >= before->design().rect.right() - 0.01 &&
                                              qAbs((*word)->design().rect.top() - before->design().rect.top()) < 0.5));
            inOrder = inOrder && follows;
            before = follows ? *word : before;
        }
        if (inOrder)
            return true;
    }
    return false;
}

// The fixed texts of a report header that stand over a column of the detail band (its
// place and width), three or more on one line: a list's column headings, which only the
// first page would print.
QStringList headingsInTheReportHeader(const ReportDesigner &report)
{
    const QList<ReportSection *> sections = report.Sections().items();
    QList<QRectF> columns;
    for (const ReportSection *section : sections) {
        if (section->kind() != SectionKind::Detail || section->isSuppressed())
            continue;
        const QList<DesignObject *> objects = section->ReportObjects().items();
        for (const DesignObject *object : objects)
            if (object->kind() == ObjectKind::Field)
                columns << object->design().rect;
    }
    const auto overAColumn = [&](const DesignObject &text) {
        return std::any_of(columns.cbegin(), columns.cend(), [&](const QRectF &column) {
            return qAbs(column.left() - text.design().rect.left()) < 0.01 &&
                   qAbs(column.width() - text.design().rect.width()) < 0.01;
        });
    };
    QStringList headings;
    for (const ReportSection *section : sections) {
        if (section->kind() != SectionKind::ReportHeader)
            continue;
        QMap<double, QStringList> lines;
        const QList<DesignObject *> objects = section->ReportObjects().items();
        for (const DesignObject *object : objects)
            if (object->kind() == ObjectKind::Text && !object->design().text.isEmpty() && overAColumn(*object))
                lines[object->design().rect.top()] << section->name() + u'/' + object->name();
        for (const QStringList &line : std::as_const(lines))
            if (line.size() >= 3)
                headings << line;
    }
    return headings;
}

// The column a field prints: its source's, or its own name's where it has none.
QString columnOf(const DesignObject &field)
{
    static const QRegularExpression bound(QStringLiteral("^\\{ado\\.(\\w+)\\}$"), QRegularExpression::CaseInsensitiveOption);
    if (field.design().readsOwnColumn)
        return field.name().toLower();
    return bound.match(field.design().source).captured(1).toLower();
}

// What a text that its window sets names by its own name (txtNoCM, txtNoKwitansi), or, in a
// page header, by the name of the text it repeats: "nocm", "nokwitansi".
QString valueOf(const DesignObject &text)
{
    const QString name = text.design().textOf.isEmpty() ? text.name() : text.design().textOf.constFirst();
    return name.startsWith(QLatin1String("txt"), Qt::CaseInsensitive) ? name.mid(3).toLower() : QString();
}

// Whether a section prints a record, registration or document number: a field of a column
// named "no…" (nocm, noregistrasi, nostruk, noorder…), or a text its window sets so named,
// a line's number and "nomor" aside.
bool namesANumber(const ReportSection &section)
{
    static const QRegularExpression number(QStringLiteral("^no(?!urut|mor$)"));
    const QList<DesignObject *> objects = section.ReportObjects().items();
    return std::any_of(objects.cbegin(), objects.cend(), [](const DesignObject *object) {
        if (object->isSuppressed())
            return false;
        if (object->kind() == ObjectKind::Field)
            return number.match(columnOf(*object)).hasMatch();
        return object->kind() == ObjectKind::Text && number.match(valueOf(*object)).hasMatch();
    });
}

// The numbers a page header of later pages prints smaller than the document's own size:
// "section/object (7 pt)". A loose page names whose it is as legibly as the first.
QStringList numbersSmallerOnLaterPages(const ReportDesigner &report)
{
    static const QRegularExpression number(QStringLiteral("^no(?!urut|mor$)"));
    QStringList smaller;
    const double ownSize = report.defaultFont().pointSizeF();
    const QList<ReportSection *> sections = report.Sections().items();
    for (const ReportSection *section : sections) {
        if (section->kind() != SectionKind::PageHeader || !section->design().laterPagesOnly)
            continue;
        const QList<DesignObject *> objects = section->ReportObjects().items();
        for (const DesignObject *object : objects)
            if (object->kind() == ObjectKind::Field && number.match(columnOf(*object)).hasMatch()
                && object->design().font.pointSizeF() < ownSize - 0.01)
                smaller << section->name() + u'/' + object->name()
                               + QStringLiteral(" (%1 pt)").arg(object->design().font.pointSizeF());
    }
    return smaller;
}

// A report header that names whose the document is, while no section printed at the top of
// a later page (a page header, a group header repeated there) names it again.
bool namesWhoseOnTheFirstPageOnly(const ReportDesigner &report)
{
    const QList<ReportSection *> sections = report.Sections().items();
    bool first = false, later = false;
    for (const ReportSection *section : sections) {
        if (section->isSuppressed())
            continue;
        const bool onLaterPages = section->kind() == SectionKind::PageHeader ||
                                  (section->kind() == SectionKind::GroupHeader &&
                                   !section->design().continuedMarkObject.isEmpty());
        if (section->kind() == SectionKind::ReportHeader)
            first = first || namesANumber(*section);
        else if (onLaterPages)
            later = later || namesANumber(*section);
    }
    return first && !later;
}

// What a definition's later pages say of the document: the heading the layout gives them (its
// title and period), or a page header or footer of its own that prints a value of the document
// on them (a field, a text its window sets or a page header repeats: the patient, the number, a
// letter's subject); "" where they print nothing but fixed texts.
QString namingOfLaterPages(const ReportDesigner &report)
{
    if (const auto heading = LaterPagesHeading::of(report))
        return heading->name();
    const QList<ReportSection *> sections = report.Sections().items();
    for (const ReportSection *section : sections) {
        if ((section->kind() != SectionKind::PageHeader && section->kind() != SectionKind::PageFooter)
            || section->isSuppressed())
            continue;
        const QList<DesignObject *> objects = section->ReportObjects().items();
        for (const DesignObject *object : objects)
            if (!object->isSuppressed()
                && (object->kind() == ObjectKind::Field
                    || (object->kind() == ObjectKind::Text
                        && (!object->design().textOf.isEmpty() || object->name().startsWith(QLatin1String("txt"))))))
                return section->name() + u'/' + object->name();
    }
    return QString();
}

// The report header's texts of a period, a date or a month ("txtPeriode", "txtTanggal",
// "txtBulan") that the layout's heading of the later pages leaves out.
QStringList periodsNotOnLaterPages(const ReportDesigner &report)
{
    static const QRegularExpression period(QStringLiteral("^txt(Periode|Tanggal|Bulan|Tahun)\\d*$"),
                                           QRegularExpression::CaseInsensitiveOption);
    const auto heading = LaterPagesHeading::of(report);
    if (!heading)
        return {};
    QStringList repeated;
    for (const auto &object : heading->objects())
        repeated << object->design().textOf;
    QStringList left;
    const QList<ReportSection *> sections = report.Sections().items();
    for (const ReportSection *section : sections) {
        if (section->kind() != SectionKind::ReportHeader)
            continue;
        const QList<DesignObject *> objects = section->ReportObjects().items();
        for (const DesignObject *object : objects)
            if (!object->isSuppressed() && period.match(object->name()).hasMatch()
                && !repeated.contains(object->name(), Qt::CaseInsensitive))
                left << object->name();
    }
    return left;
}

// The definitions a page count is asked of, each read once.
QList<QPair<QString, std::shared_ptr<ReportDesigner>>> repeatingDefinitions()
{
    const QDir reports(QStringLiteral(TOLVANE_SOURCE_DIR "/reports"));
    QList<QPair<QString, std::shared_ptr<ReportDesigner>>> repeating;
    for (const QString &file : reports.entryList({"*.json"}, QDir::Files, QDir::Name)) {
        const QString definition = file.chopped(5);
        std::shared_ptr<ReportDesigner> report = DefinitionReader::readFile(reports.filePath(file));
        const bool repeats = report->pageSetup().pageSize().width() > NarrowestSheet &&
                             repeatsItsBody(*report);
        EXPECT_TRUE(repeats || !OnePageForms.contains(definition))
            << definition.toStdString() << " is listed as a one-page form, but its body does not repeat";
        if (repeats && !OnePageForms.contains(definition))
            repeating.append({definition, std::move(report)});
    }
    return repeating;
}

} // namespace

TEST(ReportDefinitionPageCount, EveryDefinitionWhoseBodyRepeatsPrintsHalamanNDariMOnEveryPage)
{
    const auto definitions = repeatingDefinitions();
    // The lists, bills, proofs and letters of many rows.
    EXPECT_GT(definitions.size(), 100);
    for (const auto &[definition, report] : definitions)
        EXPECT_TRUE(countsItsPages(*report)) << definition.toStdString() << ": no \"Halaman N dari M\" on every page";
}

TEST(ReportDefinitionPageCount, ADocumentThatNamesWhoseItIsOnItsFirstPageNamesItOnEveryLaterPage)
{
    for (const auto &[definition, report] : repeatingDefinitions())
        EXPECT_FALSE(namesWhoseOnTheFirstPageOnly(*report))
            << definition.toStdString() << ": its later pages name no record or document number";
}

TEST(ReportDefinitionPageCount, ALaterPageNamesItsNumbersAtTheDocumentsOwnSize)
{
    for (const auto &[definition, report] : repeatingDefinitions()) {
        const QStringList smaller = numbersSmallerOnLaterPages(*report);
        EXPECT_TRUE(smaller.isEmpty()) << definition.toStdString() << ": " << smaller.join(", ").toStdString();
    }
}

TEST(ReportDefinitionPageCount, AListsColumnHeadingsStandInAPageHeaderSoThatEveryPageRepeatsThem)
{
    for (const auto &[definition, report] : repeatingDefinitions()) {
        const QStringList headings = headingsInTheReportHeader(*report);
        EXPECT_TRUE(headings.isEmpty()) << definition.toStdString() << ": " << headings.join(", ").toStdString();
    }
}

TEST(ReportDefinitionPageCount, EveryLaterPageNamesTheDocumentByItsTitleAndPeriodItsNumberOrThePatient)
{
    for (const auto &[definition, report] : repeatingDefinitions()) {
        SCOPED_TRACE(definition.toStdString());
        EXPECT_FALSE(namingOfLaterPages(*report).isEmpty()) << "its later pages print only fixed texts";
        EXPECT_EQ(periodsNotOnLaterPages(*report).join(", ").toStdString(), "") << "left off its later pages";
    }
}
