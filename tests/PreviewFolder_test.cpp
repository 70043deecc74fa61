#include "data/ProgramPaths.h"
#include "printing/output/PreviewFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Previews are for the moment: those older than a day go, and of the rest only the
// newest MaxKept stay; what is not a preview stays.
TEST(PreviewFolder, KeepsTheNewestPreviewsOfTheLastDay)
{
    QTemporaryDir drive;
    ProgramPaths::setDriveRoot(drive.path());
    QDir().mkpath(PreviewFolder::path());
    const QDateTime now = QDateTime::currentDateTime();
    const auto preview = [&](const QString &name, const QDateTime &modified) {
        QFile file(QDir(PreviewFolder::path()).filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4");
        file.flush();
        EXPECT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    };
    preview(QStringLiteral("old.pdf"), now.addSecs(-25 * 3600));
    preview(QStringLiteral("note.txt"), now.addDays(-30));
    for (int i = 0; i < PreviewFolder::MaxKept + 5; ++i)
        preview(QStringLiteral("p%1.pdf").arg(i, 3, 10, QChar(u'0')), now.addSecs(-3600 + i));
    PreviewFolder::tidy(now);
    QStringList left = QDir(PreviewFolder::path()).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(left.size(), PreviewFolder::MaxKept + 1);
    EXPECT_EQ(left.first().toStdString(), "note.txt");
    EXPECT_EQ(left[1].toStdString(), "p005.pdf");
    EXPECT_EQ(left.last().toStdString(), "p204.pdf");
}
