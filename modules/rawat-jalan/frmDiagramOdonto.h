#pragma once

#include "modules/rawat-jalan/OdontogramChart.h"

#include <QString>
#include <QVariant>
#include <QWidget>

class OdontogramChartWidget;
class QButtonGroup;
class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

// The dental chart window (" Odontogram"): the patient and visit of the request that
// opened it, the chart the operator marks, the note and the examination date. It stays
// open, modeless, after its request has been answered; a later request loads its visit
// into the same window. "&Tutup" and the close box unload it, discarding the chart.
class frmDiagramOdonto : public QWidget {
    Q_OBJECT
public:
    // The window's single shared instance, loaded on first use.
    static frmDiagramOdonto &instance();
    // Whether the shared instance is loaded.
    static bool isLoaded();

    frmDiagramOdonto();
    ~frmDiagramOdonto() override;

    // What the window holds of the loaded visit; empty when it holds no patient.
    struct LoadedVisit {
        QString visitKey;   // norec of the visit's antrianpasiendiperiksa_t row
        qint32 doctorId = 0;
        qint32 userId = 0;
        QString nocm;       // the patient's medical-record number
        QVariant patientId; // pasien_m.id, whose latest chart is replayed
        bool operator==(const LoadedVisit &) const = default;
    };

    // Empties the window, then loads the visit norec_apd opened by the doctor dokter and
    // the user IdUser (both ids whole numbers; one that is no number or lies outside the
    // 32-bit range fails the load). A visit that does not exist, or an empty value,
    // leaves the window empty, holding no patient.
    void LoadDataPasien(const QString &norec_apd, const QString &dokter, const QString &IdUser);
    // Replays the held patient's most recent stored chart, whatever its visit, with its
    // note; a window holding no patient stays empty.
    void subLoadDetailCatatanOdonto();

    const LoadedVisit &loadedVisit() const { return visit_; }
    OdontogramChart &chart() { return chart_; }
    const OdontogramChart &chart() const { return chart_; }

    QLineEdit *txtNoPendaftaran, *txtNoCM, *txtNamaPasien, *txtSex, *txtKls, *txtJenisPasien, *txtTglDaftar;
    QLineEdit *txtThn, *txtBln, *txtHr;
    QLineEdit *txtKeterangan;
    OdontogramChartWidget *picDiagramOdondo;
    QButtonGroup *optAksi;
    QCheckBox *chkShowHideGigiHilang;
    QDateEdit *dtpTglPeriksa;
    QPushButton *cmdSimpan, *cmdCetakOdonto, *cmdTutup;

protected:
    void closeEvent(QCloseEvent *event) override;
    // F1 captures the chart into the picture file, without the printout.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildPatientFrame();
    void buildChartFrame();
    void buildActionFrame();
    void buildBottomFrame();
    void Form_Load();
    // A chart, patient fields and note of no patient, action 0 selected.
    void empty();
    // "&Simpan": the chart as a new chart of the visit, whole or not at all.
    void cmdSimpan_Click();
    // "&Cetak": the held patient's latest stored chart, captured and previewed.
    void cmdCetakOdonto_Click();
    // The chart area into the picture file; false when the file cannot be written.
    bool CaptureChart();
    void unload();

    OdontogramChart chart_;
    LoadedVisit visit_;
};
