#pragma once

#include <QString>

// A registration counts once in a recap by doctor and room: on the rows of one of its visits,
// that of the registration's own doctor, else the first by doctor and room, so that the rooms'
// and doctors' counts add up to the total. The rows must carry the visit's and the
// registration's keys and the registration's doctor (visitColumns()) beside the visit's doctor
// and room (objectpegawaifk, namalengkap, objectruanganfk, namaruangan).
namespace RegistrationCount {

// The select-list columns the rows need, for a query over antrianpasiendiperiksa_t apd and
// pasiendaftar_t pd.
QString visitColumns();
// column of the rows named rows where the row is of its registration's counting visit, else NULL.
QString onCountingVisit(const QString &rows, const QString &column);

} // namespace RegistrationCount
