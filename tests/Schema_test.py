#!/usr/bin/env python3
# Schema_test.py SCHEMA: db/schema.sql loads into an empty database of the test server
# (the PG* variables of pg_virtualenv) with psql, as the demo and an administrator load it:
# without a failure, and without a notice.
import os
import subprocess
import sys

schema = sys.argv[1]
database = f'schema_quiet_{os.getpid()}'
subprocess.run(['createdb', database], check=True)
try:
    loaded = subprocess.run(['psql', '-X', '-q', '-v', 'ON_ERROR_STOP=1', '-d', database, '-f', schema],
                            capture_output=True, text=True)
finally:
    subprocess.run(['dropdb', database], check=True)
said = (loaded.stdout + loaded.stderr).splitlines()
notices = [line for line in said if 'NOTICE' in line]
if loaded.returncode != 0 or notices:
    print('\n'.join(said[:20]))
    print(f'psql ended with {loaded.returncode}, {len(notices)} notices')
    sys.exit(1)
