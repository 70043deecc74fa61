/*
 * Maps each medical-records request key to the print member that serves it. Fungsi hands the
 * request to endpoint(), whose dispatcher is built from rekamMedisRows(); a row ties a key to a
 * call and to the positions of the request values that call receives. The workbook rows are marked
 * as giving a file, while the resumes and the census set no output kind and carry a demo request.
 * A new report needs a row here and the header that declares its member.
 */
#include "modules/rekammedis/frmRekamMedis.h"

#include "data/MemberCall.h"
#include "modules/rekammedis/KeyedLineWindows.h"
#include "modules/rekammedis/NamedLineWindows.h"
#include "modules/rekammedis/NumberedLineWindows.h"
#include "modules/rekammedis/frmCetakCaraBayar.h"
#include "modules/rekammedis/frmCetakDataDasarRumahSakit.h"
#include "modules/rekammedis/frmCetakDataFasilitasTempatTidur.h"
#include "modules/rekammedis/frmCetakDataKetenagaan.h"
#include "modules/rekammedis/frmCetakLapSensusHarian.h"
#include "modules/rekammedis/frmCrResumeRawatInap.h"
#include "modules/rekammedis/frmCrResumeRawatJalan.h"
#include "modules/rekammedis/frmPengadaanObatPenulisanPelayananResep.h"

#include <utility>

