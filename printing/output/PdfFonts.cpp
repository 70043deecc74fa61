#include "printing/output/PdfFonts.h"

#include "printing/output/PdfFile.h"

#include <QCryptographicHash>

#include <map>

namespace {

QByteArray hex16(quint32 value)
{
    return QByteArray::number(value, 16).rightJustified(4, '0').toUpper();
}

QByteArray utf16Hex(const QString &text)
{
    QByteArray hex;
    for (const QChar unit : text)
        hex += hex16(unit.unicode());
    return hex;
}

// The six capitals a subset's name starts with, the same for the same glyphs of one face; two
// faces' subsets of the same glyph numbers (a bold line's fallback beside a regular one's)
// get tags of their own, as a file's subsets should.
QByteArray subsetTag(const QByteArray &face, const std::set<quint32> &glyphs)
{
    QCryptographicHash hash(QCryptographicHash::Md5);
    hash.addData(face);
    for (const quint32 glyph : glyphs)
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(&glyph), sizeof glyph));
    const QByteArray digest = hash.result();
    QByteArray tag;
    for (int letter = 0; letter < 6; ++letter)
        tag.append(char('A' + quint8(digest[letter]) % 26));
    return tag;
}

} // namespace

PdfFonts::Font *PdfFonts::use(const QRawFont &font, const QList<quint32> &glyphs)
{
    Font *found = byRawFont_.value(font);
    if (!found && !byRawFont_.contains(font)) {
        const std::shared_ptr<const EmbeddedFace> face = EmbeddedFace::of(font);
        for (const auto &known : fonts_)
            if (face && known->face == face)
                found = known.get();
        if (face && !found) {
            fonts_.append(std::make_shared<Font>(
                Font{"F" + QByteArray::number(fonts_.size() + 1), file_.reserve(), face, FontText::of(font), {}}));
            found = fonts_.last().get();
        }
        byRawFont_.insert(font, found);
    }
    if (found) {
        for (const quint32 glyph : glyphs) {
            if (glyph >= found->used.size())
                found->used.resize(glyph + 1);
            found->used[glyph] = true;
        }
    }
    return found;
}

std::set<quint32> PdfFonts::Font::glyphs() const
{
    std::set<quint32> marked;
    for (quint32 glyph = 0; glyph < used.size(); ++glyph)
        if (used[glyph])
            marked.insert(marked.end(), glyph);
    return marked;
}

QByteArray PdfFonts::resources() const
{
    QByteArray entries;
    for (const auto &font : fonts_)
        entries += " /" + font->name + " " + QByteArray::number(font->object) + " 0 R";
    return entries;
}

void PdfFonts::finish()
{
    for (const auto &font : fonts_)
        write(*font);
}

void PdfFonts::write(const Font &font)
{
    const EmbeddedFace &face = *font.face;
    const bool cff = face.outlines() == EmbeddedFace::Outlines::Cff;
    const QByteArray postScriptName = face.postScriptName().toLatin1();
    const std::set<quint32> glyphs = font.glyphs();
    const QByteArray name = "/" + subsetTag(postScriptName, glyphs) + "+" + postScriptName;
    const int cidFont = file_.reserve(), descriptor = file_.reserve(), program = file_.reserve(),
              toUnicode = file_.reserve();

    file_.write(font.object, "<< /Type /Font /Subtype /Type0 /BaseFont " + name
                                 + " /Encoding /Identity-H /DescendantFonts [" + QByteArray::number(cidFont)
                                 + " 0 R] /ToUnicode " + QByteArray::number(toUnicode) + " 0 R >>");

    // Each glyph by its code, in the order of the codes.
    std::map<quint32, quint32> glyphsByCode;
    for (const quint32 glyph : glyphs)
        glyphsByCode.emplace(face.code(glyph), glyph);

    QByteArray widths;
    quint32 next = 0;
    for (const auto &[code, glyph] : glyphsByCode) {
        if (widths.isEmpty() || code != next)
            widths += (widths.isEmpty() ? "" : "] ") + QByteArray::number(code) + " [";
        else
            widths += ' ';
        // Whole thousandths, as PdfPageContent moves the pen: a reader may take a width as
        // an integer (MuPDF does), and a fraction it drops would add up along a line.
        widths += QByteArray::number(qRound(face.advance(glyph)));
        next = code + 1;
    }
    if (!widths.isEmpty())
        widths += ']';
    // A CFF font program finds each glyph by its code itself; a TrueType one by the
    // glyph's number, which is its code.
    file_.write(cidFont, "<< /Type /Font /Subtype " + QByteArray(cff ? "/CIDFontType0" : "/CIDFontType2")
                             + " /BaseFont " + name
                             + " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>"
                               " /FontDescriptor "
                             + QByteArray::number(descriptor) + " 0 R" + (cff ? "" : " /CIDToGIDMap /Identity")
                             + " /DW 0 /W [" + widths + "] >>");

    const QRectF &box = face.box();
    // Symbolic: the glyphs are reached by number, not through a standard encoding.
    const int flags = 4 | (face.fixedPitch() ? 1 : 0) | (face.italicAngle() != 0.0 ? 64 : 0);
    file_.write(descriptor, "<< /Type /FontDescriptor /FontName " + name + " /Flags " + QByteArray::number(flags)
                                + " /FontBBox [" + PdfFile::number(box.left()) + " " + PdfFile::number(box.top())
                                + " " + PdfFile::number(box.right()) + " " + PdfFile::number(box.bottom())
                                + "] /ItalicAngle " + PdfFile::number(face.italicAngle()) + " /Ascent "
                                + PdfFile::number(face.ascent()) + " /Descent " + PdfFile::number(face.descent())
                                + " /CapHeight " + PdfFile::number(face.capHeight()) + " /StemV 80 "
                                + (cff ? "/FontFile3 " : "/FontFile2 ") + QByteArray::number(program) + " 0 R >>");

    const QByteArray subset = face.subset(glyphs);
    file_.writeStream(program,
                      cff ? QByteArray(" /Subtype /CIDFontType0C") : " /Length1 " + QByteArray::number(subset.size()),
                      subset);

    QByteArray characters;
    int entries = 0;
    QByteArray map;
    const auto flush = [&] {
        if (entries > 0)
            map += QByteArray::number(entries) + " beginbfchar\n" + characters + "endbfchar\n";
        characters.clear();
        entries = 0;
    };
    for (const auto &[code, glyph] : glyphsByCode) {
        const QString text = font.text->text(glyph);
        if (text.isEmpty())
            continue;
        characters += "<" + hex16(code) + "> <" + utf16Hex(text) + ">\n";
        // A cmap takes at most a hundred mappings in one block.
        if (++entries == 100)
            flush();
    }
    flush();
    file_.writeStream(toUnicode, QByteArray(),
                      "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                      "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n"
                          + map + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n");
}
