#!/usr/bin/env python3
# CheckLayers_test.py SCRIPT QT_HEADERS: scripts/check-layers on small trees. A tree that keeps
# the layers passes; each case adds or replaces one file so that it breaks a rule, and the check
# must fail naming that file, the line and the rule.
import subprocess
import sys
import tempfile
from pathlib import Path

script, qt_headers = sys.argv[1:3]

KEEPS_THE_LAYERS = {
    'app/main.cpp': '#include "modules/a/A.h"\n#include "service/windows/V.h"\n',
    'modules/a/A.h': '#include "modules/b/B.h"\n#include "printing/shell/W.h"\n',
    'modules/b/B.h': '#include "printing/compose/C.h"\n',
    'printing/shell/W.h': '#include "printing/compose/C.h"\n#include <QWidget>\n',
    'printing/shell/W.cpp': '#include "printing/shell/W.h"\n#include "printing/shell/X.h"\n',
    'printing/shell/X.h': '#include <QDialog>\n',
    'printing/compose/C.h': '#include "printing/output/O.h"\n#include <QString>\n',
    'printing/output/O.h': '#include "printing/engine/E.h"\n#include <QPrinter>\n',
    'printing/engine/E.h': '#include "data/D.h"\n#include <QFont>\n',
    'service/windows/V.h': '#include "service/S.h"\n#include <QDialog>\n',
    'service/S.h': '#include "data/D.h"\n#include <QTcpServer>\n',
    'data/D.h': '#include "text/T.h"\n#include "BuildInfo.h"\n',
    'text/T.h': '#include <QString>\n',
    'service/CMakeLists.txt': 'tolvane_layer(tolvane_service service tolvane_data Qt6::Network EXCEPT windows)\n'
                              'tolvane_layer(tolvane_service_windows service/windows tolvane_service Qt6::Widgets)\n',
    'printing/CMakeLists.txt': 'tolvane_layer(tolvane_printing_output printing/output Qt6::PrintSupport)\n'
                               'tolvane_layer(tolvane_printing_shell printing/shell tolvane_printing_output\n'
                               '              Qt6::Widgets)\n',
    'data/CMakeLists.txt': '# Qt6::Widgets is not linked here\ntolvane_layer(tolvane_data data Qt6::Sql)\n',
}

# (file, content, what the check must print), or ({file: content}, what the check must print)
CASES = [
    ('text/Up.h', '#pragma once\n#include "data/D.h"\n', 'text/Up.h:2: text/ may include only text: "data/D.h"'),
    ('data/Up.cpp', '#include "printing/engine/E.h"\n', 'data/Up.cpp:1: data/ may include only data, text'),
    ('service/M.cpp', '#include "modules/a/A.h"\n', 'service/M.cpp:1: service/ may include only data, service, text'),
    ('service/Up.cpp', '#include "service/windows/V.h"\n', 'service/Up.cpp:1: service/ may include only data, service'),
    ('printing/compose/Up.cpp', '#include "printing/shell/W.h"\n', 'printing/compose/Up.cpp:1: printing/compose/ may'),
    ('printing/engine/P.cpp', '#include "printing/output/O.h"\n', 'printing/engine/P.cpp:1: printing/engine/ may'),
    ('printing/output/P.cpp', '\n#include "printing/shell/W.h"\n', 'printing/output/P.cpp:2: printing/output/ may'),
    ('modules/b/Back.cpp', '#include "app/X.h"\n', 'modules/b/Back.cpp:1: modules/ may include only'),
    ('data/W.cpp', '#include <QComboBox>\n', 'data/W.cpp:1: data/ includes no Qt Widgets: <QComboBox>'),
    ('printing/engine/W.cpp', '#include <QtWidgets/QMessageBox>\n', 'printing/engine/W.cpp:1: printing/engine/ includes no Qt Widgets'),
    ('printing/output/W.cpp', '#include <QPrintPreviewWidget>\n', 'printing/output/W.cpp:1: printing/output/ includes no Qt Widgets'),
    ('printing/compose/W.cpp', '#include <QLabel>\n', 'printing/compose/W.cpp:1: printing/compose/ includes no Qt Widgets'),
    ('service/W.h', '#include <QMainWindow>\n', 'service/W.h:1: service/ includes no Qt Widgets: <QMainWindow>'),
    ('data/CMakeLists.txt', 'tolvane_layer(tolvane_data data\n  Qt6::Sql Qt6::Widgets)\n',
     'data/CMakeLists.txt:1: data/ links no Qt Widgets: tolvane_data reaches Qt6::Widgets'),
    ('service/CMakeLists.txt', 'tolvane_layer(tolvane_service_windows service/windows Qt6::Widgets)\n'
                               'tolvane_layer(tolvane_service service tolvane_service_windows EXCEPT windows)\n',
     'service/CMakeLists.txt:2: service/ links no Qt Widgets: tolvane_service reaches Qt6::Widgets'),
    ('text/G.cpp', '#include <QString>\n#include <QImage>\n', 'text/G.cpp:2: text/ includes no Qt Gui: <QImage>'),
    ('modules/b/Circle.cpp', '#include "modules/a/A.h"\n',
     'modules/b/Circle.cpp:1: module folders include each other in a circle (a -> b -> a): modules/b includes modules/a'),
    ('text/Relative.cpp', '#include "../service/S.h"\n',
     'text/Relative.cpp:1: text/ may include only text: "../service/S.h"'),
    ('printing/engine/Beside.cpp', '#include "../shell/W.h"\n',
     'printing/engine/Beside.cpp:1: printing/engine/ may include only data, printing/engine, text: "../shell/W.h"'),
    ('printing/Loose.h', '#pragma once\n', 'printing/Loose.h:1: printing/ holds compose/, engine/, output/ and shell/'),
    ('printing/shell/X.cpp', '#include "printing/shell/X.h"\n#include "printing/shell/W.h"\n',
     'printing/shell/X.cpp:2: files include each other in a circle (printing/shell/W -> printing/shell/X -> '
     'printing/shell/W): printing/shell/X includes printing/shell/W'),
    ({'data/D.cpp': '#include "data/D.h"\n#include "data/E.h"\n', 'data/E.h': '#include "data/F.h"\n',
      'data/F.h': '#include "data/D.h"\n'},
     'data/E.h:1: files include each other in a circle (data/D -> data/E -> data/F -> data/D): data/E includes data/F'),
]


def check(extra):
    with tempfile.TemporaryDirectory() as root:
        for path, content in {**KEEPS_THE_LAYERS, **extra}.items():
            (Path(root) / path).parent.mkdir(parents=True, exist_ok=True)
            (Path(root) / path).write_text(content)
        run = subprocess.run([script, '--qt-headers', qt_headers, root], capture_output=True, text=True)
        return run.returncode, run.stdout + run.stderr


failures = []
status, output = check({})
if status != 0 or output:
    failures.append(f'a tree that keeps the layers: status {status}\n{output}')
for *files, expected in CASES:
    extra = files[0] if isinstance(files[0], dict) else {files[0]: files[1]}
    status, output = check(extra)
    if status != 1 or expected not in output:
        failures.append(f'{", ".join(extra)}: status {status}, expected "{expected}" in:\n{output}')
print('\n'.join(failures) or f'{len(CASES) + 1} trees checked')
sys.exit(1 if failures else 0)
