// The radiology image viewer that the registration key "RIS" opens: a stand-in browser
// writes down the arguments it was started with.
#include "data/SettingFile.h"
#include "tests/support/DocumentTest.h"
#include "tests/support/Patience.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QByteArray ImageViewerAnswer = R"({"Status":"Sedang Dicetak!!","by":"ul@norwik"})";

class ImageViewer : public DocumentTest {
protected:
    void SetUp() override
    {
        // The browser: one line with the count of its arguments, then each on its own line.
        program.writeFile(QStringLiteral("browser.sh"),
                          "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; } > \"$0.args\"\n");
        QFile::setPermissions(browser(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        program.setEnvironment(QStringLiteral("HOME"), home.path());
        program.setEnvironment(QStringLiteral("XDG_CONFIG_HOME"), home.path());
        DocumentTest::SetUp();

        const SettingFile settings(QDir(program.appDir()).filePath(QStringLiteral("Setting.ini")));
        const QString ris = QStringLiteral("RIS");
        settings.write(ris, QStringLiteral("Browser"), browser());
        settings.write(ris, QStringLiteral("Scheme"), QStringLiteral("radiant://"));
        settings.write(ris, QStringLiteral("Server"), QStringLiteral("http://pacs.rs/web"));
        settings.write(ris, QStringLiteral("Login"), QStringLiteral("dokter"));
        settings.write(ris, QStringLiteral("Password"), QStringLiteral("Rahasia-77"));
        settings.write(ris, QStringLiteral("LICD"), QStringLiteral("L1"));
    }

    QString browser() const { return QDir(program.root()).filePath(QStringLiteral("browser.sh")); }

    // What the browser was started with, once it has written it down.
    QStringList launchArguments() const
    {
        QFile written(browser() + QStringLiteral(".args"));
        if (!QTest::qWaitFor([&] { return written.exists() && written.size() > 0; }, Patience::UntilHungMs)
            || !written.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromUtf8(written.readAll()).split(u'\n');
        lines.removeLast();
        return lines;
    }

    QTemporaryDir home;
};

TEST_F(ImageViewer, StartsTheBrowserWithTheAddressAsItsOneArgument)
{
    // The query is decoded before it is split: the PID is 12 34" --x, the VTYPE C%T.
    EXPECT_EQ(request("/printvb/Pendaftaran?RIS=1&PID=12+34%22+--x&VTYPE=C%25T"), ImageViewerAnswer);
    EXPECT_EQ(launchArguments().join(u'\n').toStdString(),
              "1\nradiant://URL=http://pacs.rs/web&LID=dokter&LPW=Rahasia-77&LICD=L1&PID=12%2034%22%20--x&VTYPE=C%25T");

    const QString stored = SettingFile(QDir(program.appDir()).filePath(QStringLiteral("Setting.ini")))
                               .read(QStringLiteral("RIS"), QStringLiteral("Password"))
                               .value_or(QString());
    EXPECT_FALSE(stored.isEmpty());
    EXPECT_FALSE(stored.contains(QStringLiteral("Rahasia"))) << "kept protected once read";
    EXPECT_FALSE(program.output().contains(QStringLiteral("Rahasia")));
    EXPECT_FALSE(program.log().contains("Rahasia"));
}

TEST_F(ImageViewer, MissingViewTypeLaunchesNothing)
{
    EXPECT_EQ(request("/printvb/Pendaftaran?RIS=1&PID=123"), ImageViewerAnswer);
    EXPECT_EQ(request("/printvb/Pendaftaran?cek-konek=1"), R"({"Status":"Ok!!"})");
    EXPECT_FALSE(QFile::exists(browser() + QStringLiteral(".args")));
}

} // namespace
