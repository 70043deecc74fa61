/*
 * Wraps a statement as a step that reads its arguments and passes them to an invoker, so the
 * caller decides what a call does.
 */
#include "data/KeyCall.h"

KeyCall::KeyCall(MemberCall member)
    : name_(member.member()), members_{member.member()}, step_([member](const QueryValues &values, const Invoker &invoker) {
          call(member, values, invoker);
      })
{
}

KeyCall::KeyCall(QString name, Step step) : name_(name), step_(std::move(step))
{
    if (!name_.isEmpty())
        members_ << name_;
}

// The name stays empty, because the member is chosen only when the step runs; a member listed
// twice is kept once.
KeyCall::KeyCall(const std::vector<MemberCall> &choices, Step step) : step_(std::move(step))
{
    for (const MemberCall &choice : choices)
        if (!members_.contains(choice.member()))
            members_ << choice.member();
}

void KeyCall::call(const MemberCall &member, const QueryValues &values, const Invoker &invoker)
{
    QVariantList arguments = member.read(values);
    invoker(member, arguments);
}

void KeyCall::invokeMember(const MemberCall &call, QVariantList &arguments)
{
    call.invoke(arguments);
}
