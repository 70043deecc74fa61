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
        return [this](const MemberCall &call, QVariantList &arguments) {
            QStringList texts;
            for (const QVariant &argument : arguments)
                texts << argument.toString();
            calls << call.member() + u'(' + texts.join(u'|') + u')';
        };
    }
};
