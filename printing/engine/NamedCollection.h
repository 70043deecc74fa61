#pragma once

#include "printing/engine/StrictNames.h"
#include "text/Failure.h"

#include <QList>
#include <QString>

// The sections or objects of a report, reached by name as report windows name them.
// Names are matched without regard to case; a name the report lacks is an error that
// says which report file and which name.
template <typename T>
class NamedCollection {
public:
    NamedCollection(QList<T *> items, QString owner) : items_(std::move(items)), owner_(std::move(owner)) {}

    T &Item(const QString &name) const
    {
        for (auto *item : items_)
            if (item->name().compare(name, Qt::CaseInsensitive) == 0)
                return *item;
        const QString description = QStringLiteral("%1: no %2 named \"%3\"").arg(owner_, T::collectionNoun(), name);
        StrictNames::lacking(description);
        throw Failure(description, Failure::InvalidArgument);
    }

private:
    QList<T *> items_;
    QString owner_;
};
