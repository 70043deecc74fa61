// The outpatient fee-for-service detail windows close the shared connection when their
// preview comes up and when it is closed, but never under a request that is still being
// served: a preview may be closed while another request waits in a message box.
#include "data/Koneksi.h"
#include "data/ProgramPaths.h"
#include "modules/ffs/frmLaporanRavazeviFfs.h"
#include "modules/ffs/frmLaporanffsRJ.h"
#include "modules/ffs/frmRekapffsRJ.h"
#include "service/RequestRouter.h"
#include "tests/support/DocumentTest.h"
#include "tests/support/ScriptedOperator.h"

#include <QCoreApplication>
#include <QPointer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// One Saturday service of an outpatient clinic, so every report has a line.
const char *const OutpatientFeeDetailWindowFixture = R"(
INSERT INTO departemen_m VALUES (18, 'Rawat Jalan');
INSERT INTO ruangan_m (id, namaruangan, objectdepartemenfk) VALUES (300, 'Poli Penyakit Dalam', 18);
INSERT INTO pegawai_m (id, namalengkap, objecttypepegawaifk) VALUES (11, 'dr. Bambang Wicaksono, Sp.PD', 1);
INSERT INTO jenisproduk_m VALUES (1, 'Tindakan');
INSERT INTO detailjenisproduk_m (id, detailjenisproduk, objectjenisprodukfk) VALUES (1, 'Konsultasi', 1);
INSERT INTO produk_m (id, namaproduk, objectdetailjenisprodukfk) VALUES (801, 'Konsultasi Dokter Spesialis', 1);
INSERT INTO pasien_m (id, nocm, namapasien) VALUES (1, 'RM-1', 'Pasien 1');
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi) VALUES ('pd1', 'R1', 1, '2018-05-12');
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk) VALUES ('apd1', 'pd1', 300);
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargajual) VALUES
  ('pp1', 'apd1', 801, '2018-05-12 10:00', 1, 0);
INSERT INTO pelayananpasiendetail_t (norec, pelayananpasien, produkfk, komponenhargafk, hargajual, jumlah) VALUES
  ('d1', 'pp1', 801, 35, 100000, 1);
INSERT INTO pelayananpasienpetugas_t (norec, pelayananpasien, objectpegawaifk, objectjenispetugaspefk) VALUES
  ('t1', 'pp1', 11, 4);
)";

// A person who does something while a message box is open.
class BusyPerson : public ScriptedOperator {
public:
    Answer message(const Message &message) override
    {
        if (whileTheBoxIsOpen)
            whileTheBoxIsOpen();
        return ScriptedOperator::message(message);
    }
    std::function<void()> whileTheBoxIsOpen;
};

class OutpatientFeeDetailWindowTest : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(QString::fromUtf8(OutpatientFeeDetailWindowFixture));
        ProgramPaths::setAppDir(program.appDir());
        ProgramPaths::setDriveRoot(program.driveRoot());
        database.writeConnectionSettings(program.appDir());
        person.screen = true;
    }
    void TearDown() override { Koneksi::closeConnection(); }

public:
    // The window the member showed, with the connection opened for it as the endpoint does.
    template <typename Window>
    QPointer<QWidget> previewOf()
    {
        Koneksi::OpenConnection();
        EXPECT_TRUE(Koneksi::isOpen());
        ReportWindow::instance<Window>().CetakLaporan(QStringLiteral("1"), QStringLiteral("2018-05-12"),
                                                      QStringLiteral("2018-05-12"), QStringLiteral("Dewi Lestari"),
                                                      QStringLiteral("1"), {}, {}, {}, {}, {});
        EXPECT_FALSE(person.shownWindows.isEmpty());
        return person.shownWindows.isEmpty() ? nullptr : person.shownWindows.last();
    }

protected:
    BusyPerson person;
};

} // namespace

TEST_F(OutpatientFeeDetailWindowTest, TheDetailsCloseTheConnectionWhenTheirPreviewComesUpAndWhenItCloses)
{
    const struct {
        const char *window;
        std::function<QPointer<QWidget>(OutpatientFeeDetailWindowTest &)> preview;
        bool closes;
    } cases[] = {
        {"outpatient detail", [](OutpatientFeeDetailWindowTest &test) { return test.previewOf<frmLaporanffsRJ>(); }, true},
        {"executive detail", [](OutpatientFeeDetailWindowTest &test) { return test.previewOf<frmLaporanRavazeviFfs>(); }, true},
        // The recap's window leaves the connection to the endpoint.
        {"outpatient recap", [](OutpatientFeeDetailWindowTest &test) { return test.previewOf<frmRekapffsRJ>(); }, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.window);
        const QPointer<QWidget> preview = c.preview(*this);
        ASSERT_TRUE(preview);
        EXPECT_EQ(Koneksi::isOpen(), !c.closes);

        Koneksi::OpenConnection();
        preview->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(preview.isNull());
        EXPECT_EQ(Koneksi::isOpen(), !c.closes);
        Koneksi::closeConnection();
    }
}

TEST_F(OutpatientFeeDetailWindowTest, ClosingAPreviewWhileAnotherRequestWaitsInABoxLeavesItsConnectionOpen)
{
    const QPointer<QWidget> preview = previewOf<frmLaporanffsRJ>();
    ASSERT_TRUE(preview);

    // The next request opens the connection and waits in a box, during which the person
    // closes the earlier preview; the request then still queries.
    bool openAfterTheBox = false;
    RequestRouter router({{QStringLiteral("\\printvb\\test"), [&](const QString &) {
                               Koneksi::OpenConnection();
                               Operator::current().message({QStringLiteral("Printer belum dipilih")});
                               openAfterTheBox = Koneksi::isOpen();
                               return QByteArray();
                           }}});
    person.whileTheBoxIsOpen = [&] {
        preview->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    DynamicRequestArgs args;
    args.Method = QStringLiteral("GET");
    args.URI = QStringLiteral("\\printvb\\test");
    args.Params = QStringLiteral("x=1");
    router.DynamicRequest(args);

    EXPECT_TRUE(preview.isNull());
    EXPECT_TRUE(openAfterTheBox);
}
