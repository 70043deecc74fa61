#include "printing/shell/MaximisedPreview.h"

#include "text/Operator.h"

#include <QWidget>

void ShowMaximisedPreview(QWidget &window)
{
    window.setWindowState(window.windowState() | Qt::WindowMaximized);
    Operator::current().showWindow(window);
    // Shown whatever the operator did with it: the preview is the request's result.
    window.show();
}
