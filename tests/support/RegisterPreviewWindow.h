#pragma once

#include "printing/shell/ReportWindow.h"

// A report window of the "events" fixture whose printer is the one of the
// RegisterPelayanan key, shown as a preview (Lihat).
class RegisterPreviewWindow : public ReportWindow {
public:
    RegisterPreviewWindow() : ReportWindow(QStringLiteral("RegisterPelayanan")) {}

    void Lihat()
    {
        newReport(QStringLiteral("events"));
        printOrPreview(QStringLiteral("true"), QStringLiteral("RegisterPelayanan"));
    }
};
