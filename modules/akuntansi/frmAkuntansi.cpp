/*
 * Maps the request keys of the accounting endpoint to print calls. rows builds the table, endpoint
 * gives it once to a dispatcher, and akuntansi passes its requests to that dispatcher. Some keys
 * have a fixed call; others choose when the request arrives, by reading value 3 as a department.
 * Values are counted from 0 and include the key's own, so in a request of cetak-jurnal, tglAwal,
 * tglAkhir and idDepartemen=16, value 3 is 16.
 */
#include "modules/akuntansi/frmAkuntansi.h"

#include "data/MemberCall.h"
#include "modules/akuntansi/RevenueJournalWindow.h"
#include "modules/akuntansi/frmLaporanJurnalBalik.h"
#include "modules/akuntansi/frmLaporanJurnalBalikDetail.h"
#include "modules/akuntansi/frmLaporanJurnalDetailRev.h"
#include "modules/akuntansi/frmLaporanJurnalPenjamin.h"
#include "modules/akuntansi/frmLaporanJurnalRev.h"
#include "text/Failure.h"
#include "text/NumberText.h"

#include <optional>

namespace {

using Row = EndpointDispatcher::Row;

const QString Journal = QStringLiteral("Cetak Jurnal");

Row akuntansiRow(const char *key, std::vector<KeyCall> calls)
{
    // The row starts with the common status text; a row whose text depends on the request sets
    // statusWhen afterwards.
    return Row{QString::fromLatin1(key), Journal, std::nullopt, std::move(calls)};
}

// Value 3 as a number; none when it is no number (an empty value included) or the
// request has no value 3.
std::optional<double> departmentOf(const QueryValues &values)
{
    // Failure is turned into an empty result, so that a missing or unreadable department becomes a
    // case the callers can choose by and does not end the request here. Other exceptions pass
    // through.
    try {
        return NumberOfText(values.at(3));
    } catch (const Failure &) {
        return std::nullopt;
    }
}

bool isInpatient(const QueryValues &values)
{
    // An empty optional is not equal to 16.0, so a missing or non-numeric value counts as not
    // inpatient. The number is compared and not the text.
    return departmentOf(values) == 16.0;
}

// Inpatient care (16) calls the journal's inpatient member, any other value its
// outpatient one.
Row byDepartment(const char *key, const MemberCall &outpatient, const MemberCall &inpatient)
{
    // Both members are captured by copy because the row outlives the references passed to this
    // function. The choice is made per request, from its own values.
    return akuntansiRow(key, {KeyCall({outpatient, inpatient}, [outpatient, inpatient](const QueryValues &values, const Invoker &invoker) {
                   KeyCall::call(isInpatient(values) ? inpatient : outpatient, values, invoker);
               })});
}

// The administration fees are journalled for inpatient care alone: 16, or a value that is
// no number, calls the inpatient member; another number calls nothing and answers nothing.
Row inpatientOnly(const char *key, const MemberCall &inpatient)
{
    // An empty value gives false here and so prints the inpatient journal, whereas byDepartment
    // sends the same value to the outpatient member. A value of 18 gives true, 16 gives false.
    const auto otherDepartment = [](const QueryValues &values) {
        const std::optional<double> department = departmentOf(values);
        return department && *department != 16;
    };
    // The call and the answer test below use the same predicate and must go on doing so: 18 throws
    // and is not answered, 16 prints and is answered.
    Row chosen =
        akuntansiRow(key, {KeyCall({inpatient}, [inpatient, otherDepartment](const QueryValues &values, const Invoker &invoker) {
                // The message can read value 3, since the predicate is true only after that value
                // has been read as a number.
                if (otherDepartment(values))
                    throw Failure(QStringLiteral("no administration-fee journal for department %1").arg(values.at(3)));
                KeyCall::call(inpatient, values, invoker);
            })});
    // A request without value 3 calls nothing and answers all the same.
    chosen.answersWhen = [otherDepartment](const QueryValues &values) { return !otherDepartment(values); };
    return chosen;
}

QList<Row> rows()
{
    Row nonCash = byDepartment("cetak-jurnal-balik",
                               PRINT_MEMBER(frmLaporanJurnalBalik, CetakLaporanJurnalBalik)(0, 1, 2, 3, 4, 5, 6),
                               PRINT_MEMBER(frmLaporanJurnalBalik, CetakLaporanJurnalBalikInap)(0, 1, 2, 3, 4, 5, 6));
    // The test that picks the member also picks the status text, so the two agree: 16 calls the
    // inpatient member and reports the inpatient text, 18 or an empty value gives the common one.
    nonCash.statusWhen = [](const QueryValues &values) {
        return isInpatient(values) ? QStringLiteral("Cetak Jurnal Inap") : Journal;
    };
    nonCash = nonCash.withDemo({"cetak-jurnal-balik=1&tglAwal={yesterday}&tglAkhir={yesterday}&idDepartemen=18&idRuangan=&namaPrinted=Dewi+Lestari&view=false",
                                "cetak-jurnal-balik=1&tglAwal={yesterday}&tglAkhir={yesterday}&idDepartemen=16&idRuangan=&namaPrinted=Dewi+Lestari&view=false"},
                               "LaporanJurnal");
    // The numbers after a member name the request values that fill its parameters, in order. For
    // the revenue journals value 0 lands in the unused idKasir, while in the demo requests of the
    // two -rev keys it is a journal number. Those keys have a fixed call, as their value 3 is a
    // description or a typeDetail and no department. For the keys built by byDepartment the demo
    // requests cover both branches, so a new key of that sort needs one with 16 and one without.
    return {
        byDepartment("cetak-jurnal", PRINT_MEMBER(frmLaporanJurnalHarian, CetakLaporanJurnal)(0, 1, 2, 3, 4, 5, 6),
                     PRINT_MEMBER(frmLaporanJurnalHarian, CetakLaporanJurnalInap)(0, 1, 2, 3, 4, 5, 6))
            .withDemo({"cetak-jurnal=1&tglAwal={yesterday}+00:00:00&tglAkhir={yesterday}+23:59:59&idDepartemen=18&idRuangan=&namaPrinted=Dewi+Lestari&view=false", "cetak-jurnal=1&tglAwal={yesterday}+00:00:00&tglAkhir={yesterday}+23:59:59&idDepartemen=16&idRuangan=&namaPrinted=Dewi+Lestari&view=false"}, "LaporanJurnal"),
        byDepartment("cetak-jurnal-detail",
                     PRINT_MEMBER(frmLaporanJurnalDetail, CetakLaporanJurnal)(0, 1, 2, 3, 4, 5, 6),
                     PRINT_MEMBER(frmLaporanJurnalDetail, CetakLaporanJurnalInap)(0, 1, 2, 3, 4, 5, 6))
            .withDemo({"cetak-jurnal-detail=1&tglAwal={yesterday}+00:00:00&tglAkhir={yesterday}+23:59:59&idDepartemen=&idRuangan=&namaPrinted=Dewi+Lestari&view=false", "cetak-jurnal-detail=1&tglAwal={yesterday}+00:00:00&tglAkhir={yesterday}+23:59:59&idDepartemen=16&idRuangan=&namaPrinted=Dewi+Lestari&view=false"}, "LaporanJurnal"),
        akuntansiRow("cetak-jurnal-penjamin",
            {PRINT_MEMBER(frmLaporanJurnalPenjamin, CetakLaporanJurnal)(0, 1, 2, 3, 4, 5, 6)})
            .withDemo({"cetak-jurnal-penjamin=1&tglAwal={yesterday}&tglAkhir={today}&idDepartemen=&idRuangan=&namaPrinted=Dewi+Lestari&view=false"}, "LaporanJurnal"),
        nonCash,
        byDepartment("cetak-jurnal-balik-detail",
                     PRINT_MEMBER(frmLaporanJurnalBalikDetail, CetakLaporanJurnalBalikDetail)(0, 1, 2, 3, 4, 5, 6),
                     PRINT_MEMBER(frmLaporanJurnalBalikDetail, CetakLaporanJurnalBalikDetailInap)(0, 1, 2, 3, 4, 5, 6))
            .withDemo({"cetak-jurnal-balik-detail=1&tglAwal={yesterday}&tglAkhir={yesterday}&idDepartemen=18&idRuangan=&namaPrinted=Dewi+Lestari&view=false", "cetak-jurnal-balik-detail=1&tglAwal={yesterday}&tglAkhir={yesterday}&idDepartemen=16&idRuangan=&namaPrinted=Dewi+Lestari&view=false"}, "LaporanJurnal"),
        inpatientOnly("cetak-jurnal-administrasi",
                      PRINT_MEMBER(frmLaporanJurnaAdmin, CetakLaporanJurnalInap)(0, 1, 2, 3, 4, 5, 6))
            .withDemo({"cetak-jurnal-administrasi=1&tglAwal={yesterday}+00:00:00&tglAkhir={yesterday}+23:59:59&idDepartemen=16&idRuangan=&namaPrinted=Dewi+Lestari&view=false"}, "LaporanJurnal"),
        inpatientOnly("cetak-jurnal-administrasi-detail",
                      PRINT_MEMBER(frmLaporanJurnalAdminDetail, CetakLaporanJurnalInap)(0, 1, 2, 3, 4, 5, 6))
            .withDemo({"cetak-jurnal-administrasi-detail=1&tglAwal={yesterday}+00:00:00&tglAkhir={yesterday}+23:59:59&idDepartemen=16&idRuangan=&namaPrinted=Dewi+Lestari&view=false"}, "LaporanJurnal"),
        akuntansiRow("cetak-jurnal-rev", {PRINT_MEMBER(frmLaporanJurnalRev, CetakLaporanJurnal)(0, 1, 2, 3, 4, 5, 6)})
            .withDemo({"cetak-jurnal-rev=ACC7PN-9701-00001&tglAwal={yesterday}&tglAkhir={yesterday}&deskripsi=Jurnal+Pendapatan+Harian+Rawat+Jalan+dan+Penjualan+Obat+Bebas+Apotek+Rawat+Jalan&noPosted=PST-2412-970001&namaPrinted=Dewi+Lestari&view=false"}, "LaporanJurnal"),
        akuntansiRow("cetak-jurnal-detail-rev",
            {PRINT_MEMBER(frmLaporanJurnalDetailRev, CetakLaporanJurnal)(0, 1, 2, 3, 4, 5, 6)})
            .withDemo({"cetak-jurnal-detail-rev=ACC7PN-9701-00001&tglAwal={yesterday}&tglAkhir={yesterday}&typeDetail=&idRuangan=&namaPrinted=Dewi+Lestari&view=false", "cetak-jurnal-detail-rev=ACC7PN-9701-00001&tglAwal={yesterday}&tglAkhir={yesterday}&typeDetail=BEDAHARGA&idRuangan=&namaPrinted=Dewi+Lestari&view=false", "cetak-jurnal-detail-rev=ACC7PN-9701-00003&tglAwal={yesterday}&tglAkhir={yesterday}&typeDetail=&idRuangan=&namaPrinted=Dewi+Lestari&view=false", "cetak-jurnal-detail-rev=ACC7KS-9701-00001&tglAwal={yesterday}&tglAkhir={yesterday}&typeDetail=&idRuangan=&namaPrinted=Dewi+Lestari&view=false", "cetak-jurnal-detail-rev=ACC7RS-9701-00001&tglAwal={yesterday}&tglAkhir={yesterday}&typeDetail=&idRuangan=&namaPrinted=Dewi+Lestari&view=false"}, "LaporanJurnal"),
    };
}

} // namespace

const EndpointDispatcher &frmAkuntansi::endpoint()
{
    // A function-local static is built on the first call, and only once even if several threads
    // arrive together. Later calls share the same table, so whatever depends on a request has to
    // sit in the rows' functions and not in rows itself.
    static const EndpointDispatcher akuntansi(QStringLiteral("akuntansi"), rows());
    return akuntansi;
}

QByteArray frmAkuntansi::akuntansi(const RequestQuery &QueryText)
{
    return endpoint().dispatch(QueryText);
}
