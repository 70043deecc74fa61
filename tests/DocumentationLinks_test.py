#!/usr/bin/env python3
# DocumentationLinks_test.py ROOT: every relative link of the README and of docs/ leads to a
# file of the checkout, and a link to a section (#anchor) to a heading of that file, as
# GitHub makes the anchors (lower case, punctuation dropped, blanks as hyphens). A section
# that moved, or a file that did, fails naming the link.
import re
import sys
from pathlib import Path

root = Path(sys.argv[1])
LINK = re.compile(r'\[[^\]]*\]\(([^)\s]+)\)')


def anchors(path):
    found = set()
    for line in path.read_text(encoding='utf-8').splitlines():
        heading = re.match(r'#+\s+(.*)', line)
        if heading:
            text = re.sub(r'[^\w\- ]', '', heading.group(1).strip().lower())
            found.add(text.replace(' ', '-'))
    return found


failures = []
for page in [root / 'README.md', *sorted((root / 'docs').glob('*.md'))]:
    for target in LINK.findall(page.read_text(encoding='utf-8')):
        if re.match(r'[a-z]+:', target):
            continue
        file, _, anchor = target.partition('#')
        linked = (page.parent / file).resolve() if file else page
        where = f'{page.relative_to(root)}: {target}'
        if not linked.exists():
            failures.append(f'{where}: no such file')
        elif anchor and linked.suffix == '.md' and anchor not in anchors(linked):
            failures.append(f'{where}: no such section')
for failure in failures:
    print('FAIL:', failure)
sys.exit(1 if failures else 0)
