// A hostile page in the hospital's browser sends preflights as fast as it can through the
// address the hospital's page uses too, and other addresses spend the log's budget of all
// peers: every card printed beside the flood, and every card that failed, has its line in
// the log, where a person looks for a print.
#include "tests/support/DocumentTest.h"
#include "tests/support/PeerSockets.h"
#include "tests/support/Patience.h"

#include <arpa/inet.h>

namespace {

class PrintsBesideAFlood : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(QStringLiteral("INSERT INTO jeniskelamin_m VALUES (1, 'Laki-laki', 'L');\n"
                                 "INSERT INTO pasien_m VALUES (101, '00123456', 'AHMAD FAUZI', 1);"));
        usePrinterFolder(QStringLiteral("KartuPasien"));
        DocumentTest::SetUp();
    }
};

} // namespace

TEST_F(PrintsBesideAFlood, EveryPrintAndEveryFailureIsLogged)
{
    const QByteArray host = RawHttpClient::hostLine(program.port());
    const auto preflight = [&](int i) {
        return "OPTIONS /printvb/Pendaftaran?cetak-kartupasien=1&id=" + QByteArray::number(i) + " HTTP/1.1\r\n" + host
             + "Origin: http://evil.example\r\nAccess-Control-Request-Method: PUT\r\n\r\n";
    };
    const auto print = [&](const QByteArray &id) {
        return client.get("/printvb/Pendaftaran?cetak-kartupasien=1&id=" + id, "Origin: http://localhost\r\n").body;
    };
    // Half of the flood from the hospital's address, half from eight others: split over two
    // minutes however slowly it comes, one minute still has more than the budget of a peer
    // and of all peers.
    const int rounds = 5;
    const int preflights = 600;
    for (int round = 0; round < rounds; ++round) {
        for (int i = 0; i < preflights; ++i) {
            const in_addr_t from = i % 2 == 0 ? htonl(INADDR_LOOPBACK) : htonl((127u << 24) | (1u << 16) | (i % 16 / 2 + 1));
            answerOf(program.port(), preflight(i), Patience::UntilHungMs, from);
        }
        EXPECT_EQ(print("101").toStdString(), R"({"Status":"Sedang Dicetak!!"})");
        if (round < 3)
            print("abc");
    }
    program.stop();
    const QStringList lines = program.logLines();
    EXPECT_EQ(lines.filter(QStringLiteral(", 2, 1, GET, 127.0.0.1:1237/printvb/Pendaftaran/printvb/Pendaftaran?cetak-kartupasien=1&id=101"))
                  .size(),
              rounds);
    EXPECT_EQ(lines.filter(QStringLiteral(", 2, 1, GET, 127.0.0.1:1237/printvb/Pendaftaran/printvb/Pendaftaran?cetak-kartupasien=1&id=abc"))
                  .size(),
              3);
    EXPECT_EQ(lines.filter(QStringLiteral(", 5, 0, FAILED, :1237/printvb/Pendaftaran ")).size(), 3) << program.log().toStdString();
    EXPECT_EQ(printedTexts(QStringLiteral("KartuPasien")).size(), rounds);
    EXPECT_FALSE(lines.filter(QStringLiteral("127.0.0.1:1237Lines beyond the budget of a peer")).isEmpty());
    EXPECT_LT(lines.filter(QStringLiteral(", -1, OPTIONS, ")).size(), rounds * preflights / 2);
}
