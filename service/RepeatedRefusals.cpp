#include "service/RepeatedRefusals.h"

bool RepeatedRefusals::admit(const DuvaEvent &refusal)
{
    const QString key = refusal.IP + u'\n' + refusal.Text;
    const auto counted = refusals_.find(key);
    if (counted == refusals_.end()) {
        refusals_.insert(key, Counted{refusal, 0});
        return true;
    }
    ++counted->since;
    return false;
}

QList<DuvaEvent> RepeatedRefusals::takeSummaries(const QString &periodText)
{
    QList<DuvaEvent> summaries;
    for (auto counted = refusals_.begin(); counted != refusals_.end();) {
        if (counted->since == 0) {
            counted = refusals_.erase(counted);
            continue;
        }
        DuvaEvent summary;
        summary.EventType = counted->first.EventType;
        summary.EventSubtype = counted->first.EventSubtype;
        summary.Method = counted->first.Method;
        summary.IP = counted->first.IP;
        summary.Text =
            QStringLiteral("%1 (%2 more within %3)").arg(counted->first.Text).arg(counted->since).arg(periodText);
        summaries.append(summary);
        counted->since = 0;
        ++counted;
    }
    return summaries;
}
