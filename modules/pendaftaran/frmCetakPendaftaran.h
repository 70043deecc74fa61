#pragma once

#include "printing/shell/ReportWindow.h"

#include <functional>
#include <map>
#include <memory>

// The report window of the registration documents. Unlike the shell it keeps one report
// per definition and remembers which document it shows, so its Cetak and Option buttons
// act on that document; its preview starts on the printer last used with a Cetak button
// of the registration documents or the pharmacy queue ticket, and Cetak remembers it.
//
// A document's member is thin: it names its document and fills the report through
// printDocument(), which runs the steps every member shares.
class frmCetakPendaftaran : public ReportWindow {
    Q_OBJECT
public:
    frmCetakPendaftaran();

    // The registration proof: queue number and letter, room, doctor, patient, the
    // reservation when there is one, and the registering officer ("-" when empty).
    void cetakBuktiPendaftaran(const QString &strNorec, const QString &Petugas, const QString &view);
    // The registration proof of an online reservation, with the caller's reservation number.
    void cetakBuktiPendaftaranOnlines(const QString &strNorec, const QString &view, const QString &noReservasi);
    // The tracer sheet, naming the workstation that printed it.
    void cetakTracer(const QString &strNorec, const QString &view);
    // The insurer's eligibility letter in its older layout, headed by the hospital's name
    // from the profile kdProfile (empty: no name; no such profile: "-").
    void cetakSep(const QString &strNorec, const QString &kdProfile, const QString &view);
    // The insurer's eligibility letter in its current layout.
    void cetakSepNew(const QString &strNorec, const QString &view);
    // The services billed on a registration, every room visit included.
    void cetakBuktiLayanan(const QString &strNorec, const QString &strIdPegawai, const QString &view);
    // The services of one room of a registration, or of one visit for a radiology order
    // ("ORDERRADIOLOGI" and the visit's id); "" for every room. Its failures reach the
    // caller.
    void cetakBuktiLayananRuangan(const QString &strNorec, const QString &strIdPegawai,
                                  const QString &strIdRuangan, const QString &view);
    // A registration's services, of one room and one product when those are not "".
    void cetakBuktiLayananRuanganPerTindakan(const QString &strNorec, const QString &strIdPegawai,
                                             const QString &strIdRuangan, const QString &strIdTindakan,
                                             const QString &view);
    // The proofs of the service rows listed in strNorec, joined by "|"; strIdRuangan is
    // not read. Per procedure, priced by the fee component, and for a surgery with
    // its fee sums.
    void cetakBuktiLayananRuanganPerTindakanByNorec(const QString &strNorec, const QString &strIdPegawai,
                                                    const QString &strIdRuangan, const QString &view);
    void cetakBuktiLayananJasa(const QString &strNorec, const QString &strIdPegawai, const QString &strIdRuangan,
                               const QString &view);
    void cetakBuktiLayananRuanganBedah(const QString &strNorec, const QString &strIdPegawai,
                                       const QString &strIdRuangan, const QString &view);
    // The outpatient summary list of the patient with medical-record number strNorec.
    void cetakSummaryList(const QString &strNorec, const QString &view);
    // The header of the emergency triage sheet of registration number strNorec.
    void cetakTriage(const QString &strNorec, const QString &view);
    // The inpatient admission and discharge sheet of the visit strNorec, with the
    // caller's age text umur ("-" when empty). Its failures reach the caller.
    void cetakLembarMasukByNorec_APD(const QString &strNorec, const QString &umur, const QString &view);
    // The general consent of the inpatient visits of registration number strNorec.
    void cetakPersetujuan(const QString &strNorec, const QString &view);
    // The national insurer's claim form of registration number strNorec, signed by the
    // officer with pegawai_m id Petugas; printed, two copies of its first page. Its
    // failures reach the caller.
    void cetakBlangkoBpjs(const QString &strNorec, const QString &Petugas, const QString &view);
    // Patient labels of a registration, qty identical rows of them: a sheet of four
    // labels a row, the label printer's two a row, and labels with the patient's photo
    // (the hospital's default photo for a patient without one).
    void cetakLabelPasien(const QString &strNorec, const QString &view, const QString &qty);
    void cetakLabelPasienZebra(const QString &strNorec, const QString &view, const QString &qty);
    void cetakLabelPasien_3(const QString &strNorec, const QString &view, const QString &qty);

protected:
    struct Document {
        QString definition;
        // The Printer key of the drive-root Setting.ini that prints it without preview.
        QString printerKey;
        PrintRun printRun = {};
    };

    enum class OnFailure {
        // The member's own handler: the failure box (FailureBox); the member ends and the
        // caller hears nothing.
        MessageBox,
        // No handler: the failure reaches the caller.
        ReachCaller,
    };

    // Leaves the shared instance slot, makes the document the shown one with a fresh
    // report of its definition, lets fill give it its query, fields and texts, then
    // prints it when view is exactly "false" (and unloads the window) or previews it.
    // A window whose member failed before its preview is shown is discarded.
    void printDocument(const Document &document, const QString &view, OnFailure onFailure,
                       const std::function<void(ReportDesigner &report)> &fill);
    // The member's query as the report's rows, with every value bound.
    void bindQuery(ReportDesigner &report, const QString &sql, const QVariantList &values);

    ReportDesigner *shownReport() const override;
    QString loadPrinterName() const override;
    void cmdCetak_Click() override;

private:
    // The fields every proof but the registration's binds first, in this order.
    void bindRoomFields(ReportDesigner &report);
    // The line fields of the proofs of a list of service rows, priced as they are.
    void bindListFields(ReportDesigner &report, const QString &classColumn);
    // The hand-filled place-and-date line of the forms signed on paper (lblTempatTanggal):
    // the hospital's place name before the definition's blank for the date.
    static void placeOnDateLine(ReportDesigner &report);

    std::map<QString, std::unique_ptr<ReportDesigner>> reports_;
    QString shownDefinition_;
    // The printer of the last Cetak of this window.
    QString chosenPrinter_;
};
