/*
 * Turns request values into a member's argument list, then runs the member on that same list.
 */
#include "data/MemberCall.h"

#include "text/Val.h"

MemberCall::MemberCall(QString member, QList<Argument> arguments, Invoke invoke)
    : member_(std::move(member)), arguments_(std::move(arguments)), invoke_(std::move(invoke))
{
}

QVariantList MemberCall::read(const QueryValues &values) const
{
    QVariantList list;
    for (const Argument &argument : arguments_) {
        const QString value = values.at(argument.position);
        // A copies text such as "2" becomes a number here; other values stay text.
        if (argument.copies)
            list << QVariant::fromValue(WholeNumber16(Val(value)));
        else
            list << value;
    }
    return list;
}

void MemberCall::invoke(QVariantList &arguments) const
{
    invoke_(arguments);
}
