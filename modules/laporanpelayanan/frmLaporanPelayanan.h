#pragma once

#include <QByteArray>
#include <QString>

// The service-report endpoint: the hospital's service, examination and revenue reports
// by unit, class and doctor. It holds nothing between requests.
class frmLaporanPelayanan {
public:
    static QByteArray laporanPelayanan(const QString &QueryText);
};
