#!/usr/bin/env python3
# BuildFolder_test.py SOURCE_DIR: scripts/build on a small tree of its own, with the real
# presets and a package list of one library. The tree's configuration finds the library's
# header only once it is installed, and builds its one target only then, as the register
# bench does with libharu. dpkg-query is a stand-in on PATH that reports what the tree
# says is installed. The build folder must be configured again exactly when the package
# list, the presets or what is installed changes.
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

source = Path(sys.argv[1])

CMAKELISTS = '''cmake_minimum_required(VERSION 3.25)
project(Tree NONE)
file(APPEND "${CMAKE_BINARY_DIR}/configured" "once\\n")
find_path(LIBRARY_INCLUDE_DIR library.h PATHS "${CMAKE_SOURCE_DIR}/usr/include" NO_DEFAULT_PATH)
if(LIBRARY_INCLUDE_DIR)
  add_custom_target(library_bench COMMAND "${CMAKE_COMMAND}" -E touch "${CMAKE_BINARY_DIR}/bench-built")
endif()
'''

DPKG_QUERY = '''#!/bin/sh
cat "$(dirname "$0")/../installed"
'''

failures = []


def check(what, ok):
    if not ok:
        failures.append(what)


with tempfile.TemporaryDirectory() as folder:
    tree = Path(folder)
    (tree / 'scripts').mkdir()
    shutil.copy(source / 'scripts' / 'build', tree / 'scripts' / 'build')
    shutil.copy(source / 'CMakePresets.json', tree / 'CMakePresets.json')
    (tree / 'scripts' / 'packages').write_text('# what the tree needs\nlibrary-dev  build\n')
    (tree / 'CMakeLists.txt').write_text(CMAKELISTS)
    (tree / 'bin').mkdir()
    (tree / 'bin' / 'dpkg-query').write_text(DPKG_QUERY)
    (tree / 'bin' / 'dpkg-query').chmod(0o755)
    (tree / 'installed').write_text('')
    environment = dict(os.environ, PATH=str(tree / 'bin') + os.pathsep + os.environ['PATH'])

    def build(*targets):
        return subprocess.run([str(tree / 'scripts' / 'build'), *targets], env=environment,
                              capture_output=True, text=True)

    def configures():
        counted = tree / 'build' / 'configured'
        return len(counted.read_text().splitlines()) if counted.exists() else 0

    steps = [
        ('a first build configures', lambda: None, (), True, 1),
        ('a build with nothing changed does not configure again', lambda: None, (), True, 1),
        ('the bench is no target while its library is missing', lambda: None, ('library_bench',), False, 1),
        ('installing the library configures again and builds the bench',
         lambda: ((tree / 'usr' / 'include').mkdir(parents=True), (tree / 'usr' / 'include' / 'library.h').write_text(''),
                  (tree / 'installed').write_text('library-dev 1.0 install ok installed\n')),
         ('library_bench',), True, 2),
        ('and not again after that', lambda: None, ('library_bench',), True, 2),
        ('an upgrade of a listed package configures again',
         lambda: (tree / 'installed').write_text('library-dev 1.1 install ok installed\n'), (), True, 3),
        ('a changed package list configures again',
         lambda: (tree / 'scripts' / 'packages').write_text('library-dev  build\nother-dev  build\n'), (), True, 4),
        ('changed presets configure again',
         lambda: (tree / 'CMakePresets.json').write_text(
             (source / 'CMakePresets.json').read_text().replace('"CMAKE_UNITY_BUILD": "ON"', '"CMAKE_UNITY_BUILD": "OFF"')),
         (), True, 5),
        ('removing the library configures again, and the bench is no target again',
         lambda: ((tree / 'usr' / 'include' / 'library.h').unlink(), (tree / 'installed').write_text('')),
         ('library_bench',), False, 6),
    ]
    for what, change, targets, succeeds, configured in steps:
        change()
        built = build(*targets)
        check(f'{what}: the build {"failed" if succeeds else "succeeded"}:\n{built.stdout}{built.stderr}',
              (built.returncode == 0) == succeeds)
        check(f'{what}: configured {configures()} times in all, not {configured}', configures() == configured)
    check('the bench was built', (tree / 'build' / 'bench-built').exists())

    # A module found by an earlier configuration and removed since is named as missing.
    (tree / 'pc').mkdir()
    (tree / 'pc' / 'tolvane-present.pc').write_text('Name: present\nDescription: present\nVersion: 1.0\n')
    environment['PKG_CONFIG_PATH'] = str(tree / 'pc')
    (tree / 'CMakeLists.txt').write_text(CMAKELISTS + 'find_package(PkgConfig REQUIRED)\n'
                                         'pkg_check_modules(PRESENT REQUIRED tolvane-present)\n')
    (tree / 'installed').write_text('present-dev 1.0 install ok installed\n')
    built = build()
    check(f'a module that is there: the build failed:\n{built.stdout}{built.stderr}', built.returncode == 0)
    (tree / 'pc' / 'tolvane-present.pc').unlink()
    (tree / 'installed').write_text('')
    built = build()
    check(f'a removed module: the build succeeded:\n{built.stdout}', built.returncode != 0)
    check(f'a removed module is not named:\n{built.stderr}',
          "Package 'tolvane-present', required by 'virtual:world', not found" in built.stderr)

    # A configuration that misses a required module names it where the newcomer reads.
    (tree / 'CMakeLists.txt').write_text(CMAKELISTS + 'find_package(PkgConfig REQUIRED)\n'
                                         'pkg_check_modules(ABSENT REQUIRED tolvane-absent-module)\n')
    (tree / 'scripts' / 'packages').write_text('library-dev  build\nabsent-dev  build\n')
    built = build()
    check(f'a missing module: the build succeeded:\n{built.stdout}', built.returncode != 0)
    check(f'a missing module is not named:\n{built.stderr}',
          "Package 'tolvane-absent-module', required by 'virtual:world', not found" in built.stderr)

for failure in failures:
    print('FAIL:', failure)
sys.exit(1 if failures else 0)
