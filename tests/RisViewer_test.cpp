/*
 * Checks the command that opens an image viewer and the settings it is built from. One test passes
 * values with quotes, spaces and separators and reads the resulting address back as a query, to
 * see that they stay within their parameter. The other writes an ini file into a temporary program
 * folder and reads the settings twice, because the first read changes how the password is stored.
 */
#include "data/ProgramPaths.h"
#include "data/ProtectedPassword.h"
#include "data/Settings.h"
#include "modules/pendaftaran/RisViewer.h"
#include "tests/support/TemporaryHome.h"

#include <QTemporaryDir>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

// Fixed settings whose values return unchanged at the front of the expected address, so the cases
// vary in PID and VTYPE alone.
RisViewer::Settings viewer()
{
    return {QStringLiteral("/usr/bin/firefox"), QStringLiteral("radiant://"), QStringLiteral("http://pacs.rs/web"),
            QStringLiteral("dokter"), QStringLiteral("rahasia"), QStringLiteral("L1")};
}

// The PID and VTYPE parameters as a reader of the address finds them.
QUrlQuery parametersOf(const QString &address)
{
    // Takes what follows the first "URL=" and splits it at "&". The viewer's web address has no
    // "=" of its own and so becomes an item without a value.
    return QUrlQuery(address.section(QStringLiteral("URL="), 1));
}

// Unescaped, the PID "1&VTYPE=XR&LPW=x" would add two parameters and a second password. Text that
// already looks escaped is escaped again: "a%20b" has to come back as those five characters, not
// with a space.
TEST(RisViewer, HostileValuesStayInsideTheirOwnParameterAndArgument)
{
    const struct {
        QString PID;
        QString VTYPE;
        QString encodedPID;
    } cases[] = {
        {"123456", "CT", "123456"},
        {"12 34", "CT", "12%2034"},
        {"1\" --new-window \"x", "CT", "1%22%20--new-window%20%22x"},
        {"1&VTYPE=XR&LPW=x", "CT", "1%26VTYPE%3DXR%26LPW%3Dx"},
        {"100%", "a%20b", "100%25"},
        {"Dé", "a+b", "D%C3%A9"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.PID.toStdString());
        const RisViewer::Launch launch = RisViewer::launch(viewer(), c.PID, c.VTYPE);
        EXPECT_EQ(launch.program, QStringLiteral("/usr/bin/firefox"));
        // A quote or space in a value must not start a further argument of the program.
        ASSERT_EQ(launch.arguments.size(), 1);
        const QString address = launch.arguments.at(0);
        EXPECT_TRUE(address.startsWith(QStringLiteral(
            "radiant://URL=http://pacs.rs/web&LID=dokter&LPW=rahasia&LICD=L1&PID=") + c.encodedPID + "&VTYPE="));
        const QUrlQuery parameters = parametersOf(address);
        EXPECT_EQ(parameters.queryItemValue(QStringLiteral("PID"), QUrl::FullyDecoded), c.PID);
        EXPECT_EQ(parameters.queryItemValue(QStringLiteral("VTYPE"), QUrl::FullyDecoded), c.VTYPE);
        EXPECT_EQ(parameters.allQueryItemValues(QStringLiteral("LPW")), QStringList{QStringLiteral("rahasia")});
        // The six items are the web address, LID, LPW, LICD, PID and VTYPE; a seventh would mean
        // that a value had broken out of its parameter.
        EXPECT_EQ(parameters.queryItems().size(), 6);
    }
}

TEST(RisViewer, SettingsComeFromTheProgramFolderWithThePasswordProtected)
{
    TemporaryHome home;
    QTemporaryDir program;
    // Points the program folder at an empty temporary one, so the first read finds no settings
    // file and the later writes stay inside it.
    ProgramPaths::setAppDir(program.path());
    EXPECT_EQ(RisViewer::readSettings().browser, QString()) << "missing keys read as empty";

    WriteAppSetting(QStringLiteral("Setting.ini"), QStringLiteral("RIS"), QStringLiteral("Browser"), QStringLiteral("/opt/viewer"));
    WriteAppSetting(QStringLiteral("Setting.ini"), QStringLiteral("RIS"), QStringLiteral("Login"), QStringLiteral("dokter"));
    // An administrator types it in clear; the first read keeps it protected from then on.
    WriteAppSetting(QStringLiteral("Setting.ini"), QStringLiteral("RIS"), QStringLiteral("Password"), QStringLiteral("rahasia"));

    // The first round reads the password as typed, the second reads what the first round stored,
    // so both the protecting and the way back are covered.
    for (int read = 1; read <= 2; ++read) {
        SCOPED_TRACE(read);
        const RisViewer::Settings settings = RisViewer::readSettings();
        EXPECT_EQ(settings.browser, QStringLiteral("/opt/viewer"));
        EXPECT_EQ(settings.login, QStringLiteral("dokter"));
        EXPECT_EQ(settings.password, QStringLiteral("rahasia"));
        // Looks at the raw entry in the file, past readSettings, to see that the clear text has
        // been replaced there as well.
        const QString stored = ReadAppSetting(QStringLiteral("Setting.ini"), QStringLiteral("RIS"), QStringLiteral("Password"));
        EXPECT_TRUE(ProtectedPassword::isProtected(stored));
        EXPECT_FALSE(stored.contains(QStringLiteral("rahasia")));
    }
}

} // namespace
