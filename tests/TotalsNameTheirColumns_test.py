#!/usr/bin/env python3
# TotalsNameTheirColumns_test.py ROOT: no total of a list stands by its own x and width under
# columns of its report, from within one column to the end of another, so widening a column moves
# every total over it. Those listed below stand so for the reason given.
import importlib.machinery
import importlib.util
import sys
from pathlib import Path

root = Path(sys.argv[1])
loader = importlib.machinery.SourceFileLoader("format_reports", str(root / "scripts" / "format-reports"))
spec = importlib.util.spec_from_loader("format_reports", loader)
formatting = importlib.util.module_from_spec(spec)
loader.exec_module(formatting)

OVER_THE_TOTAL = "a text the window fills in stands over the total in its own place and width"
GLUED = "its column was set off its neighbour; the total keeps its room"
STANDING = {
    ("crBilling", "SubtotalJenis"): "its right-aligned label runs into the room of the total's first column",
    ("crRincianBiayaPelayanan", "DesignTotal"): OVER_THE_TOTAL,
    ("crLaporanJurnalHarian", "SumTotal"): OVER_THE_TOTAL,
    # Each column was set the gap off the one before it, which it touched; each total keeps the
    # room it had for the widest amount.
    ("cr_LaporanPersediaan", "sum_jumlahpenerimaan"): GLUED,
    ("cr_LaporanPersediaan", "sum_jumlahpengeluaran"): GLUED,
    ("cr_LaporanPersediaan", "sum_jumlahakhir"): GLUED,
}
TOLERANCE = 0.005


def under_columns(item, columns):
    """The first and last column item stands under by its own x and width, or None."""
    left, right = float(item["x"]), float(item["x"]) + float(item["width"])
    first = next((index for index, (x, end) in enumerate(columns) if x - TOLERANCE <= left < end - TOLERANCE), None)
    last = next((index for index, (_, end) in enumerate(columns) if abs(end - right) <= TOLERANCE), None)
    if first is None or last is None or last < first or (first == 0 and last == len(columns) - 1):
        return None
    return first, last


def failures_of(name, report, width=None):
    # The columns in their order across a line: those that pin an x stand on other lines.
    places = formatting.column_places(report, width)
    columns = sorted((x, x + width) for x, width, column in places.values() if "x" not in column)
    for section in report.get("sections", []):
        for item in section.get("objects", []):
            if item.get("kind") != "summary" or item.get("suppress") or "x" not in item or "width" not in item:
                continue
            if columns and under_columns(item, columns) and (name, item.get("name")) not in STANDING:
                yield f'{name}: section "{section.get("name")}": "{item.get("name")}" stands under columns by its own x'
        for item in section.get("objects", []):
            if item.get("kind") == "subreport" and isinstance(item.get("report"), dict):
                yield from failures_of(name, item["report"])


failures = []
for path in sorted((root / "reports").glob("*.json")):
    definition = formatting.parse(path.read_text(encoding="utf-8"))
    failures += failures_of(path.stem, definition, formatting.body_width(definition))
for failure in failures:
    print(failure, file=sys.stderr)
sys.exit(1 if failures else 0)
