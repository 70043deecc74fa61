/*
 * Hands complete argument lists, program name first, to ProgramOptions::parse and checks the
 * fields of the result. Bad input is reported as text in error, which stays empty on success, so a
 * caller has to look at error before using the other fields.
 */
#include "app/ProgramOptions.h"

#include <gtest/gtest.h>

TEST(ProgramOptions, ReadsTheCommandLine)
{
    const ProgramOptions defaults = ProgramOptions::parse({QStringLiteral("tolvane")});
    EXPECT_TRUE(defaults.error.isEmpty());
    EXPECT_FALSE(defaults.headless);
    EXPECT_EQ(defaults.port, 1237);
    EXPECT_TRUE(defaults.driveRoot.isEmpty() && defaults.appDir.isEmpty());

    // A value may follow its option as the next argument or be attached with an equals sign; both
    // forms are mixed here.
    const ProgramOptions all = ProgramOptions::parse(
        {QStringLiteral("tolvane"), QStringLiteral("--headless"), QStringLiteral("--port"), QStringLiteral("8080"),
         QStringLiteral("--drive-root"), QStringLiteral("/d"), QStringLiteral("--app-dir=/d/app")});
    EXPECT_TRUE(all.error.isEmpty());
    EXPECT_TRUE(all.headless);
    EXPECT_EQ(all.port, 8080);
    EXPECT_EQ(all.driveRoot.toStdString(), "/d");
    EXPECT_EQ(all.appDir.toStdString(), "/d/app");
    EXPECT_TRUE(ProgramOptions::parse({QStringLiteral("tolvane"), QStringLiteral("--help")}).showHelp);
}

TEST(ProgramOptions, RejectsWhatItDoesNotKnow)
{
    // 70000 is a number but lies above 65535, the highest port, and the third list ends before the
    // port's value.
    const QStringList wrong[] = {
        {QStringLiteral("tolvane"), QStringLiteral("--port"), QStringLiteral("abc")},
        {QStringLiteral("tolvane"), QStringLiteral("--port"), QStringLiteral("70000")},
        {QStringLiteral("tolvane"), QStringLiteral("--port")},
        {QStringLiteral("tolvane"), QStringLiteral("--colour")},
        {QStringLiteral("tolvane"), QStringLiteral("extra")},
    };
    for (const QStringList &arguments : wrong) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        EXPECT_FALSE(ProgramOptions::parse(arguments).error.isEmpty());
    }
}
