/*
 * Tests the window that edits the "Koneksi" section of Setting.ini. Keys a to e belong to the
 * boxes Text1 to Text5, and d, the password, is stored protected but shown in clear text to the
 * code. Each test works in its own temporary program folder: it writes keys, builds the window,
 * which reads them, and checks the boxes or, after a click on Command1, the file. A
 * ScriptedOperator collects messages and opened windows in place of a person at the screen.
 */
#include "data/ProgramPaths.h"
#include "data/ProtectedPassword.h"
#include "data/SettingFile.h"
#include "data/Settings.h"
#include "service/windows/frmSettingKoneksi.h"
#include "tests/support/ScriptedOperator.h"
#include "tests/support/TemporaryHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

class frmSettingKoneksiTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Both roots lead to the same folder, so Setting.ini is found there whichever of the two a
        // function starts from.
        ProgramPaths::setAppDir(programFolder.path());
        ProgramPaths::setDriveRoot(programFolder.path());
    }
    // The letter of a key picks its value: "c" gives 'c' - 'a' = 2, hence "simrs". Only a to e are
    // valid, as the list has five entries.
    void writeKeys(const QStringList &keys) const
    {
        const QStringList values = {"db.rs.local", "5432", "simrs", "rahasia", "rs_db"};
        for (const QString &key : keys)
            WriteAppSetting("Setting.ini", "Koneksi", key, values[key.at(0).unicode() - 'a']);
    }
    // The boxes are read in the order of keys a to e, so index 3 is the password.
    QStringList shownTexts(const frmSettingKoneksi &window) const
    {
        QStringList texts;
        for (const char *box : {"Text1", "Text2", "Text3", "Text4", "Text5"})
            texts << window.findChild<QLineEdit *>(box)->text();
        return texts;
    }
    // Returns the text as it is in the file, so the password comes back in its protected form.
    QString stored(const QString &key) const { return ReadAppSetting("Setting.ini", "Koneksi", key); }

    TemporaryHome home;
    QTemporaryDir programFolder;
};

TEST_F(frmSettingKoneksiTest, ShowsTheSettingsUpToTheFirstThatCannotBeRead)
{
    // In the second case c, d and e are in the file, yet only Text1 is filled: reading ends at the
    // missing b.
    const struct {
        const char *name;
        QStringList keys;
        QStringList shown;
    } cases[] = {
        {"all keys", {"a", "b", "c", "d", "e"}, {"db.rs.local", "5432", "simrs", "rahasia", "rs_db"}},
        {"no key b", {"a", "c", "d", "e"}, {"db.rs.local", "", "", "", ""}},
        {"no file", {}, {"", "", "", "", ""}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the keys of the case before would remain, and "no key b" would still find
        // its b.
        QFile::remove(QDir(programFolder.path()).filePath("Setting.ini"));
        writeKeys(c.keys);
        const frmSettingKoneksi window;
        EXPECT_EQ(shownTexts(window), c.shown);
    }
}

TEST_F(frmSettingKoneksiTest, MasksThePasswordAndShowsAProtectedOneInClear)
{
    // Key d is left out here because the next line writes it in protected form.
    writeKeys({"a", "b", "c", "e"});
    WriteAppSetting("Setting.ini", "Koneksi", "d", ProtectedPassword::protect("kata sandi"));
    const frmSettingKoneksi window;
    EXPECT_EQ(window.windowTitle(), "Setting Koneksi");
    EXPECT_EQ(window.findChild<QLineEdit *>("Text4")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(shownTexts(window)[3], "kata sandi");
}

TEST_F(frmSettingKoneksiTest, SimpanWritesAllFiveWithThePasswordProtected)
{
    writeKeys({"a", "b", "c", "d", "e"});   // an older file: the password in plain text
    frmSettingKoneksi window;
    window.findChild<QLineEdit *>("Text1")->setText("10.0.0.7");
    window.findChild<QLineEdit *>("Text2")->setText("");
    window.findChild<QPushButton *>("Command1")->click();

    EXPECT_EQ(stored("a"), "10.0.0.7");
    // An emptied box is saved as an empty value; the old port does not stay in the file.
    EXPECT_EQ(stored("b"), "");
    EXPECT_EQ(stored("c"), "simrs");
    EXPECT_EQ(stored("e"), "rs_db");
    // Text4 was not touched, but saving still replaces the plain password by a protected one with
    // the same content.
    EXPECT_TRUE(ProtectedPassword::isProtected(stored("d")));
    EXPECT_EQ(ProtectedPassword::unprotect(stored("d")), "rahasia");

    window.findChild<QLineEdit *>("Text4")->setText("");
    window.findChild<QPushButton *>("Command1")->click();
    EXPECT_EQ(ProtectedPassword::unprotect(stored("d")), "");
    // A new window reads the file again. The empty b does not end the reading as a missing b
    // would, so the later boxes are filled.
    EXPECT_EQ(shownTexts(frmSettingKoneksi()), QStringList({"10.0.0.7", "", "simrs", "", "rs_db"}));
}

TEST_F(frmSettingKoneksiTest, SimpanThatCannotWriteSaysSoNamingTheFile)
{
    ScriptedOperator op;
    frmSettingKoneksi window;
    // The folder "gone" is not created, so the file in it cannot be written. The path changes
    // after the window was built, and the message must name the new one.
    ProgramPaths::setAppDir(programFolder.filePath("gone"));
    window.findChild<QLineEdit *>("Text1")->setText("10.0.0.7");
    window.findChild<QPushButton *>("Command1")->click();
    ASSERT_EQ(op.messages.size(), 1);
    EXPECT_EQ(op.messages[0].title, "Setting Koneksi");
    EXPECT_TRUE(op.messages[0].text.contains(programFolder.filePath("gone/Setting.ini")))
        << op.messages[0].text.toStdString();
}

TEST_F(frmSettingKoneksiTest, OpensNotModalOnceAndAgainAfterItWasClosed)
{
    writeKeys({"a", "b", "c", "d", "e"});
    ScriptedOperator op;
    frmSettingKoneksi::showNotModal();
    frmSettingKoneksi::showNotModal();
    ASSERT_EQ(op.shownWindows.size(), 2);
    // The second call brings up the existing window and does not build another.
    EXPECT_EQ(op.shownWindows[0], op.shownWindows[1]);
    EXPECT_TRUE(op.modalWindows.isEmpty());

    // The QPointer turns null when the window is destroyed, which makes the deletion visible
    // without touching freed memory.
    QPointer<QWidget> first = op.shownWindows[0];
    first->show();
    first->close();
    // No event loop runs in this test, so the deferred deletion that follows closing has to be
    // delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    frmSettingKoneksi::showNotModal();
    ASSERT_EQ(op.shownWindows.size(), 3);
    EXPECT_EQ(shownTexts(*qobject_cast<frmSettingKoneksi *>(op.shownWindows[2]))[0], "db.rs.local");
    // This window was not closed, so the test deletes it itself.
    delete op.shownWindows[2];
}

} // namespace
