#pragma once

#include "data/Koneksi.h"
#include "data/ProgramPaths.h"
#include "printing/engine/RegionalFormat.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/TestDatabase.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A program folder whose Setting.ini points at a test database holding the two dental
// clinic visits of tests/fixtures/odontogram-visits.sql and at a second one holding the
// chart tables, on an Indonesian workstation.
struct ChartVisits {
    ChartVisits()
    {
        ProgramPaths::setAppDir(folder.path());
        ProgramPaths::setDriveRoot(folder.path());
        RegionalFormat::pin(QLocale(QLocale::Indonesian, QLocale::Indonesia));
        database.writeConnectionSettings(folder.path());
        QFile visits(QStringLiteral(TOLVANE_SOURCE_DIR "/tests/fixtures/odontogram-visits.sql"));
        EXPECT_TRUE(visits.open(QIODevice::ReadOnly));
        database.execute(QString::fromUtf8(visits.readAll()));
        charts.writeChartSettings(folder.path());
    }
    ~ChartVisits()
    {
        Koneksi::closeConnection();
        RegionalFormat::unpin();
    }
    ChartVisits(const ChartVisits &) = delete;
    ChartVisits &operator=(const ChartVisits &) = delete;

    TemporaryHome home;
    QTemporaryDir folder;
    TestDatabase database;
    TestDatabase charts;
};
