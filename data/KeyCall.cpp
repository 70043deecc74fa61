#include "data/KeyCall.h"

KeyCall::KeyCall(MemberCall member)
    : name_(member.member()), step_([member](const QueryValues &values, const Invoker &invoker) {
          call(member, values, invoker);
      })
{
}

KeyCall::KeyCall(QString name, Step step) : name_(std::move(name)), step_(std::move(step)) {}

void KeyCall::call(const MemberCall &member, const QueryValues &values, const Invoker &invoker)
{
    QVariantList arguments = member.read(values);
    invoker(member, arguments);
}

void KeyCall::invokeMember(const MemberCall &call, QVariantList &arguments)
{
    call.invoke(arguments);
}
