#!/usr/bin/env python3
# IndexScripts_test.py ROOT: scripts/documents, run in a small checkout of its own, takes from a
# print-all run only what it printed and keeps the rest: the definitions of the requests it
# printed change, those of the demo's other requests stay. A key the demo does not ask for shows
# what its member's file names, and the check names a definition of reports/ that no row names
# and a row that prints pages without a demo request. The demo's list of requests and the
# reference's table of printer keys are written from the rows.
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

root = Path(sys.argv[1])
failures = []


def expect(what, actual, wanted):
    if actual != wanted:
        failures.append(f"{what}:\n  got    {actual!r}\n  wanted {wanted!r}")


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, encoding="utf-8")


def run(checkout, script, *arguments):
    return subprocess.run([checkout / "scripts" / script, *arguments], capture_output=True, text=True)


def table_rows(text, heading):
    start = text.index(heading)
    return [line for line in text[start:].splitlines() if line.startswith("| `")]


with tempfile.TemporaryDirectory(prefix="index-scripts-") as folder:
    checkout = Path(folder)
    write(checkout / "scripts" / "documents", (root / "scripts" / "documents").read_text(encoding="utf-8"))
    shutil.copymode(root / "scripts" / "documents", checkout / "scripts" / "documents")
    write(checkout / "scripts" / "demo-documents",
          "kasir cetak-kwitansi=1&view=false\nkasir cetak-billing=1&view=false\nkasir cetak-billing=2&view=false\n")
    write(checkout / "scripts" / "demo-printer-keys", "Kwitansi\nBilling\n")
    write(checkout / "docs" / "REFERENCE.md", "# Reference\n\n## Printer keys\n\nThe keys.\n\n| key | documents |\n|---|---|\n"
          "| `Billing` | `kasir cetak-billing`, `kasir cetak-lama` |\n| `Kwitansi` | `kasir cetak-kwitansi` |\n\n## After\n")
    run_folder = checkout / "run"
    write(run_folder / "definitions.txt", "kasir cetak-billing\tcrBilling\nkasir cetak-billing\tcrBillingKelas\n")

    # The key table: two keys the demo prints, one it does not; the members' files.
    lister = checkout / "lister"
    # cetak-lain prints pages and the row holds no demo request: the check names it.
    write(lister, "#!/bin/sh\nprintf 'kasir\\tcetak-kwitansi\\tfrmKwitansi.Cetak\\tcetak-kwitansi=1&view=false\\tKwitansi\\tpages\\n"
                  "kasir\\tcetak-billing\\tfrmBilling.Cetak\\tcetak-billing=1&view=false cetak-billing=2&view=false\\tBilling\\tpages\\n"
                  "kasir\\tcetak-lain\\tfrmLain.Cetak\\t\\t\\tpages\\n'\n")
    lister.chmod(0o755)
    write(checkout / "modules" / "kasir" / "frmKwitansi.cpp", 'void frmKwitansi::Cetak() { newReport("crKwitansiLama"); }\n')
    write(checkout / "modules" / "kasir" / "frmBilling.cpp", "void frmBilling::Cetak() { printForm(); }\n")
    write(checkout / "modules" / "kasir" / "frmLain.cpp", 'void frmLain::Cetak() { newReport("crLain"); }\n')
    for name in ("crKwitansi", "crKwitansiLama", "crBilling", "crBillingKelas", "crLain", "crTakTerpakai"):
        write(checkout / "reports" / f"{name}.json", "{}\n")
    write(checkout / "tests" / "frmKasir_test.cpp", '"cetak-kwitansi=1"\n')
    write(checkout / "docs" / "DOCUMENTS.md", "# Documents\n\n## kasir\n\n"
          "| key | print member | file | definition | printer key | tests |\n|---|---|---|---|---|---|\n"
          "| `cetak-kwitansi` | — | — | `crKwitansi` | — | — |\n")

    result = run(checkout, "documents", "--from", str(run_folder), str(lister))
    expect("documents names the definition in no row", result.returncode, 1)
    # crKwitansiLama: its member's file names it, but the demo printed that key from another.
    expect("documents says which", [line.split(" is in no row")[0].split(": its row")[0] for line in result.stderr.splitlines()],
           ["key tables: endpoint kasir, key cetak-lain", "docs/DOCUMENTS.md: reports/crKwitansiLama.json",
            "docs/DOCUMENTS.md: reports/crTakTerpakai.json"])
    reference = (checkout / "docs" / "REFERENCE.md").read_text(encoding="utf-8")
    expect("documents writes the printer keys from the rows", table_rows(reference, "## Printer keys"),
           ["| `Billing` | `kasir cetak-billing` |", "| `Kwitansi` | `kasir cetak-kwitansi` |"])
    expect("documents keeps the rest of the reference", reference.endswith("\n\n## After\n"), True)
    expect("documents writes the demo's requests from the rows",
           [line for line in (checkout / "scripts" / "demo-documents").read_text(encoding="utf-8").splitlines()
            if line and not line.startswith("#")],
           ["kasir cetak-kwitansi=1&view=false", "kasir cetak-billing=1&view=false", "kasir cetak-billing=2&view=false"])
    index = (checkout / "docs" / "DOCUMENTS.md").read_text(encoding="utf-8")
    expect("documents rows", [row.split(" | ")[3] for row in table_rows(index, "## kasir")],
           ["`crKwitansi`", "`crBilling`, `crBillingKelas`", "`crLain`"])
    expect("documents --check on what it wrote", run(checkout, "documents", "--check", str(lister)).returncode, 1)
    for unused in ("crTakTerpakai", "crKwitansiLama"):
        (checkout / "reports" / f"{unused}.json").unlink()
    # A row whose member gives a file, not pages, needs no demo request.
    lister.write_text(lister.read_text(encoding="utf-8").replace("frmLain.Cetak\\t\\t\\tpages", "frmLain.Cetak\\t\\t\\tfile"),
                      encoding="utf-8")
    expect("documents --check once every definition has its row",
           run(checkout, "documents", "--check", str(lister)).returncode, 0)

print("\n".join(failures) if failures else "documents keeps what no run printed and writes what the rows hold")
sys.exit(1 if failures else 0)
