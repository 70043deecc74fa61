#pragma once

#include <QByteArray>

#include <vector>

// The CID of each glyph of a CID-keyed CFF font program, from its charset: the code a
// PDF's CIDFontType0 font shows that glyph with. Empty for a name-keyed program (whose
// glyphs a PDF reaches by their numbers) and for one that cannot be read.
std::vector<quint32> cffGlyphCids(const QByteArray &cff, int glyphCount);
