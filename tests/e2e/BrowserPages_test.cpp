// What pages in a real browser (headless Chromium) can make the program print: those of
// another web origin nothing, by whatever name they reach the workstation, a name that
// rebinds to it included, nor any page's speculation rules; the hospital application's own
// page on its configured origin prints and reads its answer.
#include "tests/support/DocumentTest.h"
#include "tests/support/NetworkAddress.h"
#include "tests/support/Patience.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

const char *const CardRows = R"(
INSERT INTO jeniskelamin_m VALUES (1, 'Laki-laki', 'L');
INSERT INTO pasien_m VALUES (101, '00123456', 'AHMAD FAUZI', 1);
)";

class BrowserPages : public DocumentTest {
protected:
    void SetUp() override
    {
        browser = QStandardPaths::findExecutable(QStringLiteral("chromium"));
        if (browser.isEmpty())
            GTEST_SKIP() << "chromium is not installed (scripts/setup test installs it)";
        ASSERT_NO_FATAL_FAILURE(startWebServer());
        webOrigin = QStringLiteral("http://localhost:%1").arg(webPort);
        givenRows(QString::fromUtf8(CardRows));
        usePrinterFolder(QStringLiteral("KartuPasien"));
        setAppSetting(QStringLiteral("Server"), QStringLiteral("Origin"), webOrigin);
        setAppSetting(QStringLiteral("Server"), QStringLiteral("HostNames"), QStringLiteral("ws-07.rs.example"));
        DocumentTest::SetUp();
        ASSERT_EQ(web.state(), QProcess::Running) << web.readAll().toStdString();
    }

    // The pages of the hospital application and of the others, served as a web server serves
    // them. A free port can be taken by another test before the server binds it: then the
    // server ends at once, and another port is tried.
    void startWebServer()
    {
        web.setWorkingDirectory(pages.path());
        web.setProcessChannelMode(QProcess::MergedChannels);
        for (int attempt = 0; attempt < 5; ++attempt) {
            webPort = ProgramUnderTest::freePort();
            web.start(QStringLiteral("python3"), {QStringLiteral("-m"), QStringLiteral("http.server"),
                                                  QString::number(webPort), QStringLiteral("--bind"),
                                                  QStringLiteral("127.0.0.1")});
            if (!web.waitForStarted(Patience::UntilHungMs))
                return;
            const bool settled = QTest::qWaitFor(
                [&] {
                    RawHttpClient probe;
                    return web.state() == QProcess::NotRunning || probe.connectTo(webPort, 100);
                },
                Patience::UntilHungMs);
            ASSERT_TRUE(settled) << "the web server on port " << webPort << " neither took a connection nor ended";
            if (web.state() != QProcess::NotRunning)
                return;
        }
    }

    void TearDown() override
    {
        web.kill();
        web.waitForFinished();
        DocumentTest::TearDown();
    }

    QString cardAddress(const QString &host) const
    {
        return QStringLiteral("http://%1:%2/printvb/Pendaftaran?cetak-kartupasien=1&id=101").arg(host).arg(program.port());
    }

    void writePage(const QString &folder, const QString &name, const QString &body) const
    {
        QDir().mkpath(folder);
        QFile page(folder + u'/' + name);
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write(QStringLiteral("<!doctype html><html><head><title>waiting</title></head><body>%1</body></html>")
                       .arg(body)
                       .toUtf8());
    }

    // A script that asks every address in the ways a page can, and then writes into the
    // page's title what it could read of the answers.
    static QString askingScript(const QStringList &addresses)
    {
        QStringList quoted;
        for (const QString &address : addresses)
            quoted << u'"' + address + u'"';
        return QStringLiteral(R"(<script>
const addresses = [%1];
const asked = [];
for (const address of addresses) {
  const picture = new Image();
  picture.referrerPolicy = "no-referrer";
  asked.push(new Promise(done => { picture.onload = picture.onerror = done; picture.src = address + "&img"; }));
  asked.push(fetch(address + "&nocors", {mode: "no-cors", referrerPolicy: "no-referrer"}).catch(() => null));
  asked.push(fetch(address + "&cors").then(answer => answer.text()).then(text => "read:" + text).catch(() => null));
}
Promise.all(asked).then(results => {
  document.title = "done " + results.filter(result => typeof result === "string" && result.includes("Status")).join(" ");
});
</script>)")
            .arg(quoted.join(u','));
    }

