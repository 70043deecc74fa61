#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QPrinter;

// The one place the program asks libcups or Qt's printer classes anything: the list of
// destinations, a printer's driver (its PPD), a QPrinter made for a printer or for the
// default one. Those ask the scheduler over libcups's own connections, whose waits run 60 s
// and more (some twice), past the scheduler's bound (CupsConnection::timeoutSeconds()).
// Each question runs on a thread of its own, with the caller's scheduler, port, encryption
// and user, while the caller waits for it at most that bound; a question that outlasts it
// is left to end by itself and its answer is dropped, so nothing it would have done comes
// late. While a question that outlasted the bound is still unanswered, the scheduler is not
// asked again: a question then gets no answer at once, so one request waits the bound once,
// and the requests after it not at all, until the scheduler answers.
// The program's own connection (CupsConnection) bounds its requests by itself.
class SchedulerQuestion {
public:
    // The answer of ask, or none when the scheduler gave none within the bound or has
    // not answered an earlier question yet. An exception of ask comes out here.
    template <typename Answer>
    static std::optional<Answer> ask(const QString &question, const std::function<Answer()> &ask)
    {
        auto answer = std::make_shared<std::optional<Answer>>();
        if (!waitFor(question, [answer, ask] { *answer = ask(); }))
            return std::nullopt;
        return std::move(*answer);
    }

    // Why the last question of this thread got no answer: "the print scheduler S gave no
    // answer within 30 s to QUESTION", or that it has not answered an earlier one.
    static QString noAnswer();

    // A printer for the screen that asks the scheduler nothing: PDF output, on the paper
    // the document sets. For a preview whose printer the scheduler did not give in time.
    static std::unique_ptr<QPrinter> printerWithoutScheduler();

private:
    static bool waitFor(const QString &question, const std::function<void()> &ask);
};
