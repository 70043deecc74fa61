/*
 * Keeps the fixed table of intake slots and looks slots up in it by name, both for callers and for
 * the checklist line.
 */
#include "modules/labels/IntakeSlot.h"

#include <array>

namespace {

const std::array<IntakeSlot, 4> &intakeSlots()
{
    // Built once, on the first call, and shared by later lookups, which hand out copies.
    static const std::array<IntakeSlot, 4> all{{
        {QStringLiteral("ispagi"), QStringLiteral("Pagi"), QStringLiteral("Pagi : 06:00 - 07:00")},
        {QStringLiteral("issiang"), QStringLiteral("Siang"), QStringLiteral("Siang : 12:00 - 13:00")},
        {QStringLiteral("issore"), QStringLiteral("Sore"), QStringLiteral("Sore : 18:00 - 19:00")},
        {QStringLiteral("ismalam"), QStringLiteral("Malam"), QStringLiteral("Malam : 23:00 - 00:00")},
    }};
    return all;
}

} // namespace

std::optional<IntakeSlot> IntakeSlot::named(const QString &name)
{
    for (const IntakeSlot &slot : intakeSlots())
        if (slot.name == name)
            return slot;
    return std::nullopt;
}

QString IntakeSlot::checklistLine(const std::optional<QString> &firstRowSlot)
{
    // No row and an empty name are different cases: the first gives three blanks, the second falls
    // through to the single blank at the end.
    if (!firstRowSlot)
        return QStringLiteral("   ");
    const QString name = firstRowSlot->trimmed();
    // The afternoon line of the checklist recap has always been printed without its colon.
    if (name == QLatin1String("Sore"))
        return QStringLiteral("Sore 18:00 - 19:00");
    // "Sore" must be caught before this lookup, whose table entry has the colon; " Pagi " arrives
    // trimmed and gives "Pagi : 06:00 - 07:00".
    if (const auto slot = named(name))
        return slot->window;
    return QStringLiteral(" ");
}
