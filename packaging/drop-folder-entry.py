#!/usr/bin/env python3
# drop-folder-entry.py PACKAGE.deb ./FOLDER/: rewrites the package without the archive's
# entry of that folder (the files under it stay), so that dpkg does not count the folder
# among the package's own and a purge leaves it to the system. CPack writes an entry for
# every folder above an installed file, /opt among them, which base-files makes.
import gzip
import io
import lzma
import sys
import tarfile

ArMagic = b'!<arch>\n'
HeaderSize = 60


def members(archive):
    """Each member of an ar archive as (its 60-byte header, its data)."""
    if not archive.startswith(ArMagic):
        sys.exit(f'{sys.argv[1]}: not a Debian package')
    at = len(ArMagic)
    while at < len(archive):
        header = archive[at:at + HeaderSize]
        size = int(header[48:58])
        yield header, archive[at + HeaderSize:at + HeaderSize + size]
        at += HeaderSize + size + size % 2


def without(data, entry):
    source = tarfile.open(fileobj=io.BytesIO(data), mode='r:')
    rewritten = io.BytesIO()
    with tarfile.open(fileobj=rewritten, mode='w:', format=source.format) as target:
        for member in source.getmembers():
            if member.name.rstrip('/') != entry.rstrip('/'):
                target.addfile(member, source.extractfile(member) if member.isreg() else None)
    return rewritten.getvalue()


def main():
    package, entry = sys.argv[1], sys.argv[2]
    with open(package, 'rb') as file:
        archive = file.read()
    rewritten = bytearray(ArMagic)
    for header, data in members(archive):
        name = header[:16].decode().strip().rstrip('/')
        if name == 'data.tar.gz':
            data = gzip.compress(without(gzip.decompress(data), entry), compresslevel=9, mtime=0)
        elif name == 'data.tar.xz':
            data = lzma.compress(without(lzma.decompress(data), entry))
        elif name.startswith('data.tar'):
            sys.exit(f'{package}: {name} is not compressed in a way this script reads')
        rewritten += header[:48] + str(len(data)).ljust(10).encode() + header[58:]
        rewritten += data + (b'\n' if len(data) % 2 else b'')
    with open(package, 'wb') as file:
        file.write(rewritten)


main()
