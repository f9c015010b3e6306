#!/usr/bin/env python3
"""Each resource path of the programs is registered by one file.

Two libraries that register the same ":/prefix/name" with different files
leave it to the order their resources are registered in which picture a
widget gets (a 24 px slider handle or a 64 px one), and nothing says so.
This reads every resource list the build generated (the .qrc files of
qt_add_resources, below the build folder) and lists each path that more than
one file is registered at, with the files and the lists that name them.

Usage: resource-paths.py <build folder>
"""
import collections
import os
import pathlib
import sys
import xml.etree.ElementTree as ElementTree


def registrations(build):
    """The path each file of each generated list is registered at."""
    for listing in sorted(pathlib.Path(build).rglob('*.qrc')):
        if '.rcc' not in listing.parts:
            continue  # only the lists qt_add_resources generated
        root = ElementTree.parse(listing).getroot()
        for resource in root.iter('qresource'):
            prefix = '/' + resource.get('prefix', '/').strip('/')
            for entry in resource.iter('file'):
                source = pathlib.Path(listing.parent, entry.text.strip())
                name = entry.get('alias') or entry.text.strip()
                path = ':' + (prefix.rstrip('/') + '/' + name.lstrip('/'))
                lang = resource.get('lang')
                if lang:
                    path += ' (' + lang + ')'
                yield path, os.path.realpath(source), listing.relative_to(build)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    files = collections.defaultdict(dict)
    for path, source, listing in registrations(sys.argv[1]):
        files[path].setdefault(source, []).append(str(listing))
    if not files:
        sys.exit('no resource lists below ' + sys.argv[1])
    twice = {path: sources for path, sources in files.items() if len(sources) > 1}
    for path, sources in sorted(twice.items()):
        print(path + ' is registered by ' + str(len(sources)) + ' files:')
        for source, listings in sorted(sources.items()):
            print('    ' + source + ' (' + ', '.join(listings) + ')')
    print(str(len(files)) + ' resource paths read, ' + str(len(twice)) + ' registered by more than one file')
    sys.exit(1 if twice else 0)


if __name__ == '__main__':
    main()
