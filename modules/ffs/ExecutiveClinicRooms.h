#pragma once

#include <QString>
#include <QStringList>

#include <array>

// The rooms (ruangan_m.id) of the executive clinic Ravazevi, part of the outpatient
// department: its own fee-for-service reports cover them, the outpatient ones leave them
// out.
inline constexpr std::array<int, 26> ExecutiveClinicRooms = {491, 528, 534, 527, 532, 526, 529, 531, 530,
                                                             533, 510, 511, 512, 514, 517, 518, 524, 513,
                                                             516, 515, 519, 520, 521, 522, 523, 525};

// The rooms as the list of an SQL IN: "(491, 528, …)".
inline QString ExecutiveClinicRoomList()
{
    QStringList ids;
    for (const int room : ExecutiveClinicRooms)
        ids << QString::number(room);
    return QStringLiteral("(") + ids.join(QStringLiteral(", ")) + QStringLiteral(")");
}
