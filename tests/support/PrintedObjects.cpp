#include "tests/support/PrintedObjects.h"

#include <QFile>
#include <QHash>
#include <QRectF>
#include <QRegularExpression>
#include <QtEndian>

namespace {

// A literal string of the file from its "(" on, its escapes undone, and where it ends.
QString literalString(const QByteArray &bytes, qsizetype &at)
{
    QByteArray raw;
    for (++at; at < bytes.size() && bytes[at] != ')'; ++at) {
        if (bytes[at] == '\\' && at + 1 < bytes.size()) {
            ++at;
            raw += bytes[at] == 'r' ? '\r' : bytes[at];
        } else {
            raw += bytes[at];
        }
    }
    ++at;
    if (!raw.startsWith("\xFE\xFF"))
        return QString::fromLatin1(raw);
    QString text;
    for (qsizetype i = 2; i + 1 < raw.size(); i += 2)
        text += QChar(char16_t((uchar(raw[i]) << 8) | uchar(raw[i + 1])));
    return text;
}

// The decoded data of stream object `number`.
QByteArray streamOf(const QByteArray &pdf, const QByteArray &number)
{
    const qsizetype start = pdf.indexOf("\n" + number + " 0 obj\n<<");
    if (start < 0)
        return {};
    static const QRegularExpression length(QStringLiteral("/Length (\\d+)>>\nstream\n"));
    const auto found = length.match(QString::fromLatin1(pdf.mid(start, 200)));
    if (!found.hasMatch())
        return {};
    const QByteArray deflated = pdf.mid(start + found.capturedEnd(), found.captured(1).toLongLong());
    // A short stream is written as it is.
    if (!pdf.mid(start, found.capturedStart()).contains("/FlateDecode"))
        return deflated;
    // qUncompress takes the size it may grow to first.
    QByteArray sized(4, '\0');
    qToBigEndian<quint32>(quint32(deflated.size() * 20 + 1024), sized.data());
    return qUncompress(sized + deflated);
}

// The file, and the decoded content of each page in the order of the pages.
QList<QByteArray> pageContents(const QString &pdfFile, QByteArray *whole = nullptr)
{
    QFile file(pdfFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray pdf = file.readAll();
    if (whole)
        *whole = pdf;
    QList<QByteArray> contents;
    // The writer puts each page right after its content, so the pages come in their order.
    static const QRegularExpression page(QStringLiteral("<< /Type /Page /Parent [^>]*/Contents (\\d+) 0 R >>"));
    for (const auto &match : page.globalMatch(QString::fromLatin1(pdf)))
        contents << streamOf(pdf, match.captured(1).toLatin1());
    return contents;
}

// The property lists of the resources that name a text's object and its letters, by their
// names ("/O7 << /Name (Details/txtNama) /Letters 12 >>").
QHash<QByteArray, PrintedObjects::Text> objectMarks(const QByteArray &pdf)
{
    QHash<QByteArray, PrintedObjects::Text> marks;
    static const QByteArray opening = " << /Name (";
    static const QByteArray letters = " /Letters ";
    for (qsizetype at = pdf.indexOf(opening); at >= 0; at = pdf.indexOf(opening, at)) {
        const qsizetype nameStart = pdf.lastIndexOf('/', at);
        const QByteArray name = pdf.mid(nameStart + 1, at - nameStart - 1);
        at = pdf.indexOf('(', at);
        PrintedObjects::Text text;
        text.object = literalString(pdf, at);
        if (pdf.mid(at, letters.size()) == letters) {
            const qsizetype from = at + letters.size();
            text.letters = pdf.mid(from, pdf.indexOf(' ', from) - from).toLongLong();
        }
        marks.insert(name, text);
    }
    return marks;
}

// The rectangle a text's drawing starts by cutting to ("q x y w h re W n"), in points; null
// where it starts otherwise.
QRectF clipAfter(const QByteArray &content, qsizetype at)
{
    // The page's content draws in dots of 1/1200 inch down from the top left (its first "cm").
    constexpr double PointsPerDot = 72.0 / 1200;
    const QList<QByteArray> tokens = content.mid(at, 120).simplified().split(' ');
    if (tokens.size() < 8 || tokens[0] != "q" || tokens[5] != "re" || tokens[6] != "W" || tokens[7] != "n")
        return {};
    return QRectF(tokens[1].toDouble() * PointsPerDot, tokens[2].toDouble() * PointsPerDot,
                  tokens[3].toDouble() * PointsPerDot, tokens[4].toDouble() * PointsPerDot)
        .normalized();
}

} // namespace

QList<QList<PrintedObjects::Text>> PrintedObjects::of(const QString &pdfFile)
{
    QByteArray pdf;
    const QList<QByteArray> contents = pageContents(pdfFile, &pdf);
    const QHash<QByteArray, Text> marks = objectMarks(pdf);
    QList<QList<Text>> pages;
    static const QByteArray tag = "/ReportObject /";
    for (const QByteArray &content : contents) {
        QList<Text> texts;
        for (qsizetype at = content.indexOf(tag); at >= 0; at = content.indexOf(tag, at)) {
            at += tag.size();
            const QByteArray name = content.mid(at, content.indexOf(' ', at) - at);
            texts << marks.value(name, Text{QStringLiteral("(unnamed mark %1)").arg(QString::fromLatin1(name)), 0, {}});
            texts.last().clip = clipAfter(content, content.indexOf("BDC", at) + 3);
        }
        pages << texts;
    }
    return pages;
}

QList<QList<QLineF>> PrintedObjects::lines(const QString &pdfFile)
{
    // The page's content draws in dots of 1/1200 inch down from the top left (its first "cm").
    constexpr double PointsPerDot = 72.0 / 1200;
    QList<QList<QLineF>> pages;
    for (const QByteArray &content : pageContents(pdfFile)) {
        QList<QLineF> lines;
        QList<double> operands;
        int inText = 0;
        QRectF pendingBox;
        for (const QByteArray &token : content.simplified().split(' ')) {
            bool number = false;
            const double value = token.toDouble(&number);
            if (number) {
                operands << value * PointsPerDot;
                continue;
            }
            if (token == "BDC")
                ++inText;
            else if (token == "EMC")
                inText = qMax(0, inText - 1);
            else if (!inText && token == "l" && operands.size() >= 4)
                lines << QLineF(operands[operands.size() - 4], operands[operands.size() - 3],
                                operands[operands.size() - 2], operands.last());
            else if (!inText && token == "re" && operands.size() >= 4)
                pendingBox = QRectF(operands[operands.size() - 4], operands[operands.size() - 3],
                                    operands[operands.size() - 2], operands.last());
            else if (!inText && (token == "S" || token == "B") && !pendingBox.isNull()) {
                const QRectF box = pendingBox.normalized();
                lines << QLineF(box.topLeft(), box.topRight()) << QLineF(box.topRight(), box.bottomRight())
                      << QLineF(box.bottomLeft(), box.bottomRight()) << QLineF(box.topLeft(), box.bottomLeft());
            }
            if (token == "S" || token == "B" || token == "f")
                pendingBox = QRectF();
            if (token != "m")
                operands.clear();
        }
        pages << lines;
    }
    return pages;
}
