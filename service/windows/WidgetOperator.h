#pragma once

#include "text/Operator.h"

// The operator at the workstation's screen: real message boxes, the open-file and print
// dialogs, and modal windows.
class WidgetOperator : public Operator {
public:
    Answer message(const Message &message) override;
    QString openFileName(const FileRequest &request) override;
    PrintChoice choosePrinter(const PrintRequest &request) override;
    int showModal(QWidget &window) override;
    void showWindow(QWidget &window) override;
    bool hasScreen() const override { return true; }

    // "Pictures (*.jpg)|*.jpg;*.jpeg|All|*.*" as a Qt file-dialog filter.
    static QString qtFileFilter(const QString &filter);
};
