#pragma once

// What a run before this one may have left: the part files of a run killed while it
// wrote (in the preview and workbook folders and every folder printer's folder), the
// documents of its print jobs, and previews past their time. Removed at start.
namespace LeftoverFiles {

void removeAtStart();

} // namespace LeftoverFiles
