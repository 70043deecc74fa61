#pragma once

#include "text/Operator.h"

// Nobody is at the screen: every message goes to standard error with its title, and
// every question is answered as a closed box or a cancelled dialog.
class HeadlessOperator : public Operator {
public:
    Answer message(const Message &message) override;
    QString openFileName(const FileRequest &request) override;
    PrintChoice choosePrinter(const PrintRequest &request) override;
    int showModal(QWidget &window) override;
    void showWindow(QWidget &window) override;
};
