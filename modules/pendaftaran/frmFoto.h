#pragma once

#include <QString>
#include <QWidget>

class QLabel;

// The patient photo window: for the length of one LoadForm it stays above every other
// window while the operator picks a JPEG file, shows the picture, and stores the file's
// bytes unchanged as the patient's photo.
class frmFoto : public QWidget {
    Q_OBJECT
public:
    frmFoto();

    // Stores the photo of the patient whose pasien_m id is strNoRM: "DONE" when it is
    // stored and reads back the same, "" when the operator cancelled or anything failed
    // (nothing is stored then). strUrl and view are not used.
    QString LoadForm(const QString &strNoRM, const QString &strUrl, const QString &view);

    QLabel *Image1;

private:
    // The bytes of the JPEG file the operator picks; empty when the dialog is cancelled.
    // A name that is no file, a file too large or not a readable JPEG is refused and the
    // dialog comes again.
    QByteArray choosePhoto();
};
