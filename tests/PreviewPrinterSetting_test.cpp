/*
 * Checks that the preview printer's name reads empty until stored, then comes back, with a
 * matching entry in the home's configuration folder.
 */
#include "data/PreviewPrinterSetting.h"
#include "tests/support/TemporaryHome.h"

#include <QDir>
#include <gtest/gtest.h>

TEST(PreviewPrinterSetting, IsRememberedPerUserAndEmptyWhenNeverStored)
{
    TemporaryHome home;
    EXPECT_EQ(PreviewPrinterSetting::read(), "");
    PreviewPrinterSetting::write("EPSON L3110");
    EXPECT_EQ(PreviewPrinterSetting::read(), "EPSON L3110");
    EXPECT_FALSE(QDir(home.configPath()).entryList({"KOVAL*"}).isEmpty());
}
