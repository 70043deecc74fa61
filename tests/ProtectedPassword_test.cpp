/*
 * Stores passwords in protected form and reads them back with a key file kept in the user's
 * configuration folder. protect creates the key when there is none and reuses it afterwards, while
 * unprotect needs that same key. Each test owns a TemporaryHome, so no key carries over from one
 * test to the next.
 */
#include "data/ProtectedPassword.h"
#include "text/Failure.h"
#include "tests/support/TemporaryHome.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

QString keyFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).filePath("password.key");
}

TEST(ProtectedPassword, RoundTripsWithoutShowingThePassword)
{
    TemporaryHome home;
    for (const QString password : {"rahasia", "", "with ~ tilde and = sign", "kata sandi \u00e9"}) {
        SCOPED_TRACE(password.toStdString());
        const QString stored = ProtectedPassword::protect(password);
        EXPECT_TRUE(ProtectedPassword::isProtected(stored));
        EXPECT_FALSE(stored.contains('~'));
        // Every string contains the empty one, so this check would fail for the empty password.
        if (!password.isEmpty())
            EXPECT_FALSE(stored.contains(password));
        EXPECT_EQ(ProtectedPassword::unprotect(stored), password);
    }
}

TEST(ProtectedPassword, EachProtectionDiffers)
{
    TemporaryHome home;
    // Equal passwords give different stored texts, so stored values cannot be compared to find out
    // whether passwords match.
    EXPECT_NE(ProtectedPassword::protect("rahasia"), ProtectedPassword::protect("rahasia"));
}

TEST(ProtectedPassword, KeyIsCreatedOnceForTheUserOnly)
{
    TemporaryHome home;
    ASSERT_FALSE(QFile::exists(keyFile()));
    const QString stored = ProtectedPassword::protect("rahasia");
    ASSERT_TRUE(keyFile().startsWith(home.path()));
    const auto permissions = std::filesystem::status(keyFile().toStdString()).permissions();
    EXPECT_EQ(permissions, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // If this second call replaced the key, the value stored before it could no longer be read.
    ProtectedPassword::protect("another");
    EXPECT_EQ(ProtectedPassword::unprotect(stored), "rahasia");
}

TEST(ProtectedPassword, APlainValueFromAnOlderFileIsThePassword)
{
    TemporaryHome home;
    EXPECT_FALSE(ProtectedPassword::isProtected("rahasia"));
    EXPECT_EQ(ProtectedPassword::unprotect("rahasia"), "rahasia");
    EXPECT_FALSE(QFile::exists(keyFile()));
}

TEST(ProtectedPassword, AnotherUsersValueOrADamagedOneFails)
{
    QString stored;
    {
        // The inner scope removes this home and its key before the next home is made; only the
        // stored text outlives it.
        TemporaryHome otherUser;
        stored = ProtectedPassword::protect("rahasia");
    }
    TemporaryHome home;
    EXPECT_THROW(ProtectedPassword::unprotect(stored), Failure);   // no key at all
    ProtectedPassword::protect("mine");
    EXPECT_THROW(ProtectedPassword::unprotect(stored), Failure);   // a key, but not the one
    EXPECT_THROW(ProtectedPassword::unprotect(stored.left(12)), Failure);
}

} // namespace
