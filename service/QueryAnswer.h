#pragma once

#include "data/RequestQuery.h"

#include <QByteArray>

// The answer of the query endpoint, by which the web application checks that printing
// is possible: {"Status":"Sukses Dicetak"} for exactly "cetak", {"Status":"Error"} for
// any other text, and no body for an empty query.
QByteArray QueryAnswer(const RequestQuery &query);
