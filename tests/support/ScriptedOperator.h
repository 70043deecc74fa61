#pragma once

#include "text/Operator.h"

#include <QList>
#include <QStringList>
#include <QWidget>

// The operator of a test: records every message box and dialog the code opens and
// answers them from a script (the closed-box answer once the script runs out).
class ScriptedOperator : public Operator {
public:
    ScriptedOperator() { Operator::install(this); }
    ~ScriptedOperator() override { Operator::install(nullptr); }

    Answer message(const Message &message) override
    {
        messages.append(message);
        return answers.isEmpty() ? closedAnswer(message.buttons) : answers.takeFirst();
    }
    QString openFileName(const FileRequest &request) override
    {
        fileRequests.append(request);
        return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
    }
    PrintChoice choosePrinter(const PrintRequest &request) override
    {
        printRequests.append(request);
        return printChoices.isEmpty() ? PrintChoice{} : printChoices.takeFirst();
    }
    int showModal(QWidget &window) override
    {
        modalWindows.append(&window);
        return 0;
    }
    void showWindow(QWidget &window) override
    {
        shownWindows.append(&window);
        shownTitles.append(window.windowTitle());
        shownMaximised.append(window.windowState().testFlag(Qt::WindowMaximized));
    }
    bool hasScreen() const override { return screen; }

    QList<Message> messages;
    QList<FileRequest> fileRequests;
    QList<PrintRequest> printRequests;
    QList<QWidget *> modalWindows;
    QList<QWidget *> shownWindows;
    QStringList shownTitles;  // a window shown for one request is gone after it
    QList<bool> shownMaximised;  // whether each window was maximised when it was shown

    QList<Answer> answers;           // answers to the next message boxes, in order
    QStringList fileNames;           // answers to the next file dialogs, in order
    QList<PrintChoice> printChoices; // answers to the next print dialogs, in order
    bool screen = false;             // whether windows can be shown
};
