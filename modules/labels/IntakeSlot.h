#pragma once

#include <QString>
#include <optional>

// One of the four times of day a medicine is taken, as the recap labels name it.
struct IntakeSlot {
    QString flag;   // the line's flag column: ispagi, issiang, issore, ismalam
    QString name;   // "Pagi", "Siang", "Sore", "Malam"
    QString window; // the slot with its hours: "Pagi : 06:00 - 07:00"

    // The slot of that exact name (case counts); none for any other text.
    static std::optional<IntakeSlot> named(const QString &name);
    // The slot line of a checklist recap from its first row's slot name (compared without
    // its surrounding blanks); no row at all gives three blanks, an unknown name one.
    static QString checklistLine(const std::optional<QString> &firstRowSlot);
};
