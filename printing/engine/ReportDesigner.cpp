/*
 * Holds the parts of one report and hands out views of them by name. The report owns its sections
 * and subreports, while the collections it returns are built anew at each call from plain
 * pointers, so they must not outlive it. Texts that repeat other objects' are filled in on
 * request, from what those objects show at that moment.
 */
#include "printing/engine/ReportDesigner.h"

#include "printing/engine/StrictNames.h"

// The database takes its name from the member, as the parameter has been moved from by then;
// definitionName_ must stay declared before database_.
ReportDesigner::ReportDesigner(QString definitionName, QString sourceFile, PageSetup page, QFont font)
    : definitionName_(std::move(definitionName)),
      sourceFile_(std::move(sourceFile)),
      page_(page),
      font_(std::move(font)),
      database_(definitionName_)
{
}

ReportDesigner::~ReportDesigner() = default;

QString ReportDesigner::owner() const
{
    return sourceFile_;
}

NamedCollection<ReportSection> ReportDesigner::Sections() const
{
    QList<ReportSection *> items;
    for (const auto &section : sections_)
        items << section.get();
    return NamedCollection<ReportSection>(items, owner());
}

NamedCollection<DesignObject> ReportDesigner::ReportObjects() const
{
    QList<DesignObject *> items;
    for (const auto &section : sections_)
        for (const auto &object : section->objects())
            items << object.get();
    // For names looked up beyond the listed objects: the first section that has a series object of
    // the name gives it, and null means none has.
    return NamedCollection<DesignObject>(items, owner(), [this](const QString &name) -> DesignObject * {
        for (const auto &section : sections_)
            if (DesignObject *object = section->seriesObject(name))
                return object;
        return nullptr;
    });
}

void ReportDesigner::repeatTexts(const ReportSection &section) const
{
    const auto objects = ReportObjects();
    for (const auto &object : section.objects()) {
        const QStringList &names = object->design().textOf;
        if (names.isEmpty())
            continue;
        // Of several texts, a caption ("Tanggal :") whose value is empty goes with it.
        const auto isCaption = [&](const QString &text) { return names.size() > 1 && text.endsWith(u':'); };
        QStringList texts;
        for (const QString &name : names) {
            const DesignObject &named = objects.Item(name);
            const QString text = named.isSuppressed() ? QString() : named.displayText().trimmed();
            // "Tanggal :", an empty value, "Ruang :" and "ICU" come out as "Ruang : ICU": the
            // empty value takes the caption before it away.
            if (text.isEmpty() && !texts.isEmpty() && isCaption(texts.last()))
                texts.removeLast();
            if (!text.isEmpty())
                texts << text;
        }
        // A caption left at the end has no value after it.
        if (!texts.isEmpty() && isCaption(texts.last()))
            texts.removeLast();
        QString joined;
        for (const QString &text : texts)
            joined += (joined.isEmpty() ? QString() : joined.endsWith(u':') ? QStringLiteral(" ") : QStringLiteral(", ")) + text;
        // Set even when nothing is left, so a text from an earlier call does not stay.
        object->SetText(joined);
    }
}

ReportDesigner &ReportDesigner::OpenSubreport(const QString &subreportName) const
{
    DesignObject &object = ReportObjects().Item(subreportName);
    if (!object.subreport()) {
        const QString description = QStringLiteral("%1: object \"%2\" is not a subreport").arg(owner(), object.name());
        StrictNames::lacking(description);
        throw Failure(description, Failure::InvalidArgument);
    }
    return *object.subreport();
}

void ReportDesigner::SelectPrinter(const QString &, const QString &printerName, const QString &)
{
    SelectPrinter(printerName);
}

void ReportDesigner::SelectPrinter(const QString &printerName)
{
    printerName_ = printerName;
}

// The order of adding counts: sections of one kind are visited in it, and groups nest by it.
void ReportDesigner::addSection(std::unique_ptr<ReportSection> section)
{
    sections_.push_back(std::move(section));
}

ReportDesigner &ReportDesigner::addSubreport(std::unique_ptr<ReportDesigner> subreport)
{
    subreports_.push_back(std::move(subreport));
    // The reference stays good as more subreports are added, since the vector moves only the
    // pointers.
    return *subreports_.back();
}
