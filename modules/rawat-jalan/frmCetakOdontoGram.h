#pragma once

#include "modules/rawat-jalan/ChartStore.h"
#include "printing/engine/ReportDesigner.h"

#include <QWidget>

#include <memory>

class ReportPreview;
class ReportSection;

// The printout of the dental chart ("Varrosk"): the report crOdontoGram with the patient
// and visit of the chart window and the picture file of the chart, shown maximised in the
// viewer alone, printed with the viewer's print button. One shared instance: shown while
// it is open it only comes to the front and keeps its report, whose chart section reads
// the picture file again each time it is laid out. Closing it deletes the picture file.
// Where there is no screen the preview is its PDF, and the window closes at once.
class frmCetakOdontoGram : public QWidget {
    Q_OBJECT
public:
    // What the chart window shows of the visit that the printout prints.
    struct Visit {
        QString visitKey; // norec of the visit's antrianpasiendiperiksa_t row
        qint32 doctorId = 0;
        QString nocm, registered, years, roomClass, patientType;
    };

    // The open preview, or null.
    static frmCetakOdontoGram *openWindow();
    // Loads the shared instance for the chart window's visit and chart, or brings the open
    // one to the front.
    static void present(const Visit &visit, const ChartStore::Stored &chart);

    ReportPreview *ReportViewer1;
    const ReportDesigner *report() const { return report_.get(); }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    frmCetakOdontoGram();
    // false when the hospital database does not open or the visit is gone.
    bool Form_Load(const Visit &visit, const ChartStore::Stored &chart);
    void Form_QueryUnload();

    std::unique_ptr<ReportDesigner> report_;
    ReportSection *sect_ = nullptr;
};
