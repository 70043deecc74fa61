/*
 * Builds and serves the window from one table: row i of Fields gives the label, place and key of
 * boxes_[i], so the constructor, load() and save() all walk the same index. The password alone
 * takes a detour, decrypted on its way into the box and encrypted on its way to the file. The
 * constructor calls load() last, when all the boxes exist.
 */
#include "service/windows/frmSettingKoneksi.h"

#include "data/ProtectedPassword.h"
#include "data/Settings.h"
#include "service/windows/SettingsSave.h"
#include "service/windows/SettingsWindowStyle.h"
#include "text/Operator.h"
#include "text/Protected.h"
#include "text/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {

// label and box are object names, caption is the text shown, and key is the entry in the settings
// file; top and width are in twips.
struct Field {
    const char *label;
    const char *caption;
    const char *box;
    const char *key;
    int top;
    int width;
};

// In the order they are read and saved.
const Field Fields[] = {
    {"Label1", "Host :", "Text1", "a", 240, 2175},
    {"Label2", "Port :", "Text2", "b", 720, 1695},
    {"Label3", "User Name :", "Text3", "c", 1200, 2895},
    {"Label4", "Password :", "Text4", "d", 1680, 2895},
    {"Label5", "Database :", "Text5", "e", 2160, 2895},
};
// Must follow the password's row if the table is reordered: otherwise the password would be shown
// in clear and stored unencrypted, and another setting encrypted in its place.
constexpr int PasswordField = 3;

const QString FileName = QStringLiteral("Setting.ini");
const QString Section = QStringLiteral("Koneksi");

} // namespace

frmSettingKoneksi::frmSettingKoneksi(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSettingKoneksi"));
    SettingsWindowStyle::apply(*this, QStringLiteral("Setting Koneksi"), Twips::size(4650, 3660));

    // The loop runs over the boxes, not the table, so Fields needs at least as many rows as boxes_
    // has places.
    for (size_t i = 0; i < boxes_.size(); ++i) {
        const Field &field = Fields[i];
        auto *label = new QLabel(QString::fromLatin1(field.caption), this);
        label->setObjectName(QLatin1String(field.label));
        label->setGeometry(Twips::rect(120, field.top, 1215, 255));
        boxes_[i] = new QLineEdit(this);
        boxes_[i]->setObjectName(QLatin1String(field.box));
        boxes_[i]->setGeometry(Twips::rect(1560, field.top, field.width, 360));
    }
    boxes_[PasswordField]->setEchoMode(QLineEdit::Password);
    boxes_[PasswordField]->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));   // "*"

    auto *saveButton = new QPushButton(QStringLiteral("Simpan"), this);
    saveButton->setObjectName(QStringLiteral("Command1"));
    saveButton->setGeometry(Twips::rect(1680, 3000, 1095, 375));
    // Keeps Enter in one of the boxes from pressing the button, as a dialog would otherwise do, so
    // nothing is saved by accident.
    saveButton->setAutoDefault(false);
    connect(saveButton, &QPushButton::clicked, this, &frmSettingKoneksi::save);

    load();
}

void frmSettingKoneksi::showNotModal()
{
    // The pointer turns null by itself when the window deletes itself on closing. The next call
    // then builds a new one that reads the file again, while a window still open keeps what was
    // typed.
    static QPointer<frmSettingKoneksi> shown;
    if (!shown) {
        shown = new frmSettingKoneksi;
        shown->setAttribute(Qt::WA_DeleteOnClose);
    }
    Operator::current().showWindow(*shown);
}

// The first setting that cannot be read leaves its box and the later ones empty.
void frmSettingKoneksi::load()
{
    protectedStep(QStringLiteral("Setting Koneksi: reading the connection settings"), [this] {
        for (size_t i = 0; i < boxes_.size(); ++i) {
            const QString value = ReadAppSetting(FileName, Section, QLatin1String(Fields[i].key));
            boxes_[i]->setText(i == PasswordField ? ProtectedPassword::unprotect(value) : value);
        }
    });
}

// The first failure ends the saving; what was written before it stays.
void frmSettingKoneksi::save()
{
    saveSettings(*this, [this] {
        for (size_t i = 0; i < boxes_.size(); ++i) {
            const QString text = boxes_[i]->text();
            WriteAppSetting(FileName, Section, QLatin1String(Fields[i].key),
                            i == PasswordField ? ProtectedPassword::protect(text) : text);
        }
    });
}
