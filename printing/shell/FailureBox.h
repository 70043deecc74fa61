#pragma once

#include <QString>

#include <exception>

// The box a print member with its own error trap ends with: "<number> <description>" of
// the failure (0 for a failure that carries no number), an OK button only and the
// application's name as its title, through the Operator. The box is where the original
// told of the failure; beside it goes the failure line every other failed document
// writes ("<document>: <description>"), since the box of an autostarted tray program or a
// headless one is seen by nobody.
class FailureBox {
public:
    static void show(const QString &document, const std::exception &failure);
};
