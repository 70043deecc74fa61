/*
 * Checks the path from a query to a member function: EndpointDispatcher finds the row,
 * PRINT_MEMBER's binding picks the values by place, and the member runs with them in parameter
 * order. TicketWindow stands in for a print window and notes its calls in a static list, which has
 * to be cleared before each dispatch. The static assertions check at build time which places a
 * binding accepts.
 */
#include "data/EndpointDispatcher.h"
#include "data/MemberCall.h"
#include "tests/support/MemberRecorder.h"
#include "text/Failure.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

// A window of the kind a key table names: its members record what they were given.
struct TicketWindow {
    // Static because the tests never hold a TicketWindow of their own to ask.
    static inline QStringList calls;

    void cetak(const QString &norec, qint16 copies, const QString &view)
    {
        calls << QStringLiteral("cetak(%1|%2|%3)").arg(norec).arg(copies).arg(view);
    }
    // Writes the payer back, as a receipt hands its STD value on.
    void kwitansi(const QString &norec, QString &payer)
    {
        // Noted before payer is overwritten, so the record shows the value that came in.
        calls << QStringLiteral("kwitansi(%1|%2)").arg(norec, payer);
        payer = QStringLiteral("(dibayar)");
    }
    static void label(const QString &norec) { calls << QStringLiteral("label(%1)").arg(norec); }
};

using Cetak = decltype(PRINT_MEMBER(TicketWindow, cetak));

// A wrong count of places, or a value where the copies go (or the other way round),
// does not build.
static_assert(std::is_invocable_v<Cetak, int, Copies, int>);
static_assert(!std::is_invocable_v<Cetak, int, int, int>);
static_assert(!std::is_invocable_v<Cetak, Copies, int, int>);
static_assert(!std::is_invocable_v<Cetak, int, Copies>);
static_assert(!std::is_invocable_v<Cetak, int, Copies, int, int>);

using Row = EndpointDispatcher::Row;

QList<Row> rows()
{
    // Places count the query's values from 0. In cetak=2&view=false&norec=R1 the copies are at 0,
    // view at 1 and norec at 2, so (2, Copies{0}, 1) calls cetak(R1, 2, false).
    return {
        {"cetak", QStringLiteral("Sedang Dicetak!!"), QStringLiteral("tbo@norwik"),
         {PRINT_MEMBER(TicketWindow, cetak)(2, Copies{0}, 1)}},
        {"kwitansi", QStringLiteral("Cetak Kwitansi"), std::nullopt,
         {PRINT_MEMBER(TicketWindow, kwitansi)(1, 2)}},
        {"label", QStringLiteral("Sedang Dicetak!!"), std::nullopt, {PRINT_MEMBER(TicketWindow, label)(1)}},
    };
}

EndpointDispatcher::Options withoutConnection()
{
    EndpointDispatcher::Options options;
    options.usesConnection = false;
    return options;
}

// recorded is what the invoker was handed, named with its class; called is what the member itself
// noted. Both stay empty where no call is made, though the answer is still given.
struct MemberCallCase {
    const char *query;
    const char *answer;
    QStringList recorded;
    QStringList called;
};

} // namespace

TEST(MemberCall, ARowCallsItsMemberWithTheValuesInParameterOrder)
{
    const MemberCallCase cases[] = {
        {"cetak=2&view=false&norec=R1", R"({"Status":"Sedang Dicetak!!","by":"tbo@norwik"})",
         {"TicketWindow.cetak(R1|2|false)"}, {"cetak(R1|2|false)"}},
        // Copies are the value's number, rounded half to even.
        {"cetak=2.5&view=true&norec=R1", R"({"Status":"Sedang Dicetak!!","by":"tbo@norwik"})",
         {"TicketWindow.cetak(R1|2|true)"}, {"cetak(R1|2|true)"}},
        // Copies beyond a 16-bit number, or a missing value: no call, the status all the same.
        {"cetak=40000&view=false&norec=R1", R"({"Status":"Sedang Dicetak!!","by":"tbo@norwik"})", {}, {}},
        {"cetak=1&view=false", R"({"Status":"Sedang Dicetak!!","by":"tbo@norwik"})", {}, {}},
        {"kwitansi=0&no=K1&payer=Budi", R"({"Status":"Cetak Kwitansi"})", {"TicketWindow.kwitansi(K1|Budi)"},
         {"kwitansi(K1|Budi)"}},
        {"label=0&no=L1", R"({"Status":"Sedang Dicetak!!"})", {"TicketWindow.label(L1)"}, {"label(L1)"}},
    };
    for (const MemberCallCase &c : cases) {
        SCOPED_TRACE(c.query);
        TicketWindow::calls.clear();
        QStringList recorded;
        const EndpointDispatcher program(QStringLiteral("test"), rows(), withoutConnection());
        const EndpointDispatcher recording = program.withInvoker([&](const MemberCall &call, QVariantList &arguments) {
            // Describes the arguments before the call, because kwitansi replaces the payer in
            // them. The call must then be passed on, or the member would not run and its own list
            // would stay empty.
            recorded << MemberRecorder::describe(call, arguments);
            KeyCall::invokeMember(call, arguments);
        });
        EXPECT_EQ(recording.dispatch(QString::fromUtf8(c.query)).toStdString(), c.answer);
        EXPECT_EQ(recorded, c.recorded);
        EXPECT_EQ(TicketWindow::calls, c.called);

        // The same query now runs with the dispatcher's own invoker; without clearing, the first
        // run's calls would be counted again.
        TicketWindow::calls.clear();
        EXPECT_EQ(program.dispatch(QString::fromUtf8(c.query)).toStdString(), c.answer);
        EXPECT_EQ(TicketWindow::calls, c.called);
    }
}

TEST(MemberCall, AMemberTakingATextByReferenceHandsItsNewValueBack)
{
    // invoke takes the arguments already in parameter order, so the payer is at 1 here although
    // its place in the query is 2.
    QVariantList arguments{QStringLiteral("K1"), QStringLiteral("Budi")};
    PRINT_MEMBER(TicketWindow, kwitansi)(1, 2).invoke(arguments);
    EXPECT_EQ(arguments.at(1).toString(), QStringLiteral("(dibayar)"));
}
