#pragma once

#include <QDialog>
#include <QStringList>

#include <functional>

class QComboBox;

// Chooses the printer of each kind of document: the kind's printer is read from the
// drive-root Setting.ini when a kind is chosen or typed, and "Simpan" writes it back at
// once. A kind the list does not offer can be typed.
class frmSettingPrinter : public QDialog {
    Q_OBJECT
public:
    explicit frmSettingPrinter(QWidget *parent = nullptr);

    // The kinds of document the list offers, in the order the operators know.
    static const QStringList &documentKinds();
    // Where the printer list comes from, asked each time the window opens (the program
    // hands it the printers' own look-up, bounded by the scheduler's wait); none lists none.
    static void setPrinterNames(std::function<QStringList()> names);

private:
    void showPrinterOf(const QString &kind);
    void save();

    QComboBox *kinds_;
    QComboBox *printers_;
};
