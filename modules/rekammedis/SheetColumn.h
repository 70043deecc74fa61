#pragma once

// The columns of the statistics forms' sheets by their letters, counted from 1 as the
// workbook writer counts them.
namespace SheetColumn {
constexpr int E = 5, F = 6, G = 7, H = 8, I = 9, J = 10, K = 11;
} // namespace SheetColumn
