#pragma once

#include "modules/ffs/OutpatientFeeWindow.h"

// The outpatient and executive-clinic detail windows, which also close the shared
// connection when their preview comes up and when it is closed.
class OutpatientFeeDetailWindow : public OutpatientFeeWindow {
    Q_OBJECT
protected:
    explicit OutpatientFeeDetailWindow(bool executive) : OutpatientFeeWindow({.executive = executive}) {}

    // Opens the connection for the printer list where it is closed, then closes it: the
    // report's rows are read already.
    void Form_Load() override;
    // Closes the connection, but not while a request is being served: the person may close
    // the preview while another request waits in a message box and still needs it.
    void closeEvent(QCloseEvent *event) override;
};
