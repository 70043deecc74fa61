/*
 * Writes a Setting.ini into a fresh program folder for each case and compares the banner, origin
 * and host names that fromSettings() reads from it. The folder must be set before the reading,
 * since fromSettings() takes no path.
 */
#include "data/ProgramPaths.h"
#include "service/ServerIdentity.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ServerIdentity, ReadsBannerOriginAndHostNamesUpToTheTildeWithDefaultsForWhatIsMissing)
{
    const struct {
        const char *ini;
        const char *banner;
        const char *origin;
        const char *hostNames;  // joined by "|"
    } cases[] = {
        {nullptr, "Tolvane", "http://localhost", ""},
        {"[Koneksi]\r\na=host~\r\n", "Tolvane", "http://localhost", ""},
        {"[Server]\r\nOrigin=https://rs.example~\r\nBanner=RS Wenhaven~\r\n", "RS Wenhaven", "https://rs.example", ""},
        {"[ server ]\norigin = http://10.0.0.2:8000~old\n", "Tolvane", "http://10.0.0.2:8000", ""},
        {"[Server]\r\nOrigin=~\r\n[Other]\r\nBanner=x~\r\n", "Tolvane", "http://localhost", ""},
        {"[Server]\r\nHostNames= ws-07 , ,10.0.0.7,~\r\n", "Tolvane", "http://localhost", "ws-07|10.0.0.7"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.ini ? row.ini : "no file");
        QTemporaryDir dir;
        ProgramPaths::setAppDir(dir.path());
        const QString path = dir.filePath(QStringLiteral("Setting.ini"));
        if (row.ini) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(row.ini);
        }
        const ServerIdentity identity = ServerIdentity::fromSettings();
        EXPECT_EQ(identity.Banner.toStdString(), row.banner);
        EXPECT_EQ(identity.Origin.toStdString(), row.origin);
        EXPECT_EQ(identity.HostNames.join(u'|').toStdString(), row.hostNames);
    }
}
