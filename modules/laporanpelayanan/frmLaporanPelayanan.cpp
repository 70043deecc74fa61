/*
 * Maps the request keys of the service reports to the window members that print them.
 * pelayananRows builds the table, where a row joins a key and its status text to a member and to
 * the positions of the request values that member receives. The examination recap is the one row
 * that picks its member from a request value. endpoint() puts the table into a dispatcher once,
 * and laporanPelayanan passes requests to it and returns its bytes. Values are taken by position,
 * with 0 the key's own value, so the parameter order of a request matters.
 */
#include "modules/laporanpelayanan/frmLaporanPelayanan.h"

#include "data/MemberCall.h"
#include "modules/laporanpelayanan/frmCRCetakBukuRegisterPelayanan.h"
#include "modules/laporanpelayanan/frmCRCetakLaporanPendapatanPoli.h"
#include "modules/laporanpelayanan/frmCRCetakRekapLaporanPendapatanPoli.h"
#include "modules/laporanpelayanan/frmCetakDetailLayananDokter.h"
#include "modules/laporanpelayanan/frmCetakDetailPendapatanRuangan.h"
#include "modules/laporanpelayanan/frmCetakRekapLayananDokter.h"
#include "modules/laporanpelayanan/frmCetakRekapPendapatanRuangan.h"
#include "modules/laporanpelayanan/frmCrRekapHarianPemeriksaan.h"
#include "modules/laporanpelayanan/frmCrRekapHarianPemeriksaanLaborat.h"
#include "modules/laporanpelayanan/frmCrRekapPendapatanInap.h"
#include "modules/laporanpelayanan/frmCrRincianPendapatanHarianPerKelas.h"
#include "modules/laporanpelayanan/frmLaporanPendapatanInap.h"
#include "modules/laporanpelayanan/frmLaporanPendapatanInapKsm.h"
#include "modules/laporanpelayanan/frmLaporanJasaMedisRI.h"
#include "modules/laporanpelayanan/frmLaporanPendapatanInapPerKelas.h"
#include "modules/laporanpelayanan/frmLaporanReservasiOnline.h"
#include "modules/laporanpelayanan/frmLaporanSensusHarian.h"
#include "text/Failure.h"
#include "text/NumberText.h"

#include <optional>

