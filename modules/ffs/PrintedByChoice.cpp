/*
 * Splits a printed-by value into a name and a signer choice; the choice stays text until number()
 * is called.
 */
#include "modules/ffs/PrintedByChoice.h"

#include "text/Failure.h"
#include "text/NumberText.h"

#include <QStringList>

PrintedByChoice PrintedByChoice::of(const QString &printedBy)
{
    const QStringList parts = printedBy.split(u'~');
    // "A~2~x" gives "A" and "2", and "A~" passes with an empty choice, while "A" alone has one
    // part and fails.
    if (parts.size() < 2)
        throw Failure(QStringLiteral("no signer choice after the printed-by name \"%1\"").arg(printedBy));
    return {parts[0], parts[1]};
}

double PrintedByChoice::number() const
{
    const std::optional<double> value = NumberOfText(choice);
    if (!value)
        throw Failure(QStringLiteral("the signer choice \"%1\" is no number").arg(choice));
    return *value;
}
