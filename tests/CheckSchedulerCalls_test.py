#!/usr/bin/env python3
# CheckSchedulerCalls_test.py SCRIPT: scripts/check-scheduler-calls on small trees. Calls
# inside SchedulerQuestion::ask, over the program's own connection, in comments and texts
# pass; each case adds a file that asks the scheduler around the bound, and the check must
# fail naming the file, the line and the call.
import subprocess
import sys
import tempfile
from pathlib import Path

script = sys.argv[1]

BOUNDED = {
    'printing/output/SchedulerQuestion.cpp': 'QPrinter *p = new QPrinter;\ncupsSetServer("/x");\n',
    'printing/output/Paper.cpp':
        'auto paper = SchedulerQuestion::ask<QPageLayout>([name] {\n'
        '    return QPrinter(QPrinterInfo::printerInfo(name), QPrinter::HighResolution).pageLayout(); });\n'
        'auto names = SchedulerQuestion::ask<QStringList>(&QPrinterInfo::availablePrinterNames);\n'
        'auto made = SchedulerQuestion::ask<std::unique_ptr<QPrinter>>([] { return std::make_unique<QPrinter>(); });\n',
    'printing/output/Queue.cpp': 'http_t *http = CupsConnection::open();\ncupsDoRequest(http, request, "/");\n'
                                 '// QPrinterInfo::defaultPrinter() asks libcups\'s list\n'
                                 'QString why = "cupsGetDests2(nullptr)";\n',
    'printing/shell/View.cpp': 'void paint(QPrinter *printer);\nQPrinter &printer = *made;\n'
                               'view_ = new QPrintPreviewWidget(printer_.get(), this);\nQPrintDialog dialog(&printer, window);\n',
}

CASES = [
    ('service/windows/List.cpp', 'void f()\n{\n    list->addItems(QPrinterInfo::availablePrinterNames());\n}\n',
     'service/windows/List.cpp:3: asks Qt for printers outside SchedulerQuestion::ask: QPrinterInfo::availablePrinterNames'),
    ('printing/output/Paper2.cpp', 'QPrinter printer(QPrinter::HighResolution);\n',
     'printing/output/Paper2.cpp:1: makes a QPrinter outside SchedulerQuestion::ask: QPrinter printer('),
    ('printing/shell/New.cpp', 'auto *p = new QPrinter(info);\n',
     'printing/shell/New.cpp:1: makes a QPrinter outside SchedulerQuestion::ask: new QPrinter'),
    ('printing/shell/Named.cpp', 'printer->setPrinterName(name);\n',
     'printing/shell/Named.cpp:1: names a printer on a QPrinter outside SchedulerQuestion::ask'),
    ('printing/shell/Preview.cpp', 'view_ = new QPrintPreviewWidget(this);\n',
     'printing/shell/Preview.cpp:1: makes a print widget with the default printer outside SchedulerQuestion::ask'),
    ('printing/shell/Dialog.cpp', 'QPrintPreviewDialog preview(window);\n',
     'printing/shell/Dialog.cpp:1: makes a print widget with the default printer outside SchedulerQuestion::ask'),
    ('data/Dests.cpp', 'int n = cupsGetDests(&dests);\n',
     'data/Dests.cpp:1: asks libcups over its own connection outside SchedulerQuestion::ask: cupsGetDests('),
    ('app/Ppd.cpp', '\nconst char *ppd = cupsGetPPD2(http, name);\n',
     'app/Ppd.cpp:2: asks libcups over its own connection outside SchedulerQuestion::ask: cupsGetPPD2('),
    ('modules/a/Default.cpp', 'ipp_t *r = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");\n',
     'modules/a/Default.cpp:1: asks libcups over its own connection outside SchedulerQuestion::ask'),
    ('printing/output/After.cpp', 'auto a = SchedulerQuestion::ask<int>([] { return 1; });\ncupsGetNamedDest(nullptr, n, i);\n',
     'printing/output/After.cpp:2: asks libcups over its own connection outside SchedulerQuestion::ask: cupsGetNamedDest('),
]


def check(extra):
    with tempfile.TemporaryDirectory() as root:
        for path, content in {**BOUNDED, **extra}.items():
            (Path(root) / path).parent.mkdir(parents=True, exist_ok=True)
            (Path(root) / path).write_text(content)
        run = subprocess.run([script, root], capture_output=True, text=True)
        return run.returncode, run.stdout + run.stderr


failures = []
status, output = check({})
if status != 0 or output:
    failures.append(f'a tree that asks within the bound: status {status}\n{output}')
for path, content, expected in CASES:
    status, output = check({path: content})
    if status != 1 or expected not in output:
        failures.append(f'{path}: status {status}, expected "{expected}" in:\n{output}')
print('\n'.join(failures) or f'{len(CASES) + 1} trees checked')
sys.exit(1 if failures else 0)
