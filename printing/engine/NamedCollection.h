#pragma once

#include "printing/engine/StrictNames.h"
#include "text/Failure.h"

#include <QList>
#include <QString>

#include <functional>

// The sections or objects of a report, reached by name as report windows name them.
// Names are matched without regard to case; a name the report lacks is an error that
// says which report file and which name. Items that exist only once asked for (the
// objects of an answer series) come from the maker, after the listed items.
template <typename T>
class NamedCollection {
public:
    using Maker = std::function<T *(const QString &name)>;

    NamedCollection(QList<T *> items, QString owner, Maker maker = {})
        : items_(std::move(items)), owner_(std::move(owner)), maker_(std::move(maker))
    {
    }

    // The item of that name, null where there is none: for callers that go on without it.
    T *find(const QString &name) const
    {
        for (auto *item : items_)
            if (item->name().compare(name, Qt::CaseInsensitive) == 0)
                return item;
        return maker_ ? maker_(name) : nullptr;
    }

    T &Item(const QString &name) const
    {
        if (T *item = find(name))
            return *item;
        const QString description = QStringLiteral("%1: no %2 named \"%3\"").arg(owner_, T::collectionNoun(), name);
        StrictNames::lacking(description);
        throw Failure(description, Failure::InvalidArgument);
    }

    // The items the definition holds, in its order.
    const QList<T *> &items() const { return items_; }

private:
    QList<T *> items_;
    QString owner_;
    Maker maker_;
};
