#!/usr/bin/env python3
# PartsListed_test.py ROOT: every part of reports/parts/ has its row in the table of parts in
# reports/README.md, and the table names no part that is not there.
import re
import sys
from pathlib import Path

root = Path(sys.argv[1])
readme = (root / 'reports' / 'README.md').read_text(encoding='utf-8')
table = readme.split('The parts here:', 1)[1].split('\n\n', 2)[1]
listed = {name for row in table.splitlines() if row.startswith('| `')
          for name in re.findall(r'`([A-Za-z]+)`', row.split('|')[1])}
parts = {path.stem for path in (root / 'reports' / 'parts').glob('*.json')}

failures = [f'reports/README.md: no row for the part {name}' for name in sorted(parts - listed)]
failures += [f'reports/README.md: a row for {name}, which reports/parts/ does not hold' for name in sorted(listed - parts)]
print('\n'.join(failures) if failures else f'{len(parts)} parts listed')
sys.exit(1 if failures else 0)