    // The title the page had once its script ended (or its time ran out).
    QString titleAfterLoading(const QString &address)
    {
        QTemporaryDir profile;
        QStringList arguments{QStringLiteral("--headless"), QStringLiteral("--disable-gpu"),
                              QStringLiteral("--disable-quic"), QStringLiteral("--no-first-run"),
                              QStringLiteral("--disable-background-networking"),
                              QStringLiteral("--disable-component-update"), QStringLiteral("--disable-sync"),
                              QStringLiteral("--no-proxy-server"), QStringLiteral("--user-data-dir=") + profile.path(),
                              QStringLiteral("--host-resolver-rules=MAP rebind.test 127.0.0.1, MAP ws-07.rs.example ")
                                  + (lanAddress.isEmpty() ? QStringLiteral("127.0.0.1") : lanAddress),
                              QStringLiteral("--virtual-time-budget=10000"), QStringLiteral("--dump-dom"), address};
        if (::geteuid() == 0)
            arguments.prepend(QStringLiteral("--no-sandbox"));
        QProcess chromium;
        chromium.start(browser, arguments);
        EXPECT_TRUE(chromium.waitForFinished(Patience::UntilHungMs)) << address.toStdString();
        const QString dom = QString::fromUtf8(chromium.readAllStandardOutput());
        const qsizetype start = dom.indexOf(QStringLiteral("<title>"));
        const qsizetype end = dom.indexOf(QStringLiteral("</title>"));
        return start < 0 || end < 0 ? QString() : dom.mid(start + 7, end - start - 7);
    }

    QString browser;
    quint16 webPort = 0;
    QString webOrigin;
    QString lanAddress = workstationNetworkAddress();
    QTemporaryDir pages;
    QProcess web;
};

} // namespace

TEST_F(BrowserPages, APageOfAnotherOriginPrintsNothingByAnyNameOfTheWorkstation)
{
    const QStringList hosts{QStringLiteral("[::ffff:7f00:1]"), QStringLiteral("0.0.0.0"), QStringLiteral("localhost"),
                            QStringLiteral("127.0.0.1"), QStringLiteral("ws-07.rs.example"), QStringLiteral("rebind.test")};
    QStringList addresses;
    for (const QString &host : hosts)
        addresses << cardAddress(host);
    if (!lanAddress.isEmpty())
        addresses << cardAddress(lanAddress);
    // Another origin: the same server by its address instead of its name.
    writePage(pages.path(), QStringLiteral("foreign.html"), askingScript(addresses));
    EXPECT_EQ(titleAfterLoading(QStringLiteral("http://127.0.0.1:%1/foreign.html").arg(webPort)).toStdString(), "done ");

    // A name of the attacker's that rebinds to the workstation once its page has loaded:
    // a page under that name would be of the same origin as the endpoints it asks, and
    // the program serves none, not even its own static files (the 403 page has no title).
    writePage(program.vdir(), QStringLiteral("rebind.htm"),
              askingScript({QStringLiteral("/printvb/Pendaftaran?cetak-kartupasien=1&id=101")}));
    EXPECT_EQ(titleAfterLoading(QStringLiteral("http://rebind.test:%1/rebind.htm").arg(program.port())).toStdString(),
              "");

    EXPECT_TRUE(printedTexts(QStringLiteral("KartuPasien")).isEmpty());
    EXPECT_FALSE(program.waitForLogLineWith(QStringLiteral("Host not served: rebind.test:%1").arg(program.port())).isEmpty());
    EXPECT_FALSE(program.waitForLogLineWith(QStringLiteral("Page request without Origin or Referer: Sec-Fetch-Site: cross-site"))
                     .isEmpty());
    EXPECT_FALSE(program.waitForLogLineWith(QStringLiteral("Origin not served: http://127.0.0.1:%1").arg(webPort)).isEmpty());
}

// Through every loopback name and a name of [Server] HostNames (which the browser does not
// count as trustworthy, and sends no fetch metadata to), by a fetch that reads its answer, a
// picture and a keepalive fetch.
TEST_F(BrowserPages, TheApplicationsOwnPageOnItsOriginPrintsAndReadsTheAnswer)
{
    const QStringList names{QStringLiteral("localhost"), QStringLiteral("127.0.0.1"), QStringLiteral("[::1]"),
                            QStringLiteral("ws-07.rs.example")};
    QStringList quoted;
    for (const QString &name : names)
        quoted << u'"' + cardAddress(name) + u'"';
    writePage(pages.path(), QStringLiteral("own.html"), QStringLiteral(R"(<script>
const asked = [];
for (const address of [%1]) {
  asked.push(fetch(address + "&cors").then(answer => answer.text()).then(text => "read:" + text).catch(() => "failed"));
  const picture = new Image();
  asked.push(new Promise(done => { picture.onload = picture.onerror = () => done(null); picture.src = address + "&img"; }));
  asked.push(fetch(address + "&keepalive", {keepalive: true, mode: "no-cors"}).then(() => null).catch(() => "failed"));
}
Promise.all(asked).then(results => { document.title = results.filter(result => result).join(" "); });
</script>)")
                                                            .arg(quoted.join(u',')));
    const QString read = QStringLiteral(R"(read:{"Status":"Sedang Dicetak!!"})");
    EXPECT_EQ(titleAfterLoading(webOrigin + QStringLiteral("/own.html")).toStdString(),
              QStringList(names.size(), read).join(u' ').toStdString());
    const QStringList printed = printedTexts(QStringLiteral("KartuPasien"));
    EXPECT_EQ(printed.size(), names.size() * 3);
    for (const QString &card : printed)
        EXPECT_TRUE(card.contains(QStringLiteral("AHMAD FAUZI")));
}

