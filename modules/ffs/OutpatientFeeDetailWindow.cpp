/*
 * Makes sure the shared connection is open while the base window loads and releases it afterwards;
 * closing the window releases it again, unless a request is still running.
 */
#include "modules/ffs/OutpatientFeeDetailWindow.h"

#include "data/Koneksi.h"
#include "data/RequestInProgress.h"

void OutpatientFeeDetailWindow::Form_Load()
{
    if (!Koneksi::isOpen())
        Koneksi::OpenConnection();
    OutpatientFeeWindow::Form_Load();
    if (Koneksi::isOpen())
        Koneksi::closeConnection();
}

void OutpatientFeeDetailWindow::closeEvent(QCloseEvent *event)
{
    OutpatientFeeWindow::closeEvent(event);
    if (Koneksi::isOpen() && !RequestInProgress::any())
        Koneksi::closeConnection();
}
