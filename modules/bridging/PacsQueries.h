#pragma once

#include <QString>

// The queries of the archive's messages, each bound to one key.
namespace PacsQueries {

// The two drop folders: rows 1223 (orders) and 1224 (results) of settingdatafixed_m.
QString dropFolders();
// The lines of an order header (its norec), earliest service time first, one row per
// matching service line.
QString order();
// The radiology results of a service line (its norec).
QString results();

} // namespace PacsQueries
