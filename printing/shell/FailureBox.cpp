#include "printing/shell/FailureBox.h"

#include "text/Failure.h"
#include "text/FailureLine.h"
#include "text/Operator.h"

#include <QCoreApplication>

void FailureBox::show(const QString &document, const std::exception &failure)
{
    const auto *known = dynamic_cast<const Failure *>(&failure);
    const QString description = known ? known->description() : QString::fromLocal8Bit(failure.what());
    FailureLine::write(document + QStringLiteral(": ") + description);
    Operator::current().message({QString::number(known ? known->number() : 0) + u' ' + description,
                                 QCoreApplication::applicationName(), Operator::Icon::None, Operator::Buttons::Ok});
}
