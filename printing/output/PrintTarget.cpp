/*
 * Builds the wording that failures and warnings about one print job share.
 */
#include "printing/output/PrintTarget.h"

QString PrintTarget::line(const QString &cause) const
{
    const QString job = document + QStringLiteral(": ") + cause;
    // The two-argument arg() fills both places in one pass, so a "%1" inside a document name stays
    // as it is.
    return printerKey.isEmpty() ? job : QStringLiteral("printer key %1: %2").arg(printerKey, job);
}

QString PrintTarget::aboutPrinter(const QString &what) const
{
    return QStringLiteral("the printer \"%1\" %2").arg(printerName, what);
}
