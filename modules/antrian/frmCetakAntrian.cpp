/*
 * Answers the two ticket endpoints and prints their tickets. A request goes through its dispatcher
 * to a print member, which reads the queue entry, counts the waiting entries of the same kind,
 * reads the hospital's address from the settings and hands the composed lines to printCopies. The
 * entry has to be read first, because its kind selects what is counted. Results are declared with
 * their defaults outside the protected steps and set inside them, so what a step does not reach
 * keeps its default.
 */
#include "modules/antrian/frmCetakAntrian.h"

#include "data/EndpointDispatcher.h"
#include "data/Koneksi.h"
#include "data/MemberCall.h"
#include "data/Settings.h"
#include "modules/antrian/QueueTicket.h"
#include "printing/engine/RegionalFormat.h"
#include "printing/output/PlainTextPrinter.h"
#include "text/Protected.h"

#include <QDate>
#include <limits>

namespace {

const QString Status = QStringLiteral("Sedang Dicetak!!");

// The ticket's entry as the desk's queue holds it; without one the number stays empty.
struct Entry {
    QString jenis;
    QString number;
};

Entry entryOf(const QString &norec)
{
    // The return for a missing row leaves only the lambda; the caller then gets an entry whose
    // kind and number are both empty.
    Entry entry;
    protectedStep(QStringLiteral("queue ticket: entry"), [&] {
        const Recordset row = Koneksi::rowsOf(
            QStringLiteral("SELECT noantrian, jenis FROM antrianpasienregistrasi_t WHERE norec = ?"), {norec});
        if (row.eof())
            return;
        // The kind is set before the number, since numberText puts it in front: kind "B" and
        // number "12" give "B-012".
        entry.jenis = row.field(QStringLiteral("jenis")).toString();
        entry.number = QueueTicket::numberText(entry.jenis, row.field(QStringLiteral("noantrian")).toString());
    });
    return entry;
}

// Today's entries of the kind not yet called, stamped from 00:00 to 23:59 to the minute.
qint16 waitingCount(const QString &jenis)
{
    qint16 waiting = 0;
    protectedStep(QStringLiteral("queue ticket: waiting count"), [&] {
        // The day is taken from this machine's clock, not from the database's.
        const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
        const Recordset rows = Koneksi::rowsOf(
            QStringLiteral("SELECT COUNT(noantrian) AS \"jmlAntri\" FROM antrianpasienregistrasi_t"
                           " WHERE jenis = ? AND statuspanggil = ?"
                           " AND tanggalreservasi BETWEEN CAST(? AS timestamp) AND CAST(? AS timestamp)"),
            {jenis, QStringLiteral("0"), today + QStringLiteral(" 00:00"), today + QStringLiteral(" 23:59")});
        // COUNT gives one row even when nothing matches, so no test for an empty result is needed.
        // The ticket's own entry is counted too while it is uncalled and stamped today.
        const qlonglong count = rows.field(QStringLiteral("jmlAntri")).toLongLong();
        // The ticket holds the count as a qint16: 32767 is taken over, while 32768 leaves waiting
        // at 0 instead of being narrowed to a negative number.
        if (count <= std::numeric_limits<qint16>::max())
            waiting = static_cast<qint16>(count);
    });
    return waiting;
}

// The installation's own name and address lines; a line that is not set prints empty.
QueueTicket::Address hospitalAddress()
{
    QueueTicket::Address address;
    // Each key has a protected step of its own, so the four lines do not share one step's outcome.
    const auto read = [](const char *key, QString &line) {
        protectedStep(QStringLiteral("queue ticket: address"), [&] {
            line = ReadAppSetting(QStringLiteral("Setting.ini"), QStringLiteral("RumahSakit"), QLatin1String(key));
        });
    };
    // An empty name is replaced by QueueTicket's fallback name; the other three have no fallback.
    read("Nama", address.name);
    read("Alamat", address.street);
    read("Kota", address.city);
    read("Telepon", address.telephone);
    return address;
}

PlainTextPrinter &ticketPrinter()
{
    // The reference is taken outside the step, so the caller gets this printer even where the
    // choice by name was not carried out.
    PlainTextPrinter &printer = PlainTextPrinter::current();
    protectedStep(QStringLiteral("queue ticket: printer"), [&] {
        printer.chooseByName(ReadSetting(QStringLiteral("Setting.ini"), QStringLiteral("Printer"),
                                         QStringLiteral("CetakAntrian")));
    });
    return printer;
}

QString dateLineNow()
{
    return QueueTicket::dateLine(QDateTime::currentDateTime(), RegionalFormat::timeSeparator());
}

// The 80 mm roll of a ticket printer, cut after the ticket's last line.
const QSizeF TicketPaperMm(80, 95);

// A ticket its slip does not hold goes on to a further slip that names its number.
template <typename Lines>
void printCopies(PlainTextPrinter &printer, qint16 copies, const QString &number, Lines linesOfCopy)
{
    // The counter is an int because a qint16 could not step past 32767 copies to end the loop.
    for (int copy = 1; copy <= copies; ++copy) {
        // The document's settings are made again within each copy's step, so no copy relies on an
        // earlier one having set them.
        protectedStep(QStringLiteral("queue ticket: copy %1").arg(copy), [&] {
            printer.setDocumentName(QStringLiteral("CetakAntrian"));
            printer.setPrinterKey(QStringLiteral("CetakAntrian"));
            printer.setFilePaper(TicketPaperMm);
            printer.setSlipName(QStringLiteral("Nomor Antrian Anda : ") + number);
            // The lines are composed anew for each copy, so the date line shows the minute of that
            // copy.
            for (const QueueTicket::Line &line : linesOfCopy()) {
                // A line without a bold value, the online ticket's name line, must not touch the
                // printer's setting.
                if (line.bold)
                    printer.setFontBold(*line.bold);
                printer.setFontSize(line.pointSize);
                printer.printLine(line.text);
            }
            printer.endDoc();
        });
    }
}

} // namespace

