#pragma once

#include "printing/engine/ReportCommand.h"
#include "printing/engine/ReportRows.h"

#include <QString>

// The data of one report or subreport. A command handed in is run at once on the shared
// connection and its rows are kept: the dispatcher closes the connection as soon as the
// print member returns, while a preview goes on laying the report out.
class ReportDatabase {
public:
    explicit ReportDatabase(QString reportName);

    // Runs on the shared connection, which is already open.
    void AddADOCommand(const ReportCommand &command);
    // Rows built by code, in place of a command.
    void setRows(ReportRows rows);

    bool isBound() const { return bound_; }
    const ReportRows &rows() const { return rows_; }

private:
    QString reportName_;
    bool bound_ = false;
    ReportRows rows_;
};
