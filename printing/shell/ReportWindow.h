#pragma once

#include "printing/engine/ReportDesigner.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

#include <memory>
#include <typeindex>

class QComboBox;
class QPushButton;
class ReportPreview;

// The window every report comes out of: a printer list, the print and printer-setup
// buttons and the preview. A module's report window derives from it, holds its print
// members (Cetak...) and calls the shared steps here: a fresh report, its command, the
// print-or-preview rule. Dispatchers reach a window class through its shared instance;
// a print member leaves that slot, so the next request gets a new window while a preview
// of this one stays open.
class ReportWindow : public QWidget {
    Q_OBJECT
public:
    // The window the dispatchers of that class call, created (not shown) on first use.
    template <typename Window>
    static Window &instance()
    {
        if (auto *window = slotOf(typeid(Window)))
            return static_cast<Window &>(*window);
        auto *window = new Window;
        setSlot(typeid(Window), window);
        return *window;
    }

    ~ReportWindow() override;

    // The printer list, the buttons and the preview are made when the preview first comes
    // up: a document printed without one never lays out a widget.
    QComboBox *cboPrinter = nullptr;
    QPushButton *cmdCetak = nullptr;
    QPushButton *cmdOption = nullptr;
    ReportPreview *ReportViewer1 = nullptr;

protected:
    // loadKey: the Printer key whose printer the list shows when the window comes up.
    explicit ReportWindow(QString loadKey, const QString &caption = QStringLiteral("Varrosk"));

    // Makes the report of a definition, replacing the one the window held. The report stays the window's: a preview lives on with it.
    ReportDesigner &newReport(const QString &definitionName);
    // Runs a command on the shared connection as the report's rows.
    void bindCommand(ReportDesigner &report, const QString &sql, const QVariantList &values);
    // Sets each named field or summary to "{ado.<column>}", over the source its definition gives
    // it (a field the definition gives none reads the column of its own name without this).
    void bindFields(ReportDesigner &report, const QStringList &columns, const QString &table = QStringLiteral("ado"));
    // Binds each named field to nothing: it prints nothing, though the rows have the column of
    // its name, which a field the definition gives no source reads.
    static void leaveFieldsUnbound(ReportDesigner &report, const QStringList &fields);
    // The same as bindFields, with the formula that prints " - " where the column is NULL.
    void bindFieldsOrDash(ReportDesigner &report, const QStringList &columns);

    // Sets each named text object to its text.
    static void setTexts(ReportDesigner &report, const QList<QPair<QString, QString>> &texts);

    // What printing without preview prints: copies of pages firstPage to lastPage (0: to
    // the end), collated as the engine does by default.
    struct PrintRun {
        int copies = 1;
        int firstPage = 0;
        int lastPage = 0;
    };

    // "false" prints on the printer the drive-root Setting.ini names under printKey and
    // unloads the window; anything else shows the preview, which stays open.
    void printOrPreview(const QString &view, const QString &printKey);
    void printOrPreview(const QString &view, const QString &printKey, const PrintRun &run);
    void printAndUnload(const QString &printKey);
    void printAndUnload(const QString &printKey, const PrintRun &run);
    void preview();

    // The report printing, the preview and the buttons act on: the last one made.
    virtual ReportDesigner *shownReport() const { return report_.get(); }
    // The printer the list shows at load; the Printer key of the load key by default.
    virtual QString loadPrinterName() const;
    // The print button: prints the shown report on the listed printer.
    virtual void cmdCetak_Click();
    // The option button: the printer-setup dialog, then the preview drawn again.
    virtual void cmdOption_Click();
    // Whether the list names a printer; when it is empty the person is told "Printer belum
    // dipilih", for windows whose list starts empty.
    bool printerChosen() const;

    // Fills the printer list when the preview comes up.
    virtual void Form_Load();

    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    // Empties the shared instance slot that holds this window.
    void leaveSlot();
    // Leaves the slot and deletes the window once the current event is done.
    void unload();

private:
    // Unloads the windows a request left in their slots (a print member that failed, or
    // found nothing to print, did not leave it), and those that left theirs in the request
    // and were neither unloaded nor shown (a member that failed after leaving): each would
    // hold its report until the program ends.
    static void unloadLeftBehind();
    void buildControls();
    static QWidget *slotOf(std::type_index type);
    static void setSlot(std::type_index type, QWidget *window);

    QString loadKey_;
    std::unique_ptr<ReportDesigner> report_;
};
