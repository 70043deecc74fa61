#pragma once

#include "printing/shell/ReportWindow.h"

// The appointment letter: appointment number, patient, doctor, clinic, date and time of
// the appointment, its remark, the place-and-date line and the staff text the caller
// gives. No appointment found: nothing is printed or shown.
class frmCRCetakPasienPerjanjian : public ReportWindow {
    Q_OBJECT
public:
    frmCRCetakPasienPerjanjian();

    // The appointment whose row key is strNorec.
    void CetakPerjanjian(const QString &strNorec, const QString &strIdPegawai, const QString &view);
    // The patient's most recently entered appointment.
    void CetakPerjanjianbypasienID(const QString &strpasienID, const QString &strIdPegawai, const QString &view);

private:
    void printLetter(const QString &filter, const QString &value, const QString &strIdPegawai, const QString &view);
};