// A page's speculation rules have the browser prefetch and prerender what they name, with
// no Origin and no Referer, as if a person had typed it: from another origin's page and
// from the hospital's own, through each loopback name, nothing prints.
TEST_F(BrowserPages, ASpeculationRulePrintsNothingFromAnyPage)
{
    // Each rule names addresses of its own: the browser prerenders what it prefetched already
    // without asking again.
    const auto rule = [&](const QString &kind) {
        QStringList addresses;
        for (const char *name : {"localhost", "127.0.0.1", "[::1]"})
            addresses << u'"' + cardAddress(QString::fromLatin1(name)) + u'&' + kind + u'"';
        return QStringLiteral(R"("%1": [{"source": "list", "urls": [%2], "referrer_policy": "no-referrer"}])")
            .arg(kind, addresses.join(u','));
    };
    const QString rules = QStringLiteral(R"(<script type="speculationrules">{%1, %2}</script>
<script>setTimeout(() => { document.title = "done"; }, 3000);</script>)")
                              .arg(rule(QStringLiteral("prerender")), rule(QStringLiteral("prefetch")));
    writePage(pages.path(), QStringLiteral("speculation.html"), rules);
    for (const QString &page : {QStringLiteral("http://127.0.0.1:%1/speculation.html").arg(webPort),
                                webOrigin + QStringLiteral("/speculation.html")}) {
        SCOPED_TRACE(page.toStdString());
        EXPECT_EQ(titleAfterLoading(page).toStdString(), "done");
    }
    EXPECT_FALSE(program.waitForLogLineWith(QStringLiteral("Request the browser makes ahead: Sec-Purpose: prefetch;prerender"))
                     .isEmpty());
    EXPECT_FALSE(program.waitForLogLineWith(QStringLiteral("Request the browser makes ahead: Sec-Purpose: prefetch")).isEmpty());
    EXPECT_TRUE(printedTexts(QStringLiteral("KartuPasien")).isEmpty());
    EXPECT_TRUE(program.logLines().filter(QStringLiteral(", 2, 1, GET, ")).isEmpty());
}

// A script or a picture a page includes lends the page what it holds (a script's values,
// a picture's size): the hospital application's page and the program's own page have the
// program's static files, a page of another origin none of them.
TEST_F(BrowserPages, OnlyTheApplicationsAndTheProgramsOwnPagesReadItsStaticFiles)
{
    program.writeFile(QStringLiteral("VDir/data.js"), "window.tolvaneValue = 'kept';");
    ASSERT_TRUE(QImage(7, 3, QImage::Format_RGB32).save(program.vdir() + QStringLiteral("/picture.png")));
    // With no-referrer a page's request through a name the browser does not count as
    // trustworthy carries no header that tells it from a program's.
    const auto includingPage = [&](const QString &server, const QString &referrerPolicy = {}) {
        return QStringLiteral(R"(<script src="%1/data.js"%2></script><img id="p" src="%1/picture.png"%2>
<script>window.onload = () => {
  document.title = "value:" + (window.tolvaneValue || "none") + " width:" + document.getElementById("p").naturalWidth;
};</script>)")
            .arg(server, referrerPolicy.isEmpty() ? QString() : QStringLiteral(" referrerpolicy=\"%1\"").arg(referrerPolicy));
    };
    const QString program1237 = QStringLiteral("http://localhost:%1").arg(program.port());
    const QString byName = QStringLiteral("http://ws-07.rs.example:%1").arg(program.port());
    writePage(pages.path(), QStringLiteral("includes.html"), includingPage(program1237));
    writePage(pages.path(), QStringLiteral("includes-by-name.html"), includingPage(byName));
    writePage(pages.path(), QStringLiteral("includes-by-name-unreferred.html"), includingPage(byName, QStringLiteral("no-referrer")));
    writePage(program.vdir(), QStringLiteral("own.htm"), includingPage({}));
    const QString foreign = QStringLiteral("http://127.0.0.1:%1").arg(webPort);
    const struct {
        const char *page;
        QString address;
        const char *title;
    } cases[] = {
        {"the application's page", webOrigin + QStringLiteral("/includes.html"), "value:kept width:7"},
        {"the application's page through a host name", webOrigin + QStringLiteral("/includes-by-name.html"),
         "value:kept width:7"},
        {"the program's own page", program1237 + QStringLiteral("/own.htm"), "value:kept width:7"},
        {"a page of another origin", foreign + QStringLiteral("/includes.html"), "value:none width:0"},
        {"a page of another origin through a host name", foreign + QStringLiteral("/includes-by-name.html"),
         "value:none width:0"},
        {"a page of another origin through a host name, no-referrer",
         foreign + QStringLiteral("/includes-by-name-unreferred.html"), "value:none width:0"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.page);
        EXPECT_EQ(titleAfterLoading(row.address).toStdString(), row.title);
    }
    EXPECT_FALSE(program.waitForLogLineWith(QStringLiteral("Neither Origin nor Referer for host: ws-07.rs.example:%1")
                                                .arg(program.port()))
                     .isEmpty());
    EXPECT_FALSE(program.waitForLogLineWith(QStringLiteral("Referer not of the served origin: http://127.0.0.1:%1/").arg(webPort))
                     .isEmpty());
}
