#pragma once

#include <QString>

class ReportDesigner;

// The preview where there is no screen to show it on: the whole report written as a PDF
// into the folder "preview" at the root of the program's drive, one new file per
// preview, so that earlier previews stay (the newest PreviewFolder::MaxKept of them).
class HeadlessPreview {
public:
    // The path of the PDF written.
    static QString write(ReportDesigner &report);
};
