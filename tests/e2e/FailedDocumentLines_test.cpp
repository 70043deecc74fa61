// The documents whose print members end a failure with a message box: the box is seen by
// nobody at an autostarted tray program, so each failure also writes its one failure line
// to the log, naming the document, as every other failed document does.
#include "tests/support/DocumentTest.h"
#include "tests/support/Patience.h"

#include <QFile>
#include <QTest>

#include <functional>
#include <ostream>

namespace {

struct BoxedDocument {
    const char *definition;
    QByteArray target;
};

// One document of each family of members that trap their own failures.
const BoxedDocument BoxedDocuments[] = {
    {"Cr_cetakbuktilayanan", "/printvb/Pendaftaran?cetak-buktilayanan=1&norec=REG-1&p=5&view=false"},
    {"cr_LaporanStokOpname", "/printvb/logistik?cetak-stokopname=1&awal=2024-03-01&akhir=2024-03-31&ruangan=&view=false"
                             "&user=Dewi+Lestari"},
    {"crKartuPiutangPerusahaan",
     "/printvb/Piutang?cetak-KartuPiutangPerusahaan=1&idPerusahaan=&noPosting=&namaPrinted=Ani&view=false"},
    {"crPembayaranPiutangPerusahaan",
     "/printvb/Piutang?cetak-DaftarPembayaranPiutangPerusahaan=1&noPosting=&namaPrinted=Ani&view=false"},
    {"crLaporanTagihanPenjamin",
     "/printvb/Piutang?cetak-LaporanTagihanPenjamin=1&noPosting=PST-1&namaPrinted=Ani&view=false"},
    {"crRekapPenerimaan", "/printvb/kasir?cetak-rekap-penerimaan=&tglAwal=2024-03-01&tglAkhir=2024-03-31&idRuangan="
                          "&idDokter=&NamaKasir=Dewi&view=false"},
    {"crLaporanPendapatan", "/printvb/kasir?cetak-laporan-pendapatan=&tglAwal=2024-03-01&tglAkhir=2024-03-31&d=&r="
                            "&dr=&k=&nama=Budi&view=false"},
};

void PrintTo(const BoxedDocument &document, std::ostream *out)
{
    *out << document.definition;
}

class FailedDocumentLines : public DocumentTest, public ::testing::WithParamInterface<BoxedDocument> {
protected:
    QString definition() const { return QString::fromLatin1(GetParam().definition); }

    // The log's failure lines that name the document.
    QStringList failureLinesOfTheDocument() const
    {
        return program.logLines().filter(QStringLiteral(", 5, 0, FAILED, ")).filter(definition() + QStringLiteral(": "));
    }
};

} // namespace

// Each fault fails the document before anything prints, and leaves exactly one line:
// a broken definition of the hospital's own, and a database that refuses the connection.
TEST_P(FailedDocumentLines, EachFailureOfTheDocumentWritesOneFailureLine)
{
    const struct {
        const char *fault;
        std::function<void()> make;
        std::function<void()> mend;
    } faults[] = {
        {"broken definition",
         [&] { program.writeFile(QStringLiteral("drive/reports/") + definition() + QStringLiteral(".json"), "{ broken"); },
         [&] { QFile::remove(program.driveRoot() + QStringLiteral("/reports/") + definition() + QStringLiteral(".json")); },
         },
        {"database refusing",
         [&] { setAppSetting(QStringLiteral("Koneksi"), QStringLiteral("b"), QString::number(ProgramUnderTest::freePort())); },
         [&] { setAppSetting(QStringLiteral("Koneksi"), QStringLiteral("b"), database.port()); }},
    };
    for (const auto &fault : faults) {
        SCOPED_TRACE(fault.fault);
        const qsizetype before = failureLinesOfTheDocument().size();
        fault.make();
        request(GetParam().target);
        // The lines of one turn of the event loop are written together: a second line would
        // come with the first.
        (void)QTest::qWaitFor([&] { return failureLinesOfTheDocument().size() > before; }, Patience::UntilHungMs);
        EXPECT_EQ(failureLinesOfTheDocument().size(), before + 1) << program.logLines().join(u'\n').toStdString();
        fault.mend();
    }
}

INSTANTIATE_TEST_SUITE_P(OfEachFamily, FailedDocumentLines, ::testing::ValuesIn(BoxedDocuments),
                         [](const auto &info) { return std::string(info.param.definition); });
