/*
 * Holds the SQL pieces that define which incidents are counted, with aliases that the conditions
 * of the calling queries refer to, so renaming one here breaks those queries.
 */
#include "modules/pmkp/IncidentSet.h"

QString IncidentSetFrom()
{
    // Starts with a blank so that it can follow a select list directly.
    return QStringLiteral(" FROM laporaninsideninternal_t li"
                          " INNER JOIN pasiendaftar_t pd ON pd.norec = li.noregistrasifk"
                          " INNER JOIN lembarkerjainvestigasi_t lk ON lk.laporaninsidenfk = li.norec"
                          " INNER JOIN insidenkeselamatan_m ik ON ik.id = li.insidenkeselamatanfk"
                          " INNER JOIN jeniskeselamatan_m jk ON jk.id = ik.jeniskesalamatanfk"
                          " INNER JOIN pasien_m ps ON ps.id = pd.nocmfk"
                          " LEFT JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk");
}

QString IncidentRoomCondition()
{
    return QStringLiteral("li.ruanganfk = ?");
}
