/*
 * Keeps a section's objects, answer series and Format handlers, and answers lookups over them.
 * Object marks and the order from the top are made on first use inside const methods and kept in
 * mutable caches for later instances. Objects and series are only ever added, which lets those
 * caches check sizes alone.
 */
#include "printing/engine/ReportSection.h"

#include <algorithm>
#include <numeric>

ReportSection::ReportSection(Design design, QString owner) : design_(std::move(design)), owner_(std::move(owner)) {}

NamedCollection<DesignObject> ReportSection::ReportObjects() const
{
    QList<DesignObject *> items;
    for (const auto &object : objects_)
        items << object.get();
    // The list holds bare pointers and the lookup captures this, so the collection serves only
    // while the section lives.
    return NamedCollection<DesignObject>(items, QStringLiteral("%1: section \"%2\"").arg(owner_, design_.name),
                                         [this](const QString &name) { return seriesObject(name); });
}

const QString &ReportSection::objectMark(const QString &object) const
{
    auto mark = objectMarks_.constFind(object);
    // The result refers into the hash, where a later insert may move it: copy it before asking for
    // another mark.
    if (mark == objectMarks_.cend())
        mark = objectMarks_.insert(object, design_.name + QLatin1Char('/') + object);
    return *mark;
}

const QString &ReportSection::objectMark(size_t object) const
{
    if (ownObjectMarks_.size() < objects_.size())
        ownObjectMarks_.resize(objects_.size());
    QString &mark = ownObjectMarks_[object];
    // Null means not made yet; a finished mark holds at least the slash.
    if (mark.isNull())
        mark = objectMark(objects_[object]->name());
    return mark;
}

const std::vector<size_t> &ReportSection::fromTheTop() const
{
    // Only a changed count sorts again, not a moved rect. With 3 objects and 2 series, places 3
    // and 4 are the series.
    if (fromTheTop_.size() != objects_.size() + series_.size()) {
        const auto topOf = [&](size_t i) {
            return (i < objects_.size() ? objects_[i]->design().rect : series_[i - objects_.size()]->design().rect).top();
        };
        fromTheTop_.resize(objects_.size() + series_.size());
        std::iota(fromTheTop_.begin(), fromTheTop_.end(), size_t(0));
        std::stable_sort(fromTheTop_.begin(), fromTheTop_.end(), [&](size_t a, size_t b) { return topOf(a) < topOf(b); });
    }
    return fromTheTop_;
}

DesignObject *ReportSection::seriesObject(const QString &name) const
{
    for (const auto &series : series_)
        if (DesignObject *object = series->object(name))
            return object;
    return nullptr;
}

bool ReportSection::labelAnswer(const QString &name, const QString &label)
{
    for (const auto &series : series_)
        if (series->setLabel(name, label))
            return true;
    return false;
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
    // Handlers run in the order registered; one must not register another meanwhile, as push_back
    // may reallocate the vector being walked.
    for (const auto &handler : formatHandlers_)
        handler();
}

void ReportSection::addObject(std::unique_ptr<DesignObject> object)
{
    objects_.push_back(std::move(object));
}

void ReportSection::addSeries(std::unique_ptr<AnswerSeries> series)
{
    series_.push_back(std::move(series));
}
