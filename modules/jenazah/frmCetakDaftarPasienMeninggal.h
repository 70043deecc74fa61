#pragma once

#include "printing/engine/ReportDesigner.h"

#include <QString>
#include <QWidget>

#include <memory>

class ReportPreview;

// The death certificate of a mortuary patient, always previewed: a window with the viewer
// alone, whose print button asks for the printer. While the person has it open it is the
// one certificate window: the next certificate is drawn into it in place of the last.
class frmCetakDaftarPasienMeninggal : public QWidget {
    Q_OBJECT
public:
    // The open window, or a new one when none is open.
    static frmCetakDaftarPasienMeninggal &instance();

    // The certificate of the patient of that registration number. Fails, showing no new
    // certificate, when the hospital's profile or the patient cannot be read.
    void Cetak(const QString &noregistrasi);

    ReportPreview *ReportViewer1;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    frmCetakDaftarPasienMeninggal();
    void present(ReportDesigner &report);

    std::unique_ptr<ReportDesigner> report_;
};