namespace {

using Row = EndpointDispatcher::Row;

// Turns the literals into QStrings and takes over the calls; the third member of the row stays
// empty for all rows built here. An empty calls list is allowed and gives a key that prints
// nothing.
Row pelayananRow(const char *key, const char *status, std::vector<KeyCall> calls)
{
    return Row{QString::fromLatin1(key), QString::fromLatin1(status), std::nullopt, std::move(calls)};
}

// The examination recap's department, value 2, as a number; none when it is no number
// or the request has no value 2.
std::optional<double> pelayananDepartmentOf(const QueryValues &values)
{
    // Position 2 is idDepartemen: in "cetak-rekapPemeriksaan=1&tglAwal=...&idDepartemen=18" value
    // 0 is "1", value 1 the date and value 2 "18". Only Failure is turned into "no number";
    // another exception passes through to the caller.
    try {
        return NumberOfText(values.at(2));
    } catch (const Failure &) {
        return std::nullopt;
    }
}

// The one rule for which departments have a recap. Both the call and the answer condition of
// examinationRecap use it, so that they cannot disagree about a request.
bool isRecapDepartment(const std::optional<double> &department)
{
    // The empty case is tested first because the department may only be dereferenced when it holds
    // a number.
    return !department || *department == 18 || *department == 16;
}

// Inpatient care (16) gets the ward recap; outpatient care (18), and a department that is
// no number, the clinics' recap; another department has no recap and no answer.
Row examinationRecap()
{
    // Both members take the same five parameters in the same order, so the choice between them
    // needs no change to the request's values.
    const MemberCall outpatient = PRINT_MEMBER(frmCrRekapHarianPemeriksaan, Cetak)(0, 1, 2, 3, 4);
    const MemberCall inpatient = PRINT_MEMBER(frmCrRekapHarianPemeriksaan, cetakinap)(0, 1, 2, 3, 4);
    // Both members are listed for the key although a request runs only one of them. The lambda
    // captures them by copy because the row outlives this function, living on in the static
    // dispatcher.
    Row chosen = pelayananRow("cetak-rekapPemeriksaan", "Cetak Laporan Rekap Pemeriksaan",
                     {KeyCall({outpatient, inpatient}, [outpatient, inpatient](const QueryValues &values, const Invoker &invoker) {
                         const std::optional<double> department = pelayananDepartmentOf(values);
                         // Stops before any window is called. A department of 3 ends here, while
                         // "abc" gives no number and passes. Value 2 can be read for the message,
                         // since a refused department was itself parsed from it.
                         if (!isRecapDepartment(department))
                             throw Failure(QStringLiteral("no examination recap for department %1").arg(values.at(2)));
                         // An empty optional is unequal to 16.0, so a missing or non-numeric
                         // department falls to the outpatient member, as 18 does; only 16 reaches
                         // cetakinap.
                         KeyCall::call(department == 16.0 ? inpatient : outpatient, values, invoker);
                     })});
    // Reads the department again from the request's values, since the condition shares no state
    // with the call above.
    chosen.answersWhen = [](const QueryValues &values) { return isRecapDepartment(pelayananDepartmentOf(values)); };
    // Two sample requests, one for each branch: 18 leads to Cetak and 16 to cetakinap.
    return chosen.withDemo({"cetak-rekapPemeriksaan=1&tglAwal={today}&idDepartemen=18&NamaKasir=Dewi+Lestari&view=false",
                            "cetak-rekapPemeriksaan=1&tglAwal={today}&idDepartemen=16&NamaKasir=Dewi+Lestari&view=false"},
                           "LaporanPenerimaan");
}

// Builds the whole table by value. To add a report, add a row whose positions match both the
// member's parameter order and the order in which the request sends its values.
QList<Row> pelayananRows()
{
    // Status texts shared by several rows are named once. examinationRecap spells out the same
    // text as Pemeriksaan itself, so a change to that wording has to be made in both places.
    const char *const Volume = "Cetak Laporan Volume Kegiatan dan Pendapatan";
    const char *const VolumePerKelas = "Cetak Laporan Volume Kegiatan dan Pendapatan Per Kelas";
    const char *const Layanan = "Cetak Laporan Rekap Layanan";
    const char *const Pemeriksaan = "Cetak Laporan Rekap Pemeriksaan";
    const char *const PendapatanRuangan = "Cetak Laporan Rekap Pendapatan Ruangan";
    // The numbers after a member are request positions, in the order of its parameters. For the
    // laboratory key, 1 to 7 are tglAwal, tglAkhir, idDepartemen, idRuangan, idKelompok, NamaKasir
    // and view; 0 is left out because Cetak has no parameter for it. Keys differ in order: the
    // register sends idRuangan before idDepartemen, the clinic revenue the reverse. As the values
    // are texts, swapped positions would compile and filter by the wrong column. In the sample
    // requests "+" stands for a space.
    return {
        pelayananRow("cetak-BukuRegisterPelayanan", "Cetak Buku Register Pelayanan!!",
            {PRINT_MEMBER(frmCRCetakBukuRegisterPelayanan, CetakBukuRegisterPelayanan)(1, 2, 3, 4, 5, 6, 7, 8)})
            .withDemo({"cetak-BukuRegisterPelayanan=1&tglAwal={yesterday}&tglAkhir={today}+23:59&idRuangan=&idDepartemen=&idKelompokPasien=&idDokter=&idPegawai=21&view=false"}, "RegisterPelayanan"),
        pelayananRow("cetak-LaporanPendapatanPoli", "Cetak Laporan Pendapatan Poli",
            {PRINT_MEMBER(frmCRCetakLaporanPendapatanPoli, CetakLaporanPendapatanPoli)(1, 2, 3, 4, 5, 6, 7, 8)})
            .withDemo({"cetak-LaporanPendapatanPoli=1&tglAwal={yesterday}+00:00&tglAkhir={today}+23:59&idDepartemen=&idRuangan=&idKelompokPasien=&idDokter=&idPegawai=21&view=false"}, "LaporanPendapatanPoli"),
        pelayananRow("cetak-RekapLaporanPendapatanPoli", "Cetak Rekap Laporan Pendapatan Poli",
            {PRINT_MEMBER(frmCRCetakRekapLaporanPendapatanPoli, CetakLaporanPendapatanPoli)(1, 2, 3, 4, 5, 6, 7, 8)})
            .withDemo({"cetak-RekapLaporanPendapatanPoli=1&tglAwal={yesterday}+00:00&tglAkhir={today}+23:59&idDepartemen=18&idRuangan=&idKelompokPasien=&idDokter=&idPegawai=21&view=false"}, "LaporanPendapatanPoli"),
        pelayananRow("cetak-LaporanPendapatanInap", Volume,
            {PRINT_MEMBER(frmLaporanPendapatanInap, CetakLaporanPendapatan)(0, 1, 2, 3, 4, 5, 6, 7)})
            .withDemo({"cetak-LaporanPendapatanInap=1&tglAwal={yesterday}+00:00:00&tglAkhir={today}+23:59:59&idDepartemen=&idRuangan=&idKelompok=&namaPrinted=Dewi+Lestari&view=false"}, "LaporanPedapatan"),
        pelayananRow("cetak-LaporanPendapatan-perkelas", VolumePerKelas,
            {PRINT_MEMBER(frmCrRincianPendapatanHarianPerKelas, CetakLaporanPendapatan)(0, 1, 2, 3, 4, 5, 6, 7, 8)})
            .withDemo({"cetak-LaporanPendapatan-perkelas=1&tglAwal={yesterday}+00:00:00&tglAkhir={today}+23:59:59&strNoReg=&idDepartemen=&idRuangan=&idKelas=&namaPrinted=Dewi+Lestari&view=false"}, "LaporanPedapatan"),
        pelayananRow("cetak-LaporanRekapPendapataninap", VolumePerKelas,
            {PRINT_MEMBER(frmCrRekapPendapatanInap, CetakLaporanPendapatan)(0, 1, 2, 3, 4, 5, 6)})
            .withDemo({"cetak-LaporanRekapPendapataninap=1&tglAwal={yesterday}+00:00:00&tglAkhir={today}+23:59:59&idDepartemen=&idRuangan=&namaPrinted=Dewi+Lestari&view=false"}, "LaporanPedapatan"),
        pelayananRow("cetak-detaillayanan", Layanan,
            {PRINT_MEMBER(frmCetakDetailLayananDokter, CetakDetailLayanan)(0, 1, 2, 3, 4, 5, 6, 7, 8)})
            .withDemo({"cetak-detaillayanan=21&tglAwal={yesterday}&tglAkhir={today}&idlaporan=1001&idDepartemen=&idRuangan=&idKelompokPasien=&layanan=&idDokter="}),
        pelayananRow("cetak-rekaplayanan", Layanan,
            {PRINT_MEMBER(frmCetakRekapLayananDokter, CetakRekapLayanan)(0, 1, 2, 3, 4, 5, 6, 7, 8)})
            .withDemo({"cetak-rekaplayanan=21&tglAwal={yesterday}&tglAkhir={today}&idlaporan=1001&idDepartemen=&idRuangan=&idKelompokPasien=&layanan=&idDokter="}),
        pelayananRow("cetak-rekapJasaMedisRI", "Cetak Laporan Jasa Medis",
            {PRINT_MEMBER(frmLaporanJasaMedisRI, CetakLaporan)(1, 2, 3, 4, 5)})
            .withDemo({"cetak-rekapJasaMedisRI=1&tglAwal={yesterday}+00:00:00&tglAkhir={today}+23:59:59&PrinteDBY=Dewi+Lestari&idDokter=&view=false"}, "LaporanPenerimaan"),
        pelayananRow("cetak-rekapLaboratorium", Pemeriksaan,
            {PRINT_MEMBER(frmCrRekapHarianPemeriksaanLaborat, Cetak)(1, 2, 3, 4, 5, 6, 7)})
            .withDemo({"cetak-rekapLaboratorium=1&tglAwal={today}+00:00:00&tglAkhir={today}+23:59:59&idDepartemen=&idRuangan=&idKelompok=&NamaKasir=Dewi+Lestari&view=false"}, "LaporanPenerimaan"),
        examinationRecap(),
        // No report exists for the radiology recap; the key is answered all the same.
        pelayananRow("cetak-rekapRadiologi", Pemeriksaan, {}),
        pelayananRow("cetak-rekapPendapatanObat", "Cetak Pendapatan Obat",
            {PRINT_MEMBER(frmCrRekapHarianPemeriksaan, cetakobat)(0, 1, 2, 3)})
            .withDemo({"cetak-rekapPendapatanObat=1&tglAwal={today}&NamaKasir=Dewi+Lestari&view=false"}, "LaporanPenerimaan"),
        pelayananRow("cetak-LaporanPendapatanksm", Volume,
            {PRINT_MEMBER(frmLaporanPendapatanInapKsm, CetakLaporanPendapatan)(0, 1, 2, 3, 4, 5, 6, 7, 8)})
            .withDemo({"cetak-LaporanPendapatanksm=1&tglAwal={yesterday}+00:00:00&tglAkhir={today}+23:59:59&idDepartemen=&idRuangan=&idKelompok=&idKsm=&namaPrinted=Dewi+Lestari&view=false"}, "LaporanPedapatan"),
        pelayananRow("cetak-LaporanReservasiOnline", "Cetak Laporan Reservasi Online",
            {PRINT_MEMBER(frmLaporanReservasiOnline, CetakLaporanPendapatan)(1, 2, 3, 4, 5)})
            .withDemo({"cetak-LaporanReservasiOnline=1&tglAwal={today}+00:00:00&tglAkhir={today}+23:59:59&statusId=&namaPrinted=Dewi+Lestari&view=false"}, "LaporanPedapatan"),
        pelayananRow("cetak-LaporanPendapatanInapPerKelas", Volume,
            {PRINT_MEMBER(frmLaporanPendapatanInapPerKelas, CetakLaporanPendapatan)(0, 1, 2, 3, 4, 5, 6, 7, 8)})
            .withDemo({"cetak-LaporanPendapatanInapPerKelas=1&tglAwal={yesterday}+00:00:00&tglAkhir={today}+23:59:59&idDepartemen=16&idRuangan=&idKelompok=&kelasfk=&namaPrinted=Dewi+Lestari&view=false"}, "LaporanPedapatan"),
        pelayananRow("cetak-pendapatanruangan", PendapatanRuangan,
            {PRINT_MEMBER(frmCetakRekapPendapatanRuangan, CetakRekapPendapatanRuangan)(0, 1, 2, 3, 4, 5, 6)})
            .withDemo({"cetak-pendapatanruangan=21&tglAwal={yesterday}&tglAkhir={today}&idDepartemen=&idRuangan=&idKelompokPasien=&idDokter="}),
        pelayananRow("cetak-detailpendapatanruangan", PendapatanRuangan,
            {PRINT_MEMBER(frmCetakDetailPendapatanRuangan, CetakDetailPendapatanRuangan)(0, 1, 2, 3, 4, 5, 6)})
            .withDemo({"cetak-detailpendapatanruangan=21&tglAwal={yesterday}&tglAkhir={today}&idDepartemen=&idRuangan=&idKelompokPasien=&idDokter="}),
        pelayananRow("cetak-sensusharianranap", "Cetak Laporan Sensus Harian Rawat Inap",
            {PRINT_MEMBER(frmLaporanSensusHarian, Cetak)(0, 1, 2, 3, 4)})
            .withDemo({"cetak-sensusharianranap=1&tglAwal={today}&tglAkhir={today}+23:59:59&strUserLogin=dewi.lestari&view=false"}, "LaporanPasienPulang"),
    };
}

} // namespace

// Gives access to the one dispatcher of this endpoint, for handling requests as well as for
// callers that need the table itself.
const EndpointDispatcher &frmLaporanPelayanan::endpoint()
{
    // A function-local static is built on the first call, once even if several threads arrive
    // together, and lives until the program ends, so the returned reference stays valid. Within
    // this function its name hides the member function of the same name.
    static const EndpointDispatcher laporanPelayanan(QStringLiteral("laporanPelayanan"), pelayananRows());
    return laporanPelayanan;
}

// Entry point for a request: the choice of row, the call and the answer are all left to the
// dispatcher, and a Failure is not caught here.
QByteArray frmLaporanPelayanan::laporanPelayanan(const RequestQuery &QueryText)
{
    return endpoint().dispatch(QueryText);
}
