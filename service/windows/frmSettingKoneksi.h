#pragma once

#include <QDialog>
#include <array>

class QLineEdit;

// Edits the database settings of the program-folder Setting.ini (host, port, user,
// password, database). Shows what the file holds when it opens; "Simpan" writes all
// five at once, the password encrypted for the current user.
class frmSettingKoneksi : public QDialog {
    Q_OBJECT
public:
    explicit frmSettingKoneksi(QWidget *parent = nullptr);

    // Shows the window without waiting for it, as after a failed database open: one
    // window at a time, an open one is shown again as it stands.
    static void showNotModal();

private:
    void load();
    void save();

    std::array<QLineEdit *, 5> boxes_{};
};
