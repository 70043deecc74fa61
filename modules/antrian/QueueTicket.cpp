/*
 * Composes a ticket as a list of lines, each with its size, bold and text, and leaves the printing
 * to the caller. The walk-in and online tickets both start with the lines of head() and append
 * their own. The static helpers make the number, kind and date texts, which the caller passes in,
 * so a ticket itself reads neither the clock nor the database.
 */
#include "modules/antrian/QueueTicket.h"

#include <algorithm>

namespace {

const QString UnnamedHospital = QStringLiteral("Wenhaven");
const QString Rule(35, QLatin1Char('_'));
const QString NumberIndent(7, QLatin1Char(' '));
// The online ticket indents the name; a long name gives up as much of the indent as keeps it
// within the rule's width, the ticket's.
constexpr qsizetype OnlineNameIndent = 11;

} // namespace

QString QueueTicket::numberText(const QString &jenis, const QString &noantrian)
{
    // An empty number is not padded, so a ticket without one reads "A-" and not "A-000"; "7"
    // becomes "007", and "1234" stays as it is.
    const bool padded = !noantrian.isEmpty() && noantrian.size() < 3;
    return jenis + QLatin1Char('-') + (padded ? noantrian.rightJustified(3, QLatin1Char('0')) : noantrian);
}

QString QueueTicket::kindName(const QString &jenis)
{
    static const QList<std::pair<QString, QString>> names = {
        {QStringLiteral("A"), QStringLiteral("BARU")},        {QStringLiteral("B"), QStringLiteral("FAST TRACK")},
        {QStringLiteral("C"), QStringLiteral("UMUM")},        {QStringLiteral("D"), QStringLiteral("BPJS LAMA")},
        {QStringLiteral("E"), QStringLiteral("KLINIK ANAK")},
    };
    // A kind outside the table falls through to an empty text, which the walk-in ticket prints as
    // a blank line.
    for (const auto &[letter, name] : names) {
        if (letter == jenis)
            return name;
    }
    return {};
}

QString QueueTicket::dateLine(const QDateTime &printedAt, QChar timeSeparator)
{
    // The time is formatted in two halves so that the separator is put in as it stands; inside the
    // pattern, a letter or a quote would be read as part of the format.
    return QStringLiteral("Tanggal :") + printedAt.toString(QStringLiteral("yyyy MM dd HH")) + timeSeparator
         + printedAt.toString(QStringLiteral("mm"));
}

QueueTicket::QueueTicket(Address address, QString number, qint16 waiting)
    : address_(std::move(address)), number_(std::move(number)), waiting_(waiting)
{
}

QString QueueTicket::hospitalName() const
{
    return address_.name.isEmpty() ? UnnamedHospital : address_.name;
}

QList<QueueTicket::Line> QueueTicket::head(const QString &nameLine, std::optional<bool> nameBold) const
{
    // Only the name line's bold is left to the caller; the others switch it off themselves, so a
    // bold name does not run on into the address. Address parts that are empty still take their
    // line, which keeps the lines below at the same place.
    return {
        {10, nameBold, nameLine},
        {10, false, address_.street},
        {10, false, address_.city},
        {10, false, address_.telephone},
        {10, false, Rule},
        {10, false, QString()},
    };
}

QString QueueTicket::waitingLine() const
{
    return QStringLiteral("    Antrian yang belum dipanggil ") + QString::number(waiting_) + QStringLiteral(" orang");
}

QList<QueueTicket::Line> QueueTicket::walkIn(const QString &kind, const QString &date) const
{
    return head(hospitalName(), true) + QList<Line>{
        {10, false, date},
        {10, false, QString()},
        {14, true, QStringLiteral("Nomor Antrian Anda : ")},
        {30, true, NumberIndent + number_},
        {12, false, QString()},
        {12, false, kind},
        {10, false, QString()},
        {10, false, QStringLiteral(" Silahkan menunggu nomor Anda dipanggil")},
        {10, false, waitingLine()},
        {10, false, QStringLiteral("          Semoga Lekas Sembuh")},
    };
}

QList<QueueTicket::Line> QueueTicket::online(const QString &reservation, const QString &date) const
{
    const QString name = hospitalName();
    // With the rule 35 wide, a name of 20 characters gets the full 11 blanks, one of 30 gets 5,
    // and one of 40 gives -5, which is raised to 0. The sizes are signed, so the difference can go
    // below 0 before it is clamped.
    const qsizetype indent = std::clamp<qsizetype>(Rule.size() - name.size(), 0, OnlineNameIndent);
    return head(QString(indent, QLatin1Char(' ')) + name, std::nullopt) + QList<Line>{
        {10, false, QStringLiteral("Antrian Pendaftaran")},
        {10, false, date},
        {10, false, QString()},
        {14, true, QStringLiteral("Nomor Antrian Anda : ")},
        {30, true, NumberIndent + number_},
        {10, false, QString()},
        {10, false, QStringLiteral(" No Reservasi : ") + reservation},
        {10, false, QStringLiteral(" Silahkan menunggu nomor Anda dipanggil")},
        {10, false, waitingLine()},
        {10, false, QStringLiteral("          Semoga Lekas Sembuh")},
    };
}
