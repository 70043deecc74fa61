#pragma once

#include <QString>

// The incident reports the patient-safety censuses count: each internal incident report
// with its registration, patient, incident type and that type's class, one row per
// investigation worksheet of the report (a report without one is left out), and the
// registration's last room where it has one. Aliases: li (the report), lk (the worksheet),
// pd, ps, ik (the type), jk (the class), ru.
QString IncidentSetFrom();

// The room condition of every census, with the room id as its one value: the room the
// incident report is about, not the room the patient was last registered to.
QString IncidentRoomCondition();
