#pragma once

#include <QPageLayout>
#include <QString>

class CupsQueue;
struct PrintTarget;

// The paper and printable area a queue's driver gives by default, as QPrinter reads them
// from the driver. Reading them costs QPrinter several requests to the scheduler (its list
// of queues, the queue, the driver's file); they are kept per queue for as long as the
// scheduler reports the queue's configuration unchanged (CupsQueue::configuration), so that
// a job asks the scheduler no more than its queue's state and the job itself. They are
// asked within the scheduler's bound (SchedulerQuestion): a scheduler that does not give
// the driver in time fails the job, which then goes nowhere.
class DriverPaper {
public:
    static QPageLayout of(const CupsQueue &queue, const PrintTarget &target);
};
