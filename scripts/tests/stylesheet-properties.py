#!/usr/bin/env python3
"""Every property in the main program's style sheets is one Qt knows.

A misspelt property ("bakground") is dropped by Qt without a word, so the
colour or border it should give never shows. This reads every string literal
of QuorV12/ that looks like style-sheet declarations and lists the property
names Qt's style sheets do not have.

Usage: stylesheet-properties.py <source root>
"""
import pathlib
import re
import sys

# The properties of Qt's style sheet reference (Qt 6), and the ones of CSS
# that Qt accepts.
KNOWN = set("""
alignment alternate-background-color background background-attachment background-clip
background-color background-image background-origin background-position background-repeat
border border-bottom border-bottom-color border-bottom-left-radius border-bottom-right-radius
border-bottom-style border-bottom-width border-color border-image border-left border-left-color
border-left-style border-left-width border-radius border-right border-right-color
border-right-style border-right-width border-style border-top border-top-color
border-top-left-radius border-top-right-radius border-top-style border-top-width border-width
bottom button-layout color dialogbuttonbox-buttons-have-icons font font-family font-size
font-style font-weight gridline-color height icon icon-size image image-position left
lineedit-password-character lineedit-password-mask-delay margin margin-bottom margin-left
margin-right margin-top max-height max-width messagebox-text-interaction-flags min-height
min-width opacity outline outline-bottom-left-radius outline-bottom-right-radius outline-color
outline-offset outline-radius outline-style outline-top-left-radius outline-top-right-radius
padding padding-bottom padding-left padding-right padding-top
paint-alternating-row-colors-for-empty-area placeholder-text-color position right
selection-background-color selection-color show-decoration-selected spacing subcontrol-origin
subcontrol-position text-align text-decoration titlebar-show-tooltips-on-buttons top
vertical-align widget-animation-duration width
""".split())

LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
# A declaration: a name at the start of a literal or after "{" or ";", then ":".
DECLARATION = re.compile(r'(?:^|[{;])\s*([A-Za-z][A-Za-z-]*)\s*:(?!:)')


def unknown_properties(text):
    """The unknown names of the literals that declare at least one known property
    (so that other texts with colons, such as scripts or data addresses, are
    not taken for style sheets)."""
    for literal in LITERAL.findall(text):
        # Selectors of a nested rule ("QPushButton:hover{") are no declarations.
        names = [n for n in DECLARATION.findall(literal) if n[0] != 'Q']
        if not any(n.lower() in KNOWN for n in names):
            continue
        for name in names:
            lower = name.lower()
            if lower not in KNOWN and not lower.startswith('qproperty-'):
                yield name


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else '.')
    found = []
    for path in sorted((root / 'QuorV12').rglob('*')):
        if path.suffix not in ('.cpp', '.h') or 'tests' in path.parts:
            continue
        for name in unknown_properties(path.read_text(encoding='utf-8', errors='replace')):
            found.append(f'{path.relative_to(root)}: {name}')
    for line in found:
        print('unknown style-sheet property:', line)
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main())
