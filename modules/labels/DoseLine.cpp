/*
 * Builds the printed dose line from text alone, without checking that the pieces around the "x"
 * are numbers.
 */
#include "modules/labels/DoseLine.h"

#include <QStringList>

QString DoseLine::of(const QVariant &aturanpakai, const QVariant &satuanstandar)
{
    if (aturanpakai.isNull())
        return {};
    // Lower-casing first lets "3X1" split like "3x1".
    const QStringList pieces = aturanpakai.toString().toLower().split(u'x');
    if (pieces.size() < 2)
        return {};
    const QString unit = satuanstandar.isNull() ? QString() : satuanstandar.toString();
    return pieces.at(0) + QStringLiteral(" x Sehari ") + pieces.at(1) + u' ' + unit;
}
