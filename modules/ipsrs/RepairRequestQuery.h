#pragma once

#include <QString>

// The queries of the repair request form, each with one "?" for its key.
namespace RepairRequestQuery {

// The active work request of a norec with its room (a request without its room row gives
// no row), people in charge, job status, kinds of damage and equipment and product; its
// dates as "DD-MM-YYYY" and times as "HH24:MI:SS" texts.
QString request();

// The employee of an id with the title of their structural position.
QString signatory();

} // namespace RepairRequestQuery
