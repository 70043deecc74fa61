#pragma once

#include <QString>

class QPrinter;
class QWidget;

// The one place where the program asks a person something: message boxes, the
// open-file and print dialogs, and modal windows. The widgets version shows them to the person at
// the workstation, the headless version (--headless) writes them to standard error and
// answers as if the box was closed or the dialog cancelled, and tests script the answers.
class Operator {
public:
    enum class Icon { None, Critical, Question, Exclamation, Information };
    enum class Buttons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
    enum class Answer { Ok, Cancel, Abort, Retry, Ignore, Yes, No };

    struct Message {
        QString text;
        QString title;
        Icon icon = Icon::None;
        Buttons buttons = Buttons::Ok;
    };

    struct FileRequest {
        QString title;
        QString filter;     // "Pictures (*.jpg *.bmp)|*.jpg;*.bmp" style pairs, as the callers give them
        QString initialDir;
        // Added to a typed name that has no extension ("txt"); empty adds none.
        QString defaultExtension = {};
    };

    // What the print dialog asks: the document's name, and the printer it offers first,
    // made by the caller for it (the caller's, never null).
    struct PrintRequest {
        QString documentName;
        QString printerName;
        QPrinter *printer = nullptr;
    };
    // What the person chose; an empty printer name when the dialog was cancelled.
    struct PrintChoice {
        QString printerName;
        int copies = 1;
    };

    virtual ~Operator() = default;

    // Shows a message box and waits for the person to close it.
    virtual Answer message(const Message &message) = 0;
    // The open-file dialog; the chosen path, or "" when cancelled.
    virtual QString openFileName(const FileRequest &request) = 0;
    // The print dialog: a printer and a number of copies.
    virtual PrintChoice choosePrinter(const PrintRequest &request) = 0;
    // Shows a window modally and returns its result (QDialog codes: 0 rejected).
    virtual int showModal(QWidget &window) = 0;
    // Shows a window without waiting for it.
    virtual void showWindow(QWidget &window) = 0;
    // Whether a person can see windows at all; without a screen a preview is kept as a
    // file instead.
    virtual bool hasScreen() const { return false; }

    // The answer a box gives when it is closed without choosing: its escape button.
    static Answer closedAnswer(Buttons buttons);

    // The operator of the process; the headless one until app/ installs another.
    static Operator &current();
    static void install(Operator *op);

private:
    // The process's headless operator (HeadlessOperator.cpp).
    static Operator &headless();
};
