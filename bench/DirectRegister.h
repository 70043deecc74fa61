#pragma once

#include <QString>

// The service register of a period drawn straight onto a PDF writer, with no engine:
// the yardstick the engine is measured against. It draws what the engine prints (the
// same query, words, formats, fonts, columns, header, captions, totals and page
// footer), written out by hand. Returns the number of pages written.
int drawRegisterDirectly(const QString &pdfPath, const QString &tglAwal, const QString &tglAkhir,
                         const QString &printedById);
