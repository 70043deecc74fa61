// The registration proofs and the tracer sheet of frmCetakPendaftaran.
#include "modules/pendaftaran/frmCetakPendaftaran.h"

#include "data/FirstAddress.h"
#include "printing/compose/ReportTexts.h"

#include <QHostInfo>

namespace {

// One row per queue entry of the registration, in the order the rooms were visited.
const QString QueueOrder = QStringLiteral(" WHERE pd.noregistrasi = ? ORDER BY apd.tglregistrasi, apd.norec");

// The queue number carries the doctor's queue code in front when the doctor has one.
const QString ProofColumns = QStringLiteral(
    "SELECT pd.noregistrasi, ps.nocm, ps.tgllahir, ps.namapasien, pd.tglregistrasi, jk.reportdisplay AS jk,"
    " al.alamatlengkap, al.mobilephone2, ru.namaruangan AS ruanganperiksa, pg.namalengkap AS namadokter,"
    " kp.kelompokpasien, COALESCE(pg.kodeantrian, '') || apd.noantrian AS noantrian");

// The inner joins decide who gets a proof: a registration without a matching gender, room, patient
// group or queue entry yields no row. The doctor is a LEFT JOIN, so a missing one leaves only the
// name null. COALESCE in ProofColumns then keeps the queue number, since || with a null would make
// it null: code "B" and number 12 give "B12", no code gives "12".
const QString ProofJoins = QStringLiteral(
    " FROM pasiendaftar_t pd"
    " INNER JOIN pasien_m ps ON ps.id = pd.nocmfk")
    + FirstAddress::join(QStringLiteral("al"))
    + QStringLiteral(
    " INNER JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk"
    " INNER JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk"
    " LEFT JOIN pegawai_m pg ON pg.id = pd.objectpegawaifk"
    " INNER JOIN kelompokpasien_m kp ON kp.id = pd.objectkelompokpasienlastfk"
    " INNER JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec");

// The parts are joined when the program starts, in order of definition, so they must stay above
// this line. The LEFT JOIN keeps registrations without a reservation. ruid and tanggalreservasi
// are read by the section handlers of cetakBuktiPendaftaran().
const QString ProofQuery = ProofColumns
                           + QStringLiteral(", pd.statuspasien, apr.noreservasi, apr.tanggalreservasi, ru.id AS ruid")
                           + ProofJoins
                           + QStringLiteral(" LEFT JOIN antrianpasienregistrasi_t apr ON apr.noreservasi = pd.statusschedule")
                           + QueueOrder;

// Has no reservation join, as the caller supplies that number, and so no ruid or tanggalreservasi
// for section handlers to read.
const QString OnlineProofQuery = ProofColumns + ProofJoins + QueueOrder;

// More lenient than the proofs: gender, room and patient group may be missing, while patient and
// queue entry may not. The queue number comes without the doctor's code in front.
const QString TracerQuery = QStringLiteral(
    "SELECT pd.noregistrasi, ps.nocm, ps.tgllahir, ps.namapasien, pd.tglregistrasi, jk.reportdisplay AS jk,"
    " al.alamatlengkap, al.mobilephone2, ru.namaruangan AS ruanganperiksa, pg.namalengkap AS namadokter,"
    " kp.kelompokpasien, apd.noantrian, pd.statuspasien, ps.namaayah"
    " FROM pasiendaftar_t pd"
    " INNER JOIN pasien_m ps ON ps.id = pd.nocmfk"
    " INNER JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec")
    + FirstAddress::join(QStringLiteral("al"))
    + QStringLiteral(
    " LEFT JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk"
    " LEFT JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk"
    " LEFT JOIN pegawai_m pg ON pg.id = pd.objectpegawaifk"
    " LEFT JOIN kelompokpasien_m kp ON kp.id = pd.objectkelompokpasienlastfk")
                            + QueueOrder;

// The letter each of the front-desk rooms calls its queue by.
QString queueLetter(int roomId)
{
    static const QList<QPair<int, QString>> letters = {
        {567, QStringLiteral("A")}, {566, QStringLiteral("B")}, {563, QStringLiteral("C")}, {564, QStringLiteral("D")}};
    for (const auto &[room, letter] : letters)
        if (room == roomId)
            return letter;
    // A room outside the list gets an empty letter. The same holds for a ruid that is null or not
    // a number, because toInt() then gives 0, which matches no entry.
    return QString();
}

} // namespace

void frmCetakPendaftaran::cetakBuktiPendaftaran(const QString &strNorec, const QString &Petugas, const QString &view)
{
    printDocument({QStringLiteral("Cr_cetakBuktiPendaftaran"), QStringLiteral("BuktiPendaftaran")}, view,
                  OnFailure::MessageBox, [&](ReportDesigner &report) {
                      // The value is compared with pd.noregistrasi, so strNorec has to carry the
                      // registration number here, not the row key pd.norec. The online proof and
                      // the tracer bind it the same way.
                      bindQuery(report, ProofQuery, {strNorec});
                      report.ReportObjects().Item(QStringLiteral("txtPetugas"))
                          .SetText(ReportTexts::TextOrDash(Petugas));

                      // The handlers run when a section is formatted, after this lambda has ended,
                      // so they copy a pointer instead of capturing locals by reference. The
                      // report itself is owned by reports_.
                      ReportDesigner *proof = &report;
                      report.Sections().Item(QStringLiteral("Section6")).onFormat([proof] {
                          // Read while formatting, when the object holds the current row's value:
                          // a ruid of 566 puts "B" into txtHurufAntrian.
                          const int room = proof->ReportObjects().Item(QStringLiteral("ruid")).Value().toInt();
                          proof->ReportObjects().Item(QStringLiteral("txtHurufAntrian")).SetText(queueLetter(room));
                      });
                      // A registration without a reservation reads its absent date as the
                      // empty text, so its proof leaves the reservation out as well.
                      report.Sections().Item(QStringLiteral("Section9")).onFormat([proof] {
                          const QVariant date = proof->ReportObjects().Item(QStringLiteral("tanggalreservasi")).Value();
                          // Sets the flag both ways on each format, so a section hidden for one
                          // row comes back for a row that has a date.
                          proof->Sections().Item(QStringLiteral("Section9")).Suppress(date.toString().isEmpty());
                      });
                  });
}

void frmCetakPendaftaran::cetakBuktiPendaftaranOnlines(const QString &strNorec, const QString &view,
                                                       const QString &noReservasi)
{
    printDocument({QStringLiteral("Cr_cetakBuktiPendaftaranOnline"), QStringLiteral("BuktiPendaftaran")}, view,
                  OnFailure::MessageBox, [&](ReportDesigner &report) {
                      bindQuery(report, OnlineProofQuery, {strNorec});
                      // Printed as the caller gives it, with no dash for an empty number, unlike
                      // txtPetugas on the ordinary proof.
                      report.ReportObjects().Item(QStringLiteral("txtNoReservasi")).SetText(noReservasi);
                  });
}

void frmCetakPendaftaran::cetakTracer(const QString &strNorec, const QString &view)
{
    printDocument({QStringLiteral("Cr_cetakLabelTracer"), QStringLiteral("Tracer1")}, view, OnFailure::MessageBox,
                  [&](ReportDesigner &report) {
                      // The name of the machine this program runs on, not of the database server
                      // or the printer.
                      const QString workstation = QHostInfo::localHostName();
                      bindQuery(report, TracerQuery, {strNorec});
                      report.ReportObjects().Item(QStringLiteral("txtKomputer")).SetText(workstation);
                  });
}
