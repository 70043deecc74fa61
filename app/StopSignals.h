#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

// Turns SIGTERM and SIGINT into a call of onStop on the event loop's thread. The
// signal handler only writes a byte to a pipe; a socket notifier on its other end runs
// onStop between two events, where stopping the server and closing the log are safe.
// Does nothing where the system has no such signals.
class StopSignals : public QObject {
    Q_OBJECT
public:
    explicit StopSignals(std::function<void()> onStop, QObject *parent = nullptr);
    ~StopSignals() override;

private:
    void onSignal();

    std::function<void()> onStop_;
    QSocketNotifier *notifier_ = nullptr;
};
