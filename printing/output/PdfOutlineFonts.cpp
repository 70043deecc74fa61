/*
 * Turns glyphs into codes of Type 3 fonts while pages are drawn, and writes those fonts at the
 * end. use() finds or makes the face of a raw font, and codeOf() gives each new glyph the next
 * code in that face's open font. Object numbers are reserved when a font is opened, so resources()
 * can refer to it before finish() writes its body. finish() has to follow the last use(), because
 * a glyph added later would be missing from the written font.
 */
#include "printing/output/PdfOutlineFonts.h"

#include "printing/output/PdfFile.h"

#include <QPainterPath>

namespace {

constexpr int CodesPerFont = 255;
// Glyph space: thousandths of the font's size, upward.
constexpr double GlyphUnits = 1000.0;

QByteArray hexByte(int value)
{
    // Two digits even for small codes: 10 becomes "0A".
    return QByteArray::number(value, 16).rightJustified(2, '0').toUpper();
}

QByteArray utf16HexOf(const QString &text)
{
    QByteArray hex;
    // Four digits for each UTF-16 unit, so a character beyond the basic plane comes out as its
    // surrogate pair, eight digits long.
    for (const QChar unit : text)
        hex += QByteArray::number(unit.unicode(), 16).rightJustified(4, '0').toUpper();
    return hex;
}

// The glyph's outline in glyph space, as a content stream's path, with the box it covers.
QByteArray outlineOf(const QRawFont &font, quint32 glyph, QRectF &box)
{
    // At a pixel size of 50 the scale is 20, and an x of 12.5 becomes 250.
    const double scale = GlyphUnits / font.pixelSize();
    const QPainterPath path = font.pathForGlyph(glyph);
    QByteArray out;
    const auto point = [&](const QPainterPath::Element &e) {
        // Qt's y grows downward and glyph space's upward, hence the sign.
        return PdfFile::number(e.x * scale) + ' ' + PdfFile::number(-e.y * scale);
    };
    for (int element = 0; element < path.elementCount(); ++element) {
        const QPainterPath::Element e = path.elementAt(element);
        if (e.isMoveTo()) {
            out += point(e) + " m\n";
        } else if (e.isLineTo()) {
            out += point(e) + " l\n";
        } else if (e.isCurveTo()) {
            // Qt keeps a cubic as three elements, two control points and the end; the two read
            // ahead are skipped below.
            out += point(e) + ' ' + point(path.elementAt(element + 1)) + ' ' + point(path.elementAt(element + 2))
                   + " c\n";
            element += 2;
        }
    }
    const QRectF bounds = path.boundingRect();
    // The flip swaps the edges: bounds from -35 to 0 at scale 20 give a top() of 0 and a bottom()
    // of 700. So top() is the lower edge, which the d1 operator and FontBBox take first.
    box = QRectF(QPointF(bounds.left() * scale, -bounds.bottom() * scale),
                 QPointF(bounds.right() * scale, -bounds.top() * scale));
    // A blank glyph, such as a space, has no path and gets no painting operator.
    if (path.elementCount() > 0)
        out += path.fillRule() == Qt::WindingFill ? "f\n" : "f*\n";
    return out;
}

} // namespace

QList<PdfOutlineFonts::Code> PdfOutlineFonts::use(const QRawFont &font, const QList<quint32> &glyphs)
{
    Face *face = byRawFont_.value(font);
    if (!face) {
        // Held by pointer, so that byRawFont_ and each Type3 can keep the face's address while
        // faces_ grows.
        faces_.append(std::make_shared<Face>(Face{font, FontText::of(font), {}, -1}));
        face = faces_.last().get();
        byRawFont_.insert(font, face);
    }
    QList<Code> codes;
    codes.reserve(glyphs.size());
    for (const quint32 glyph : glyphs)
        codes << codeOf(*face, glyph);
    return codes;
}