namespace {

using Row = EndpointDispatcher::Row;

// The web application's author tags: the resumes' and the workbooks'.
const QString ResumeBy = QStringLiteral("tbo@norwik");
const QString WorkbookBy = QStringLiteral("vesmar");
// Second value of every row written out below except the census, which has a text of its own.
const QString RekamMedisPrinting = QStringLiteral("Sedang Dicetak!!");

// A workbook of one year, which the web application sends as the second value.
Row workbookOfYear(const char *key, MemberCall member)
{
    // The positions are already fixed inside member, so each caller picks 1 itself and the key's
    // own value at 0 is left out. No output kind is set here, which is why the callers add
    // giving(File). fromLatin1 suits the keys because they are plain ASCII.
    return {QString::fromLatin1(key), RekamMedisPrinting, WorkbookBy, {std::move(member)}};
}

// The numbers after PRINT_MEMBER are positions among the request's values, listed in the order of
// the member's parameters. Position 0 is the key's own value:
// cetak-resume-ri=00012348&norec=RI-0001&view=false with (0, 1, 2) passes 00012348, RI-0001 and
// false. Since values are picked by place, the order in which the web application sends them
// matters. An empty list, as for cetak-ketenagaan, passes none.
QList<Row> rekamMedisRows()
{
    // The census row starts at position 1 because its key's own value, 1 in the demo, is not an
    // argument.
    return {
        EndpointDispatcher::connectionCheck(),
        // The medical-record number travels as the key's own value.
        Row{QStringLiteral("cetak-resume-rj"), RekamMedisPrinting, ResumeBy, {PRINT_MEMBER(frmCrResumeRawatJalan, Cetak)(0, 1)}}
            .withDemo({"cetak-resume-rj=00012345&view=false"}, "PasienDaftar"),
        Row{QStringLiteral("cetak-resume-ri"), RekamMedisPrinting, ResumeBy, {PRINT_MEMBER(frmCrResumeRawatInap, Cetak)(0, 1, 2)}}
            .withDemo({"cetak-resume-ri=00012348&norec=RI-0001&view=false"}, "PasienDaftar"),
        Row{QStringLiteral("cetak-data-dasar-rumah-sakit"), RekamMedisPrinting, WorkbookBy,
         {PRINT_MEMBER(frmCetakDataDasarRumahSakit, Cetak)()}}
            .giving(EndpointDispatcher::Output::File),
        Row{QStringLiteral("cetak-data-fasilitas-tempat-tidur"), RekamMedisPrinting, WorkbookBy,
         {PRINT_MEMBER(frmCetakDataFasilitasTempatTidur, Cetak)()}}
            .giving(EndpointDispatcher::Output::File),
        Row{QStringLiteral("cetak-ketenagaan"), RekamMedisPrinting, WorkbookBy, {PRINT_MEMBER(frmCetakDataKetenagaan, Cetak)()}}
            .giving(EndpointDispatcher::Output::File),
        // The year travels as the second value.
        Row{QStringLiteral("cetak-data-kegiatan-pelayanan-rs-cara-bayar"), RekamMedisPrinting, WorkbookBy,
         {PRINT_MEMBER(frmCetakCaraBayar, Cetak)(1)}}
            .giving(EndpointDispatcher::Output::File),
        workbookOfYear("cetak-data-kegiatan-pelayanan-rs-kegiatan-rujukan",
                       PRINT_MEMBER(frmCetakKegiatanRujukan, Cetak)(1))
            .giving(EndpointDispatcher::Output::File),
        workbookOfYear("cetak-data-kegiatan-pelayanan-rs-kegiatan-pelayanan-rawat-darurat",
                       PRINT_MEMBER(frmCetakDataKegiatanPelayananRawatdarurat, Cetak)(1))
            .giving(EndpointDispatcher::Output::File),
        workbookOfYear("cetak-data-kegiatan-pelayanan-rs-kegiatan-radiologi",
                       PRINT_MEMBER(frmCetakKegiatanRadiologi, Cetak)(1))
            .giving(EndpointDispatcher::Output::File),
        workbookOfYear("cetak-data-kegiatan-pelayanan-rs-kegiatan-kesehatan-jiwa",
                       PRINT_MEMBER(frmCetakKegiatanKesehatanJiwa, Cetak)(1))
            .giving(EndpointDispatcher::Output::File),
        workbookOfYear("cetak-data-kegiatan-pelayanan-rs-kegiatan-pelayanan-khusus",
                       PRINT_MEMBER(frmCetakKegiatanPelayananKhusus, Cetak)(1))
            .giving(EndpointDispatcher::Output::File),
        workbookOfYear("cetak-data-kegiatan-pelayanan-rs-pelayanan-rehabilitasi-medik",
                       PRINT_MEMBER(frmCetakPelayananRehabilitasiMedik, Cetak)(1))
            .giving(EndpointDispatcher::Output::File),
        workbookOfYear("cetak-data-kegiatan-pelayanan-rs-pemeriksaan-laboratorium",
                       PRINT_MEMBER(frmCetakPemeriksaanLaboratorium, Cetak)(1))
            .giving(EndpointDispatcher::Output::File),
        workbookOfYear("cetak-data-kegiatan-pelayanan-rs-kegiatan-kesehatan-gigi-mulut",
                       PRINT_MEMBER(frmCetakKegiatanKesehatanGigiMulut, Cetak)(1))
            .giving(EndpointDispatcher::Output::File),
        workbookOfYear("cetak-data-kegiatan-pelayanan-rs-kegiatan-pembedahan",
                       PRINT_MEMBER(frmCetakKegiatanPembedahan, Cetak)(1))
            .giving(EndpointDispatcher::Output::File),
        workbookOfYear("cetak-data-kegiatan-pelayanan-rs-pengadaan-obat-penulisan-pelayanan-resep",
                       PRINT_MEMBER(frmPengadaanObatPenulisanPelayananResep, Cetak)(1))
            .giving(EndpointDispatcher::Output::File),
        workbookOfYear("cetak-data-kegiatan-pelayanan-rs-kegiatan-keluarga-berencana",
                       PRINT_MEMBER(frmKegiatanKeluargaBerencana, Cetak)(1))
            .giving(EndpointDispatcher::Output::File),
        // tglAwal, tglAkhir, view
        Row{QStringLiteral("cetak-lap-sensus-harian"), QStringLiteral("Cetak Laporan Sensus Harian"), std::nullopt,
         {PRINT_MEMBER(frmCetakLapSensusHarian, Cetak)(1, 2, 3)}}
            .withDemo({"cetak-lap-sensus-harian=1&tglAwal={today}&tglAkhir={today}&view=false"}, "EMR-SuratPernyataanPenolakan"),
    };
}

} // namespace

const EndpointDispatcher &frmRekamMedis::endpoint()
{
    // A function-local static is built on the first call, once even when threads race for it, and
    // lives until the program ends, so the returned reference stays valid.
    static const EndpointDispatcher rekamMedis(QStringLiteral("rekammedis"), rekamMedisRows());
    return rekamMedis;
}

// Serves every key of this endpoint. Nothing is caught here, so a failure that leaves dispatch
// reaches the caller.
QByteArray frmRekamMedis::Fungsi(const RequestQuery &QueryText)
{
    return endpoint().dispatch(QueryText);
}
