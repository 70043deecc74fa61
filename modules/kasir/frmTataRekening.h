#pragma once

#include "data/RequestQuery.h"

#include <QByteArray>
#include <QString>

// The billing-review endpoint: it knows one key, "cetak", which has no document and
// answers nothing; every other key answers "Error". It does no database work, so it
// leaves the shared connection as it finds it, and its first failure ends the request.
class frmTataRekening {
public:
    static QByteArray TataRekening(const RequestQuery &QueryText);
};
