#pragma once

#include <QString>

// The faults of a workbook's active sheet on paper, measured with the fonts' own metrics
// (fontTools on the face fontconfig gives each cell's font): a wrapped text whose lines,
// broken at its blanks across the cell's columns as Excel lays them out, need more height
// than the rows it stands in, or a text that stands outside the print area. One line per
// fault; "" for none.
QString workbookPaperFaults(const QString &workbook);
