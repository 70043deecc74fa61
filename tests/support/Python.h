#pragma once

#include <QString>
#include <QStringList>

// Runs a Python script, given as its text, with Debian's interpreter (which has
// python3-openpyxl) on the arguments; its standard output. A script that fails fails the
// test that ran it, with the script's error.
QString runPython(const char *script, const QStringList &arguments);

// The build's template of a statistics form: "Formulir RL <form>.xlsx" in the build folder.
QString workbookTemplate(const QString &form);
