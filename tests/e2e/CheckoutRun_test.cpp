// scripts/run in a checkout whose program folder names a hospital's database (here a test
// database): the service keeps its drive root in the checkout and prints from that database.
#include "tests/support/DocumentTest.h"
#include "tests/support/Patience.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDateTime>
#include <QProcess>
#include <QTest>

#include <iostream>

namespace {

const char *const CheckoutPatient = R"(
INSERT INTO jeniskelamin_m VALUES (1, 'Laki-laki', 'L');
INSERT INTO pasien_m VALUES (15, '00123456', 'AHMAD FAUZI', 1);
)";

// The program of scripts/run, started as a person starts it: no test's own arguments but a port,
// and no drive root.
class CheckoutRun : public DocumentTest {
protected:
    void SetUp() override { givenRows(QString::fromUtf8(CheckoutPatient)); }
    void TearDown() override
    {
        if (run_.state() != QProcess::NotRunning) {
            run_.kill();
            run_.waitForFinished();
        }
        if (HasFailure())
            std::cerr << "scripts/run wrote:\n" << run_.readAll().toStdString() << std::endl;
    }

    // A throwaway checkout: the scripts and presets of this one, and a project of its own
    // whose one target links this build's program into the checkout's build folder. So
    // scripts/build configures and builds it as it would a real checkout, whenever its
    // stamp asks (a package installed while the suite runs), and never touches this build.
    QString makeCheckout() const
    {
        const QString checkout = program.root() + QStringLiteral("/checkout");
        QDir().mkpath(checkout);
        EXPECT_EQ(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), QStringLiteral(TOLVANE_SOURCE_DIR "/scripts"),
                                                           QStringLiteral(TOLVANE_SOURCE_DIR "/CMakePresets.json"), checkout}),
                  0);
        QFile project(checkout + QStringLiteral("/CMakeLists.txt"));
        EXPECT_TRUE(project.open(QIODevice::WriteOnly));
        project.write("cmake_minimum_required(VERSION 3.25)\n"
                      "project(Checkout NONE)\n"
                      "add_custom_target(tolvane ALL COMMAND \"${CMAKE_COMMAND}\" -E create_symlink \"" TOLVANE_BINARY
                      "\" \"${CMAKE_BINARY_DIR}/tolvane\")\n"
                      "add_custom_target(tolvane_workbook_templates)\n");
        return checkout;
    }

    QProcess run_;
};

} // namespace

TEST_F(CheckoutRun, KeepsItsDriveRootInTheCheckoutOnAHospitalDatabase)
{
    const QString checkout = makeCheckout();
    database.writeConnectionSettings(program.appDir());
    // The workstation's card printer, set where the README says: the checkout's drive/Setting.ini.
    const QString printed = program.root() + QStringLiteral("/printed");
    // The drive root as a newcomer makes it by hand: open to every account.
    QDir().mkpath(checkout + QStringLiteral("/drive"));
    QFile::setPermissions(checkout + QStringLiteral("/drive"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                                                    | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    QFile printers(checkout + QStringLiteral("/drive/Setting.ini"));
    ASSERT_TRUE(printers.open(QIODevice::WriteOnly));
    printers.write(QStringLiteral("[Printer]\r\nKartuPasien=file:%1~\r\n").arg(printed).toUtf8());
    printers.close();
    const QFileInfo rootLog(QStringLiteral("/log.txt"));
    const QDateTime rootLogBefore = rootLog.exists() ? rootLog.lastModified() : QDateTime();

    const quint16 port = ProgramUnderTest::freePort();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), program.runtimeDir());
    run_.setProcessEnvironment(environment);
    run_.setProcessChannelMode(QProcess::MergedChannels);
    run_.start(checkout + QStringLiteral("/scripts/run"),
               {QStringLiteral("--app-dir"), program.appDir(), QStringLiteral("--port"), QString::number(port)});
    // scripts/run checks the packages and the build before it starts the service.
    bool connected = false;
    (void)QTest::qWaitFor([&] { return (connected = client.connectTo(port)) || run_.state() == QProcess::NotRunning; },
                          Patience::UntilHungMs);
    ASSERT_TRUE(connected) << "scripts/run did not start the service";

    EXPECT_EQ(request("/printvb/Pendaftaran?cetak-kartupasien=1&id=15"), R"({"Status":"Sedang Dicetak!!"})");
    QFile log(checkout + QStringLiteral("/drive/log.txt"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << "no log.txt in the checkout's drive root";
    const QByteArray logged = log.readAll();
    EXPECT_TRUE(logged.contains("cetak-kartupasien=1&id=15")) << logged.toStdString();
    const QStringList cards = pdfTexts(printed);
    ASSERT_EQ(cards.size(), 1) << logged.toStdString();
    EXPECT_TRUE(cards.first().contains(QStringLiteral("AHMAD FAUZI"))) << cards.first().toStdString();
    EXPECT_EQ(QFileInfo(checkout + QStringLiteral("/drive")).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
              QFile::Permissions()) << "the drive root is open to other accounts";
    const QFileInfo rootLogAfter(QStringLiteral("/log.txt"));
    EXPECT_EQ(rootLogAfter.exists() ? rootLogAfter.lastModified() : QDateTime(), rootLogBefore)
        << "the service wrote /log.txt";
}
