#include "modules/pharmacyreports/PharmacyReportWindow.h"

#include "data/Koneksi.h"
#include "data/ProgramPaths.h"
#include "tests/support/TestDatabase.h"
#include "text/Failure.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(PharmacyReportWindow, HeadsTheRoomByItsNameOrAllDepots)
{
    QTemporaryDir programFolder;
    TestDatabase database;
    ProgramPaths::setAppDir(programFolder.path());
    database.writeConnectionSettings(programFolder.path());
    database.execute("INSERT INTO ruangan_m (id, namaruangan) VALUES (41, 'Depo Rawat Jalan'), (42, NULL), (43, '')");
    const struct {
        const char *idRuangan;
        const char *heading;
    } cases[] = {
        {"41", "Ruangan : Depo Rawat Jalan"},
        {"", "Ruangan : SEMUA DEPO"},
        {"42", "Ruangan : SEMUA DEPO"},
        {"43", "Ruangan : SEMUA DEPO"},
        {"99", "Ruangan : SEMUA DEPO"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.idRuangan);
        // The lookup opens the shared connection when it is closed.
        Koneksi::closeConnection();
        EXPECT_EQ(PharmacyReportWindow::roomHeading(QString::fromLatin1(c.idRuangan)).toStdString(), c.heading);
    }
    // An id that is no number is a failed query, not a wider heading.
    EXPECT_THROW(PharmacyReportWindow::roomHeading(QStringLiteral("41 OR 1=1")), Failure);
    Koneksi::closeConnection();
}
