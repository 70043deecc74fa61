#pragma once

#include "service/DuvaEvent.h"

#include <QHash>
#include <QList>
#include <QString>

// Keeps a flood of refused requests or connections from filling the log: of the refusals
// with one text (the cause and what the client sent that it names) from one client
// address, the first is logged and the rest only counted, until a summary says how many
// there were. A refusal that did not come again since the last summary is forgotten, so
// that the next one is logged whole.
class RepeatedRefusals {
public:
    // True when the refusal is to be logged; false when it was counted instead.
    bool admit(const DuvaEvent &refusal);
    // One line for each refusal counted since the last call, in the refusal's own form
    // with the count after its text; periodText says over how long at most.
    QList<DuvaEvent> takeSummaries(const QString &periodText);
    bool isEmpty() const { return refusals_.isEmpty(); }

private:
    struct Counted {
        DuvaEvent first;
        qint64 since = 0;  // refusals counted since the last summary
    };

    QHash<QString, Counted> refusals_;
};
