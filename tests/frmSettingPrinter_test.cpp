/*
 * Tests the window that assigns a printer to each kind of document, stored in the "Printer"
 * section of Setting.ini under the drive root. Combo1 holds the kind and Combo2 its printer:
 * choosing a kind loads the stored printer, and Command1 writes the shown pair back. The tests
 * drive the real widgets and then read the file through ReadSetting or byte by byte.
 */
#include "data/ProgramPaths.h"
#include "data/Settings.h"
#include "service/windows/frmSettingPrinter.h"
#include "tests/support/ScriptedOperator.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class frmSettingPrinterTest : public testing::Test {
protected:
    // The window is a member and so already exists when SetUp runs. The tests rely on it reading
    // the file when a kind is chosen, not when it is built.
    void SetUp() override
    {
        ProgramPaths::setDriveRoot(drive.path());
        // The program folder differs from the drive root, so a lookup in the wrong one would not
        // find the entries written below.
        ProgramPaths::setAppDir(drive.filePath("program"));
        WriteSetting("Setting.ini", "Printer", "Kwitansi", "Printer Lama Yang Sudah Dicabut");
        WriteSetting("Setting.ini", "Printer", "Tracer1", "file:/srv/tracer");
    }
    QComboBox &combo(const char *name) const { return *window.findChild<QComboBox *>(name); }
    void save() const { window.findChild<QPushButton *>("Command1")->click(); }

    QTemporaryDir drive;
    frmSettingPrinter window;
};

TEST_F(frmSettingPrinterTest, StartsWithTheKindsAndBothBoxesEmpty)
{
    EXPECT_EQ(window.windowTitle(), "Setting Printer");
    EXPECT_EQ(combo("Combo1").count(), frmSettingPrinter::documentKinds().size());
    EXPECT_EQ(combo("Combo1").itemText(0), "Billing");
    EXPECT_EQ(combo("Combo1").currentText(), "");
    EXPECT_EQ(combo("Combo2").currentText(), "");
    EXPECT_TRUE(combo("Combo1").isEditable());
    EXPECT_TRUE(combo("Combo2").isEditable());
}

TEST_F(frmSettingPrinterTest, ChoosingAKindShowsItsPrinterFromTheDriveRootFile)
{
    // Billing has no entry and comes last: Combo2 must become empty and not keep the printer of
    // Tracer1.
    const struct {
        const char *kind, *printer;
    } cases[] = {
        {"Kwitansi", "Printer Lama Yang Sudah Dicabut"},
        {"Tracer1", "file:/srv/tracer"},
        {"Billing", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        combo("Combo1").setCurrentIndex(combo("Combo1").findText(c.kind));
        EXPECT_EQ(combo("Combo2").currentText(), c.printer);
    }
}

TEST_F(frmSettingPrinterTest, SimpanStoresThePrinterOfATypedOrChosenKind)
{
    QLineEdit &kind = *combo("Combo1").lineEdit();
    // Real key presses go through the line edit, so the window reacts as it would to a typing
    // user.
    QTest::keyClicks(&kind, "Perjanjian");
    EXPECT_EQ(combo("Combo2").currentText(), "");
    combo("Combo2").setEditText("file:/srv/perjanjian");
    save();
    EXPECT_EQ(ReadSetting("Setting.ini", "Printer", "Perjanjian"), "file:/srv/perjanjian");

    combo("Combo1").setCurrentIndex(combo("Combo1").findText("Kwitansi"));
    combo("Combo2").setEditText("");
    save();
    EXPECT_EQ(ReadSetting("Setting.ini", "Printer", "Kwitansi"), "");
    // Saving one kind leaves the entries of the others as they were.
    EXPECT_EQ(ReadSetting("Setting.ini", "Printer", "Tracer1"), "file:/srv/tracer");

    QFile file(drive.filePath("Setting.ini"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file marks an empty printer with "~", while ReadSetting returns it as an empty text.
    // Only the raw bytes show this.
    EXPECT_TRUE(file.readAll().contains("Kwitansi=~\n"));
}

TEST_F(frmSettingPrinterTest, SimpanThatCannotWriteSaysSoNamingTheFile)
{
    ScriptedOperator op;
    // This folder does not exist, so saving fails and the message has to name the path below it.
    ProgramPaths::setDriveRoot(drive.filePath("gone"));
    combo("Combo1").setEditText("Kwitansi");
    combo("Combo2").setEditText("EPSON LX-310");
    save();
    ASSERT_EQ(op.messages.size(), 1);
    EXPECT_EQ(op.messages[0].title, "Setting Printer");
    EXPECT_TRUE(op.messages[0].text.contains(drive.filePath("gone/Setting.ini"))) << op.messages[0].text.toStdString();
}

} // namespace