const EndpointDispatcher &frmCetakAntrian::walkInEndpoint()
{
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. The numbers follow the demo request's values counted from 0: cetak gives the
    // copies and norec the entry.
    static const EndpointDispatcher endpoint(
        QStringLiteral("cetak-antrian"),
        {EndpointDispatcher::Row{QStringLiteral("cetak"), Status, std::nullopt,
             {PRINT_MEMBER(frmCetakAntrian, cetakTiketAntrian)(1, Copies{0})}}
             .withDemo({"cetak=1&norec=ar-0002"}, "CetakAntrian")});
    return endpoint;
}

const EndpointDispatcher &frmCetakAntrian::onlineEndpoint()
{
    // As for the walk-in endpoint, with place 2, noreservasi, as the member's last argument.
    static const EndpointDispatcher endpoint(
        QStringLiteral("cetak-antrian-online"),
        {EndpointDispatcher::Row{QStringLiteral("cetak"), Status, std::nullopt,
             {PRINT_MEMBER(frmCetakAntrian, cetakTiketAntrianOnline)(1, Copies{0}, 2)}}
             .withDemo({"cetak=1&norec=apr-rsv-0104&noreservasi=RSV-0104"}, "CetakAntrian")});
    return endpoint;
}

QByteArray frmCetakAntrian::CetakAntrian(const RequestQuery &QueryText)
{
    return walkInEndpoint().dispatch(QueryText);
}

QByteArray frmCetakAntrian::CetakAntrianOnline(const RequestQuery &QueryText)
{
    return onlineEndpoint().dispatch(QueryText);
}

void frmCetakAntrian::cetakTiketAntrian(const QString &norec, qint16 copies)
{
    const Entry entry = entryOf(norec);
    // Address and count are read once per request, so all copies show the same number of waiting
    // people. Neither reads the other's result, so their order as arguments does not matter.
    const QueueTicket ticket(hospitalAddress(), entry.number, waitingCount(entry.jenis));
    const QString kind = QueueTicket::kindName(entry.jenis);
    printCopies(ticketPrinter(), copies, entry.number, [&] { return ticket.walkIn(kind, dateLineNow()); });
}

void frmCetakAntrian::cetakTiketAntrianOnline(const QString &norec, qint16 copies, const QString &noReservasi)
{
    const Entry entry = entryOf(norec);
    // The online ticket prints no kind name, but the entry's kind is still needed for the count.
    const QueueTicket ticket(hospitalAddress(), entry.number, waitingCount(entry.jenis));
    printCopies(ticketPrinter(), copies, entry.number, [&] { return ticket.online(noReservasi, dateLineNow()); });
}
