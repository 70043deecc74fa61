/*
 * Assigns a printer to each kind of document: the kind is the key and the printer's name the value
 * in the Printer section of Setting.ini. A change of the kind makes showPrinterOf() read the
 * printer stored for it, and save() writes the pair as it stands in the two boxes. The printers
 * offered come from a function that must be set before a window is built; without one the list is
 * empty and the name is typed.
 */
#include "service/windows/frmSettingPrinter.h"

#include "data/Settings.h"
#include "service/windows/SettingsSave.h"
#include "service/windows/SettingsWindowStyle.h"
#include "text/Twips.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Kept inside a function so that it exists at its first use, whatever the order in which static
// objects are set up. Until setPrinterNames() is called it holds no function and tests as false.
std::function<QStringList()> &printerNames()
{
    static std::function<QStringList()> names;
    return names;
}

QComboBox *editableCombo(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->setEditable(true);
    // Text typed and confirmed with Enter stays out of the list, yet still counts as the current
    // text.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setGeometry(geometry);
    return combo;
}

void label(QWidget *parent, const char *name, const QString &caption, const QRect &geometry)
{
    auto *text = new QLabel(caption, parent);
    text->setObjectName(QLatin1String(name));
    text->setGeometry(geometry);
}

// Adding items to an empty combo selects the first one, which would look like a choice already
// made.
void startEmpty(QComboBox &combo)
{
    combo.setCurrentIndex(-1);
    combo.setEditText(QString());
}

} // namespace

// These texts are themselves the keys in the settings file: a changed spelling would no longer
// find the printer saved under the old one.
const QStringList &frmSettingPrinter::documentKinds()
{
    static const QStringList kinds = {
        "Billing", "BuktiPendaftaran", "BuktiLayanan", "BuktiLayananRuangan", "BuktiLayananRuanganPerTindakan",
        "Logistik_A4", "CetakAntrian", "CetakFarmasi", "CetakRMK", "CetakGeneral", "CetakResep",
        "CetakLabelEtiket", "CetakSep", "Kwitansi", "KartuPasien", "LabelFarmasi", "LabelPasien",
        "LaporanPasienPulang", "LaporanPendapatanRuangan", "LaporanPendapatanRuanganDetail",
        "LaporanPendapatanPoli", "LaporanPenerimaan", "LaporanPenjualanObat", "PasienDaftar", "Tracer1", "Tracer2",
        "RegisterPelayanan", "RincianBiayaPelayanan", "RekapPenerimaan", "SensusBPJS", "SummaryList",
        "CetakLembarIdentitas", "CetakTriaseIGD", "KwitansiLayananRajal", "RincianBiayaRekap", "RincianObatAlkes",
        "LabelIdentitasPasien", "LabelGizi", "BlangkoBpjs", "RekapLabelFarmasi", "AntrianFarmasi",
        "LembarRawatInap", "EMR-TidakanAnastesiUmum", "EMR-TidakanFiksasi", "EMR-SuratPermintaanRi",
        "PermohonanPerbaikan",
    };
    return kinds;
}

frmSettingPrinter::frmSettingPrinter(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSettingPrinter"));
    SettingsWindowStyle::apply(*this, QStringLiteral("Setting Printer"), Twips::size(7350, 3450));

    label(this, "Label1", QStringLiteral("Jenis Cetakan"), Twips::rect(360, 480, 1215, 255));
    kinds_ = editableCombo(this, "Combo1", Twips::rect(1800, 480, 4215, 360));
    label(this, "Label2", QStringLiteral("Printer"), Twips::rect(360, 960, 1215, 255));
    printers_ = editableCombo(this, "Combo2", Twips::rect(1800, 960, 4215, 360));
    auto *saveButton = new QPushButton(QStringLiteral("Simpan"), this);
    saveButton->setObjectName(QStringLiteral("Command1"));
    saveButton->setGeometry(Twips::rect(2760, 2160, 1095, 375));
    saveButton->setAutoDefault(false);

    if (printerNames())
        printers_->addItems(printerNames()());
    kinds_->addItems(documentKinds());
    startEmpty(*printers_);
    startEmpty(*kinds_);

    // Connected only after the boxes were emptied, so that filling and clearing them reads no
    // settings.
    connect(kinds_, &QComboBox::editTextChanged, this, &frmSettingPrinter::showPrinterOf);
    connect(saveButton, &QPushButton::clicked, this, &frmSettingPrinter::save);
}

// Runs at every change of the text, so typing "Billing" also looks up "Bil" on the way. Each run
// replaces what the printer box holds, so the kind has to be chosen before the printer.
void frmSettingPrinter::showPrinterOf(const QString &kind)
{
    printers_->setEditText(ReadSetting(QStringLiteral("Setting.ini"), QStringLiteral("Printer"), kind));
}

void frmSettingPrinter::save()
{
    saveSettings(*this, [this] {
        WriteSetting(QStringLiteral("Setting.ini"), QStringLiteral("Printer"), kinds_->currentText(),
                     printers_->currentText());
    });
}

// Takes a function rather than a list: it is called anew for each window built, which then shows
// the printers of that moment.
void frmSettingPrinter::setPrinterNames(std::function<QStringList()> names)
{
    printerNames() = std::move(names);
}
