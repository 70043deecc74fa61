#!/usr/bin/env python3
# ArchitectureMap_test.py ROOT: the map of one request in docs/ARCHITECTURE.md names only files
# that exist and functions that are where it says. Each row of the table names its files and,
# in its function column, what a request passes there: each name (the member of `Class::member`)
# must stand in one of the row's files, and each Class must have its header.
import re
import sys
from pathlib import Path

root = Path(sys.argv[1])
text = (root / 'docs' / 'ARCHITECTURE.md').read_text(encoding='utf-8')
section = text.split('## One request, from the socket to the paper', 1)[1].split('\n## ', 1)[0]
rows = [line for line in section.splitlines() if re.match(r'\|\s*\d+\s*\|', line)]
headers = {path.stem for path in root.glob('*/**/*.h') if 'build' not in path.parts}

failures = []
for row in rows:
    hop, files, functions = [cell.strip() for cell in row.strip('|').split('|')][:3]
    paths = [root / name for name in re.findall(r'`([^`]+)`', files)]
    for path in paths:
        if not path.is_file():
            failures.append(f'hop {hop}: no file {path.relative_to(root)}')
    sources = '\n'.join(path.read_text(encoding='utf-8') for path in paths if path.is_file())
    for name in re.findall(r'`([^`]+)`', functions):
        owner, _, member = name.rpartition('::')
        if owner and owner not in headers:
            failures.append(f'hop {hop}: {name}: no header {owner}.h')
        if not re.search(rf'\b{re.escape(member)}\b', sources):
            failures.append(f'hop {hop}: {name} is not in {files}')

if not rows:
    failures.append('docs/ARCHITECTURE.md: no table of the request\'s hops')
print('\n'.join(failures) if failures else f'{len(rows)} hops checked')
sys.exit(1 if failures else 0)
