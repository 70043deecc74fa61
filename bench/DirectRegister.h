#pragma once

#include <QString>

// The register's rows drawn straight onto a PDF writer, with no engine: the yardstick
// the engine is measured against. Returns the number of pages written.
int drawRegisterDirectly(const QString &pdfPath);
