#include "printing/engine/ReportSection.h"

ReportSection::ReportSection(Design design, QString owner) : design_(std::move(design)), owner_(std::move(owner)) {}

NamedCollection<DesignObject> ReportSection::ReportObjects() const
{
    QList<DesignObject *> items;
    for (const auto &object : objects_)
        items << object.get();
    return NamedCollection<DesignObject>(items, QStringLiteral("%1: section \"%2\"").arg(owner_, design_.name));
}

void ReportSection::Suppress(bool suppressed)
{
    design_.suppressed = suppressed;
}

void ReportSection::onFormat(FormatHandler handler)
{
    formatHandlers_.push_back(std::move(handler));
}

void ReportSection::raiseFormat()
{
    for (const auto &handler : formatHandlers_)
        handler();
}

void ReportSection::addObject(std::unique_ptr<DesignObject> object)
{
    objects_.push_back(std::move(object));
}
