#pragma once

#include "data/MemberCall.h"
#include "data/QueryValues.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <concepts>
#include <functional>
#include <vector>

// Runs a member call on the arguments read for it; the program's invoker calls the
// member, a test's records the call instead.
using Invoker = std::function<void(const MemberCall &call, QVariantList &arguments)>;

// One statement of a key: a member called with the request's values, or a step of the
// key's own (choosing among members, calling one twice) that makes its member calls
// through the invoker it is handed.
class KeyCall {
public:
    using Step = std::function<void(const QueryValues &values, const Invoker &invoker)>;

    KeyCall(MemberCall call);
    KeyCall(QString name, Step step);
    // A step that calls one of the members it chooses among.
    KeyCall(const std::vector<MemberCall> &choices, Step step);
    // A step that calls no member.
    template <typename F>
        requires std::invocable<F, const QueryValues &>
    KeyCall(F step) : step_([step](const QueryValues &values, const Invoker &) { step(values); })
    {
    }

    // The member's name, for standard error; empty for a step that calls no single member.
    const QString &name() const { return name_; }
    // The members the statement may call ("Window.Member"), as the index of documents names them.
    const QStringList &members() const { return members_; }
    void run(const QueryValues &values, const Invoker &invoker) const { step_(values, invoker); }

    // Calls a member: reads its arguments, then hands them to the invoker.
    static void call(const MemberCall &member, const QueryValues &values, const Invoker &invoker);
    // The program's invoker: the member itself.
    static void invokeMember(const MemberCall &call, QVariantList &arguments);

private:
    QString name_;
    QStringList members_;
    Step step_;
};
