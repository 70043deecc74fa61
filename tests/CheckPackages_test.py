#!/usr/bin/env python3
# CheckPackages_test.py SCRIPT SOURCE_DIR BUILD_DIR: scripts/check-packages on copies of
# scripts/packages that each leave out one package the build or a test needs. The check must
# fail naming what that package gives and the package.
import subprocess
import sys
import tempfile
from pathlib import Path

script, source_dir, build_dir = sys.argv[1:4]

# (package left out, what the check must print)
CASES = [
    ('libpq-dev', 'build: pkg-config module libpq: /usr/lib/x86_64-linux-gnu/pkgconfig/libpq.pc comes from libpq-dev'),
    ('libpq-dev', 'build: pkgcfg_lib_PQ_pq: /usr/lib/x86_64-linux-gnu/libpq.so comes from libpq-dev'),
    ('zbar-tools', 'called: zbarimg (tests/support/PdfPages.cpp): /usr/bin/zbarimg comes from zbar-tools'),
]

listed = Path(source_dir, 'scripts', 'packages').read_text().splitlines()
failures = []
for left_out in sorted({package for package, _ in CASES}):
    with tempfile.NamedTemporaryFile('w', suffix='.packages') as packages:
        packages.write('\n'.join(line for line in listed if line.split()[:1] != [left_out]) + '\n')
        packages.flush()
        run = subprocess.run([script, '--packages', packages.name, source_dir, build_dir], capture_output=True, text=True)
    for package, expected in CASES:
        if package == left_out and (run.returncode != 1 or expected not in run.stdout.splitlines()):
            failures.append(f'without {left_out}: expected "{expected}", status 1; got {run.returncode}:\n{run.stdout}')
print('\n'.join(failures) or 'ok')
sys.exit(1 if failures else 0)