PdfOutlineFonts::Code PdfOutlineFonts::codeOf(Face &face, quint32 glyph)
{
    // A glyph keeps its first code, even after its font is full and another is open.
    if (const auto found = face.codes.constFind(glyph); found != face.codes.constEnd())
        return *found;
    // The face's 256th different glyph opens a new font and gets code 1 there. Faces never share a
    // font, so their runs can alternate without closing one another's.
    if (face.open < 0 || fonts_[face.open].glyphs.size() == CodesPerFont) {
        face.open = int(fonts_.size());
        fonts_.append(Type3{"T" + QByteArray::number(fonts_.size() + 1), file_.reserve(), &face, {}, {}});
    }
    Type3 &font = fonts_[face.open];
    const QList<QPointF> advances = face.font.advancesForGlyphIndexes(QList<quint32>{glyph});
    // From pixels to thousandths: 25 at a pixel size of 50 is 500. If Qt gives no advance, the
    // width is 0.
    const double advance = advances.isEmpty() ? 0.0 : advances.first().x() * GlyphUnits / face.font.pixelSize();
    font.glyphs << glyph;
    font.advances << advance;
    // Taken after the glyph is appended, so codes start at 1 and a code is its glyph's index plus
    // one; write() relies on that.
    const Code code{face.open, quint8(font.glyphs.size()), advance};
    face.codes.insert(glyph, code);
    return code;
}

QByteArray PdfOutlineFonts::resources() const
{
    QByteArray entries;
    for (const Type3 &font : fonts_)
        entries += " /" + font.name + " " + QByteArray::number(font.object) + " 0 R";
    return entries;
}

void PdfOutlineFonts::finish()
{
    for (const Type3 &font : fonts_)
        write(font);
}

void PdfOutlineFonts::write(const Type3 &font)
{
    const int procedures = file_.reserve(), encoding = file_.reserve(), toUnicode = file_.reserve();
    QByteArray procedureEntries, differences, widths, map;
    QRectF fontBox;
    for (qsizetype index = 0; index < font.glyphs.size(); ++index) {
        const QByteArray name = "g" + QByteArray::number(index + 1);
        QRectF box;
        const QByteArray outline = outlineOf(font.face->font, font.glyphs[index], box);
        // A blank glyph's null box leaves the union as it was.
        fontBox = fontBox.united(box);
        const int procedure = file_.reserve();
        // d1: the glyph is a shape painted in the text's colour.
        file_.writeStream(procedure, QByteArray(),
                          PdfFile::number(font.advances[index]) + " 0 " + PdfFile::number(box.left()) + ' '
                              + PdfFile::number(box.top()) + ' ' + PdfFile::number(box.right()) + ' '
                              + PdfFile::number(box.bottom()) + " d1\n" + outline);
        procedureEntries += " /" + name + ' ' + QByteArray::number(procedure) + " 0 R";
        differences += " /" + name;
        widths += ' ' + PdfFile::number(font.advances[index]);
        const QString text = font.face->text->text(font.glyphs[index]);
        // A glyph with no known text is still drawn but gets no entry. Code 10 standing for "A"
        // gives "<0A> <0041>".
        if (!text.isEmpty())
            map += "<" + hexByte(int(index + 1)) + "> <" + utf16HexOf(text) + ">\n";
    }
    file_.write(procedures, "<<" + procedureEntries + " >>");
    // The names follow one another from code 1, so they must stay in the order of the glyphs, as
    // must the widths.
    file_.write(encoding, "<< /Type /Encoding /Differences [1" + differences + "] >>");
    const int mapped = int(map.count('\n'));
    file_.writeStream(toUnicode, QByteArray(),
                      "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                      "1 begincodespacerange\n<00> <FF>\nendcodespacerange\n"
                          + (mapped > 0 ? QByteArray::number(mapped) + " beginbfchar\n" + map + "endbfchar\n" : QByteArray())
                          + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n");
    // FontMatrix brings the thousandths back to the font's size. The procedures hold only paths,
    // so the font's own Resources can be empty.
    file_.write(font.object, "<< /Type /Font /Subtype /Type3 /FontMatrix [0.001 0 0 0.001 0 0] /FontBBox ["
                                 + PdfFile::number(fontBox.left()) + ' ' + PdfFile::number(fontBox.top()) + ' '
                                 + PdfFile::number(fontBox.right()) + ' ' + PdfFile::number(fontBox.bottom())
                                 + "] /CharProcs " + QByteArray::number(procedures) + " 0 R /Encoding "
                                 + QByteArray::number(encoding) + " 0 R /FirstChar 1 /LastChar "
                                 + QByteArray::number(font.glyphs.size()) + " /Widths [" + widths
                                 + "] /Resources << >> /ToUnicode " + QByteArray::number(toUnicode) + " 0 R >>");
}
