#pragma once

#include <QSqlDatabase>
#include <QString>

// The chart database's connection, the window's own beside the shared one: opened from
// section "Odontogram" of the program-folder Setting.ini (Server, Port with 5432 when it
// is missing or empty, Database with "elmb_rk_production", User, and Password kept
// protected as the shared connection's is) for one replay or one store, and closed and
// removed again when the object goes, on every path.
class ChartConnection {
public:
    static constexpr const char *Name = "odontogram";

    ChartConnection();
    ~ChartConnection();
    ChartConnection(const ChartConnection &) = delete;
    ChartConnection &operator=(const ChartConnection &) = delete;

    bool isOpen() const { return database_.isOpen(); }
    QSqlDatabase database() const { return database_; }
    // Why it did not open: the driver's description and error number, never the
    // password or the other settings.
    QString errorDescription() const { return errorDescription_; }
    QString errorNumber() const { return errorNumber_; }

private:
    QSqlDatabase database_;
    QString errorDescription_;
    QString errorNumber_;
};
