#include "modules/answer_sheets/AnswerSheetDefinition.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QList>
#include <QMap>
#include <QPair>
#include <QStringList>

#include <optional>

namespace AnswerSheetDefinition {

namespace {

// JSON written with its keys in the order given.
using Member = QPair<QString, QString>;

QString definitionQuoted(const QString &text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

QString definitionNumber(double value)
{
    return QString::number(value, 'g', 12);
}

QString object(const QList<Member> &members)
{
    QStringList texts;
    for (const auto &[key, value] : members)
        texts << definitionQuoted(key) + QStringLiteral(": ") + value;
    return u'{' + texts.join(QStringLiteral(", ")) + u'}';
}

QString list(const QStringList &items)
{
    return u'[' + items.join(QStringLiteral(", ")) + u']';
}

QList<Member> place(double x, double y, double width, double height)
{
    return {{"x", definitionNumber(x)}, {"y", definitionNumber(y)}, {"width", definitionNumber(width)}, {"height", definitionNumber(height)}};
}

QString definitionText(const QString &name, const QString &words, const QList<Member> &placed, const QList<Member> &more = {})
{
    return object(QList<Member>{{"name", definitionQuoted(name)}, {"kind", definitionQuoted("text")}, {"text", definitionQuoted(words)}} + placed + more);
}

constexpr double BodyWidth = 190.0;
constexpr double RowHeight = 4.5;
constexpr double LabelWidth = 60.0;

// A line across the body.
QString definitionLine(const QString &name, double y, double lineWidth)
{
    return object(QList<Member>{{"name", definitionQuoted(name)}, {"kind", definitionQuoted("line")}} + place(0, y, BodyWidth, 0)
                  + QList<Member>{{"lineWidth", definitionNumber(lineWidth)}});
}

// A field or special field: `kind` with its one key ("source", "special") and value.
QString definitionValue(const QString &name, const QString &kind, const QString &value, const QList<Member> &placed,
                        const QList<Member> &more = {})
{
    return object(QList<Member>{{"name", definitionQuoted(name)},
                                {"kind", definitionQuoted(kind)},
                                {kind == QLatin1String("field") ? "source" : "special", definitionQuoted(value)}}
                  + placed + more);
}

// Labels of the patient header's columns.
QString headerLabel(const QString &column)
{
    static const QMap<QString, QString> labels{
        {QStringLiteral("nocm"), QStringLiteral("No. RM")},
        {QStringLiteral("namapasien"), QStringLiteral("Nama Pasien")},
        {QStringLiteral("jk"), QStringLiteral("Jenis Kelamin")},
        {QStringLiteral("tgllahir"), QStringLiteral("Tanggal Lahir")},
        {QStringLiteral("alamatlengkap"), QStringLiteral("Alamat")},
        {QStringLiteral("kecamatan"), QStringLiteral("Kecamatan")},
        {QStringLiteral("kotakabupaten"), QStringLiteral("Kota/Kabupaten")},
    };
    return labels.value(column, column);
}

QString series(const AnswerSheetProfile &profile, double top)
{
    QList<Member> members{{"prefix", definitionQuoted(profile.prefix)}};
    // Order numbers from 1 up, however many elements a form has; element ids over the range
    // the profile reads (or writes by type), or all of them.
    std::optional<AnswerSheetProfile::ElementRange> keys =
        profile.typedElements ? profile.typedElements : profile.elements;
    const bool byOrderNumber = profile.keyColumn == AnswerSheetProfile::KeyColumn::Nourut;
    if (byOrderNumber)
        keys = AnswerSheetProfile::ElementRange{1, 0, {}};
    if (keys) {
        QList<Member> first{{"from", definitionNumber(keys->from)}};
        if (!byOrderNumber)
            first << Member{"to", definitionNumber(keys->to)};
        QStringList ranges{object(first)};
        for (const qint64 key : profile.seriesKeys)
            ranges << object({{"from", definitionNumber(key)}, {"to", definitionNumber(key)}});
        members << Member{"keys", list(ranges)};
        QStringList excluded;
        for (const qint64 id : keys->excluded)
            excluded << definitionNumber(id);
        if (!excluded.isEmpty())
            members << Member{"except", list(excluded)};
    }
    members << place(0, top, BodyWidth, 0) << Member{"labelWidth", definitionNumber(LabelWidth)} << Member{"markWidth", definitionNumber(5)};
    return object(members);
}

// The patient block: label and field rows from `top`, at `left`; returns the next free y.
// A window that binds no field of the patient header query still has it as the report's
// command: its sheet's block names the columns itself, so that no sheet leaves it unsaid whose
// it is.
double patientBlock(QStringList &objects, const QStringList &headerFields, double left, double labelWidth,
                    double fieldWidth, double top)
{
    static const QStringList identity{QStringLiteral("nocm"), QStringLiteral("namapasien"), QStringLiteral("tgllahir")};
    const bool boundHere = headerFields.isEmpty();
    double y = top;
    for (const QString &column : boundHere ? identity : headerFields) {
        QList<Member> field{{"name", definitionQuoted(column)}, {"kind", definitionQuoted("field")}};
        if (boundHere)
            field << Member{"source", definitionQuoted(QStringLiteral("{ado.%1}").arg(column))};
        objects << definitionText(QStringLiteral("lbl") + column, headerLabel(column), place(left, y, labelWidth, RowHeight));
        objects << object(field + place(left + labelWidth + 1, y, fieldWidth, RowHeight) + QList<Member>{{"canGrow", "true"}});
        y += RowHeight;
    }
    return y;
}

// Whether an answer written into the fixed object keeps its own row among the answers too:
// the sheet then prints it there alone, not twice.
bool alsoInTheAnswers(const AnswerSheetProfile &profile, const QString &fixedObject)
{
    for (const auto &special : profile.specialElements)
        if (special.hook == QLatin1String("writeAlsoInto") && special.object == fixedObject)
            return true;
    return false;
}

// A letter's closing and signature, right under its body; the body's growth moves them
// down. Returns the next free y.
double closing(QStringList &objects, double top)
{
    objects << definitionText(QStringLiteral("txtPenutup"),
                    QStringLiteral("Atas perhatian dan kerja samanya kami ucapkan terima kasih."),
                    place(0, top, BodyWidth, RowHeight));
    top += RowHeight + 4.0;
    objects << definitionText(QStringLiteral("lblPeminta"), QStringLiteral("Dokter yang meminta,"), place(130, top, 60, RowHeight),
                    {{"align", definitionQuoted("center")}});
    top += 22.0;
    objects << definitionText(QStringLiteral("GarisPeminta"), QStringLiteral("( ................................................ )"),
                    place(130, top, 60, RowHeight), {{"align", definitionQuoted("center")}});
    return top + RowHeight;
}

// A sheet's signature for the clinician who filled it in, right under its answers: the date
// and "Nama dan tanda tangan" over the space to sign and write the name in. Returns the next
// free y.
double clinicianSignature(QStringList &objects, double top)
{
    const QList<Member> centred{{"align", definitionQuoted("center")}};
    objects << definitionText(QStringLiteral("lblTanggalTtd"), QStringLiteral("Tanggal : ...................................."),
                    place(130, top, 60, RowHeight), centred);
    top += RowHeight;
    objects << definitionText(QStringLiteral("lblNamaTtd"), QStringLiteral("Nama dan tanda tangan"), place(130, top, 60, RowHeight),
                    centred);
    top += 20.0;
    objects << definitionText(QStringLiteral("GarisTtd"), QStringLiteral("( ................................................ )"),
                    place(130, top, 60, RowHeight), centred);
    return top + RowHeight;
}

// The headings of the answers' columns, over the label and over the mark and answer, with
// a line under them; returns the next free y.
double columnHeadings(QStringList &objects, const QString &suffix, double top)
{
    const QList<Member> bold{{"font", object({{"bold", "true"}})}};
    objects << definitionText(QStringLiteral("lblUraian") + suffix, QStringLiteral("Uraian"), place(0, top, LabelWidth, RowHeight), bold);
    objects << definitionText(QStringLiteral("lblIsian") + suffix, QStringLiteral("Isian"),
                    place(LabelWidth + 5, top, BodyWidth - LabelWidth - 5, RowHeight), bold);
    objects << definitionLine(QStringLiteral("lineJudulKolom") + suffix, top + RowHeight + 0.3, 0.2);
    return top + RowHeight + 1.3;
}

// The header of every page after the first: whose sheet it is (record number and name, from
// the patient header query whatever fields the first page binds) and, on a sheet, the
// answers' column headings again.
QString laterPagesHeader(bool letter)
{
    QStringList objects;
    objects << definitionText(QStringLiteral("lblLanjutanNoCm"), headerLabel(QStringLiteral("nocm")), place(0, 0, 14, RowHeight));
    const QList<Member> grows{{"canGrow", "true"}};
    objects << definitionValue(QStringLiteral("LanjutanNoCm"), QStringLiteral("field"), QStringLiteral("{ado.nocm}"),
                               place(15, 0, 32, RowHeight), grows);
    objects << definitionText(QStringLiteral("lblLanjutanNama"), headerLabel(QStringLiteral("namapasien")), place(50, 0, 20, RowHeight));
    objects << definitionValue(QStringLiteral("LanjutanNama"), QStringLiteral("field"), QStringLiteral("{ado.namapasien}"),
                               place(71, 0, BodyWidth - 71, RowHeight), grows);
    objects << definitionLine(QStringLiteral("lineLanjutan"), RowHeight + 0.5, 0.4);
    double height = RowHeight + 2.0;
    if (!letter)
        height = columnHeadings(objects, QStringLiteral("Lanjutan"), height);
    return object({{"name", definitionQuoted("PasienLanjutan")},
                   {"kind", definitionQuoted("pageHeader")},
                   {"laterPages", "true"},
                   {"height", definitionNumber(height + 1.0)},
                   {"objects", list(objects)}});
}

// "Halaman N dari M" at the right of every page's foot.
QString pageCountFooter()
{
    const QList<Member> small{{"font", object({{"size", "7"}})}};
    const QList<Member> centred = QList<Member>{{"align", definitionQuoted("center")}} + small;
    const QString special = QStringLiteral("special");
    QStringList objects;
    objects << definitionText(QStringLiteral("lblHalaman"), QStringLiteral("Halaman"), place(146, 1, 25, 4),
                    QList<Member>{{"align", definitionQuoted("right")}} + small);
    objects << definitionValue(QStringLiteral("NoHalaman"), special, QStringLiteral("pageNumber"), place(171.5, 1, 5, 4), centred);
    objects << definitionText(QStringLiteral("lblDari"), QStringLiteral("dari"), place(176.5, 1, 6, 4), centred);
    objects << definitionValue(QStringLiteral("JumlahHalaman"), special, QStringLiteral("pageCount"), place(183, 1, 7, 4), small);
    return object({{"name", definitionQuoted("KakiHalaman")}, {"kind", definitionQuoted("pageFooter")}, {"height", "5"},
                   {"objects", list(objects)}});
}

} // namespace

QString json(const QList<const AnswerSheetProfile *> &profiles)
{
    const AnswerSheetProfile &profile = *profiles.front();
    const bool letter = profile.layout == AnswerSheetProfile::Layout::Letter;
    QStringList objects;
    objects << object({{"kind", definitionQuoted("part")}, {"part", definitionQuoted("MedicalRecordsLetterhead")}, {"prefix", definitionQuoted("Kop")},
                       {"x", "0"}, {"y", "0"}});
    // A sheet has its patient block at the right of the letterhead; a long name grows it downwards.
    double y = letter ? 0.0 : patientBlock(objects, profile.headerFields, 102, 22, 65, 0.0);
    y = qMax(y, 14.0) + 1.0;
    objects << definitionLine(QStringLiteral("lineKop"), y, 0.4);
    y += 2.0;
    objects << definitionText(QStringLiteral("txtJudul"), profile.title, place(0, y, BodyWidth, 6),
                    {{"font", object({{"size", "11"}, {"bold", "true"}})}, {"align", definitionQuoted("center")}});
    y += 8.0;
    if (letter) {
        const QStringList lines = profile.opening.split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            objects << definitionText(QStringLiteral("txtPembuka%1").arg(i + 1), lines.at(i), place(0, y, BodyWidth, RowHeight));
            y += RowHeight + 0.5;
        }
        y = patientBlock(objects, profile.headerFields, 10, LabelWidth - 6, BodyWidth - LabelWidth - 5, y + 1.0) + 2.0;
    }
    if (!letter)
        y = columnHeadings(objects, QString(), y);
    for (const auto &fixed : profile.fixedObjects) {
        if (alsoInTheAnswers(profile, fixed.name)) {
            objects << definitionText(fixed.name, QString(), place(0, y, 0, 0), {{"suppress", "true"}});
            continue;
        }
        objects << definitionText(QStringLiteral("lbl") + fixed.name, fixed.label, place(0, y, LabelWidth, RowHeight));
        objects << definitionText(fixed.name, QString(), place(LabelWidth + 5, y, BodyWidth - LabelWidth - 5, RowHeight),
                        {{"canGrow", "true"}});
        y += RowHeight + 0.8;
    }
    y += 1.0;
    // One series per window that fills the definition, each once; the list of one is empty
    // when another window prints.
    QStringList allSeries;
    for (const AnswerSheetProfile *filling : profiles)
        if (const QString one = series(*filling, y); !allSeries.contains(one))
            allSeries << one;
    const double height = (letter ? closing(objects, y + 3.0) : clinicianSignature(objects, y + 4.0)) + 1.0;

    const QString section = object({{"name", definitionQuoted("Jawaban")},
                                    {"kind", definitionQuoted("reportHeader")},
                                    {"height", definitionNumber(height)},
                                    {"objects", list(objects)},
                                    {"series", list(allSeries)}});
    const QString page = object({{"size", definitionQuoted("A4")}, {"orientation", definitionQuoted("portrait")}});
    return object({{"page", page}, {"sections", list({section, laterPagesHeader(letter), pageCountFooter()})}}) + u'\n';
}

} // namespace AnswerSheetDefinition
