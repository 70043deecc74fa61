#pragma once

#include "data/KeyCall.h"

#include <QStringList>
#include <QVariantList>

// Stands in for the members a key table calls: each call is written down as
// "window.member(argument|argument|...)", and no member runs.
struct MemberRecorder {
    QStringList calls;

    Invoker invoker()
    {
        return [this](const MemberCall &call, QVariantList &arguments) { calls << describe(call, arguments); };
    }

    // The arguments as texts, a copies count as its number's.
    static QStringList texts(const QVariantList &arguments)
    {
        QStringList list;
        for (const QVariant &argument : arguments)
            list << argument.toString();
        return list;
    }

    static QString describe(const MemberCall &call, const QVariantList &arguments)
    {
        return call.member() + u'(' + texts(arguments).join(u'|') + u')';
    }
};
