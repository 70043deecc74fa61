/*
 * Fills a test database with three employees and checks the name and NIP line that
 * SignatoryLookup::find gives for an id. The connection settings must be in the program folder
 * before Koneksi opens, because the lookup is handed no connection of its own.
 */
#include "modules/logistik/SignatoryLookup.h"

#include "data/Koneksi.h"
#include "data/ProgramPaths.h"
#include "tests/support/TestDatabase.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(SignatoryLookup, GivesTheEmployeesNameAndNipLineOrDashes)
{
    QTemporaryDir programFolder;
    TestDatabase database;
    ProgramPaths::setAppDir(programFolder.path());
    database.writeConnectionSettings(programFolder.path());
    database.execute("INSERT INTO jabatan_m (id, namajabatan) VALUES (5, 'Kepala Gudang');"
                     "INSERT INTO pegawai_m (id, namalengkap, nippns, objectjabatanstrukturalfk) VALUES"
                     " (1, 'Ani Susanti', '198001012005012001', 5), (2, 'Budi', NULL, NULL),"
                     " (3, NULL, '197002022000031002', 5)");
    // A missing number and a missing employee differ: employee 2 has a NULL nippns and gets "NIP.
    // " with nothing after it, while the unknown id 9 and the empty id get "NIP. -".
    const struct {
        const char *employeeId;
        const char *name;
        const char *nip;
    } cases[] = {
        {"1", "Ani Susanti", "NIP. 198001012005012001"},
        {"2", "Budi", "NIP. "},
        {"3", "-", "NIP. 197002022000031002"},
        {"9", "-", "NIP. -"},
        {"", "-", "NIP. -"},
    };
    Koneksi::OpenConnection();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.employeeId);
        const Signatory signatory = SignatoryLookup::find(QString::fromLatin1(c.employeeId));
        EXPECT_EQ(signatory.name.toStdString(), c.name);
        EXPECT_EQ(signatory.nip.toStdString(), c.nip);
    }
    Koneksi::closeConnection();
}
