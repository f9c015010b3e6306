#!/usr/bin/env python3
"""Every interface text of the program has a finished translation.

  translations.py LUPDATE LRELEASE SOURCE_LIST SOURCE_DIR [LUPDATE OPTIONS...] -- TS_FILE...

For each translation file, lupdate runs over the program's sources into a
copy of it (the file itself is left alone), and the copy is built with
lrelease. The test fails when lupdate warns about a text it cannot place
(tr() without a context, a class without Q_OBJECT), when a text of the
sources has no finished translation, when the file still holds texts the
sources no longer have, when a translation keeps Chinese characters, or
when a translation drops or adds a %1-style placeholder. The fix is printed
at the end: run the update target and fill the listed entries.

It also fails on a text lupdate cannot see: a string literal of the sources
that holds Chinese characters (the sources' language) and is not the text of
a message lupdate found at that place (a tr() or QT_TR_NOOP-style call
starting on its line or a few lines above). Literals of logging statements
(qDebug, qCDebug, ...) are not interface texts; data that is never shown
translated (keys and values of files, names sent to loggers and peers) is
marked by a comment holding "untranslated:" at the end of one of the
literal's lines or alone on the line above it, or, for a file whose texts
are all data, by a line "// untranslated file: <why>".
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

HAN = re.compile(r"[\u3400-\u9fff\uf900-\ufaff]")
# C++ tokens as far as string literals need them: comments, raw and plain
# string literals (with encoding prefixes), character literals, other text.
TOKEN = re.compile(r'''(?P<comment>//[^\n]*|/\*.*?\*/)
  |(?P<raw>(?:u8|[uUL])?R"(?P<delimiter>[^()\\\s]{0,16})\((?P<rawtext>.*?)\)(?P=delimiter)")
  |(?P<string>(?:u8|[uUL])?"(?P<text>(?:[^"\\\n]|\\.)*)")
  |'(?:[^'\\\n]|\\.)*'
  |(?P<space>\s+)
  |(?P<other>[A-Za-z_0-9]+|.)''', re.S | re.X)
ESCAPE = re.compile(r"\\(u[0-9a-fA-F]{4}|U[0-9a-fA-F]{8}|x[0-9a-fA-F]+|[0-7]{1,3}|.)", re.S)
SIMPLE_ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "a": "\a", "b": "\b", "f": "\f", "v": "\v"}
LOGGING = re.compile(r"\bq(?:C?(?:Debug|Info|Warning|Critical)|Fatal)\b")
MARK = "untranslated:"
FILE_MARK = re.compile(r"^\s*//\s*untranslated file:", re.M)
# How far above a literal the call that lupdate reports may start.
CALL_LINES = 6
PLACEHOLDER = re.compile(r"%(?:\d+|n)")
# The language box names each language in its own script.
OWN_NAMES = {"简体中文"}
# lupdate's own report lines; anything else it prints is a warning.
REPORT = re.compile(r"^(Updating '|\s+(Found|Kept|Removed|Same-text|Similar-text|Number heuristic)\b)")


def entries(ts_file):
    """{(context, source, comment): (translation text or None when unfinished, numerus forms)}"""
    result = {}
    for context in ET.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            key = (name, message.findtext("source"), message.findtext("comment") or "")
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "unfinished"
            forms = [f.text or "" for f in translation.iter("numerusform")] if translation is not None else []
            text = (translation.text or "") if translation is not None else ""
            finished = kind not in ("unfinished", "vanished", "obsolete") and (text or any(forms))
            result[key] = (text if finished else None, forms, kind)
    return result


def unescape(text):
    def one(match):
        escape = match.group(1)
        if escape[0] in "uUx":
            return chr(int(escape[1:], 16))
        if escape[0].isdigit():
            return chr(int(escape, 8))
        return SIMPLE_ESCAPES.get(escape, escape)
    return ESCAPE.sub(one, text)


def literals(source):
    """[(first line, last line, text)] of the source's string literals, adjacent ones joined
    as the compiler joins them, with whether a logging statement holds them."""
    found = []
    current = None
    statement_logs = False
    for match in TOKEN.finditer(source):
        if match.group("comment") is not None or match.group("space") is not None:
            continue
        if match.group("string") is not None or match.group("raw") is not None:
            text = unescape(match.group("text")) if match.group("string") is not None else match.group("rawtext")
            first = source.count("\n", 0, match.start()) + 1
            last = first + match.group(0).count("\n")
            if current is None:
                current = [first, last, text, statement_logs]
            else:
                current[1], current[2] = last, current[2] + text
            continue
        if current is not None:
            found.append(tuple(current))
            current = None
        token = match.group(0)
        if token in (";", "{", "}"):
            statement_logs = False
        elif LOGGING.fullmatch(token):
            statement_logs = True
    if current is not None:
        found.append(tuple(current))
    return found


def marked(lines, first, last):
    """The literal on lines first..last (counted from 1) carries the data mark."""
    def comment(line):
        position = line.find("//")
        return line[position:] if position >= 0 else ""
    if any(MARK in comment(lines[n - 1]) for n in range(first, last + 1) if n <= len(lines)):
        return True
    above = lines[first - 2].strip() if first >= 2 else ""
    return above.startswith("//") and MARK in above


def located_messages(lupdate, source_list, source_dir):
    """{source file: [(line, text)]} of every message lupdate finds, with the comment texts too."""
    with tempfile.TemporaryDirectory() as work:
        ts_file = os.path.join(work, "located.ts")
        run = subprocess.run([lupdate, "-locations", "absolute", "-source-language", "zh_CN", "@" + source_list,
                              "-ts", ts_file], cwd=source_dir, capture_output=True, text=True)
        if run.returncode != 0 or not os.path.exists(ts_file):
            return None
        located = {}
        for message in ET.parse(ts_file).getroot().iter("message"):
            texts = [message.findtext("source") or "", message.findtext("comment") or ""]
            for location in message.iter("location"):
                path = os.path.realpath(os.path.join(work, location.get("filename", "")))
                located.setdefault(path, []).extend((int(location.get("line", "0")), t) for t in texts if t)
        return located


def hidden_texts(lupdate, source_list, source_dir):
    """The faults of texts with Chinese characters that lupdate does not find where they stand."""
    located = located_messages(lupdate, source_list, source_dir)
    if located is None:
        return ["lupdate failed on the sources"]
    faults = []
    with open(source_list, encoding="utf-8") as listing:
        files = [line.strip() for line in listing if line.strip()]
    for name in files:
        path = os.path.realpath(os.path.join(source_dir, name))
        with open(path, encoding="utf-8") as f:
            source = f.read()
        if FILE_MARK.search(source):
            continue
        lines = source.splitlines()
        messages = located.get(path, [])
        for first, last, text, logs in literals(source):
            if not HAN.search(text) or logs or marked(lines, first, last):
                continue
            if not any(t == text and first - CALL_LINES <= line <= first for line, t in messages):
                faults.append(f"a text lupdate cannot see: {name}:{first}: {text!r}")
    return faults


def check(lupdate, lrelease, source_list, source_dir, options, ts_file):
    faults = []
    language = ET.parse(ts_file).getroot().get("language", "")
    chinese = language.startswith("zh")
    with tempfile.TemporaryDirectory() as work:
        copy = os.path.join(work, os.path.basename(ts_file))
        shutil.copyfile(ts_file, copy)
        run = subprocess.run([lupdate, *options, "@" + source_list, "-ts", copy], cwd=source_dir,
                             capture_output=True, text=True)
        if run.returncode != 0:
            return [f"lupdate failed ({run.returncode}):\n{run.stdout}{run.stderr}"]
        for line in (run.stdout + run.stderr).splitlines():
            if line.strip() and not REPORT.match(line):
                faults.append(f"lupdate: {line.strip()}")
        current = entries(copy)
        shipped = entries(ts_file)
        for key in sorted(set(shipped) - set(current)):
            faults.append(f"no longer in the sources: [{key[0]}] {key[1]!r}")
        for key, (text, forms, kind) in sorted(current.items()):
            context, source = key[0], key[1]
            if text is None:
                faults.append(f"no finished translation: [{context}] {source!r}")
                continue
            for shown in [text] + forms:
                if not shown:
                    continue
                if not chinese and HAN.search(shown) and not (shown == source and source in OWN_NAMES):
                    faults.append(f"Chinese left in the translation: [{context}] {source!r} -> {shown!r}")
                if set(PLACEHOLDER.findall(shown)) != set(PLACEHOLDER.findall(source)):
                    faults.append(f"placeholders differ: [{context}] {source!r} -> {shown!r}")
        qm = os.path.join(work, "check.qm")
        built = subprocess.run([lrelease, copy, "-qm", qm], capture_output=True, text=True)
        if built.returncode != 0 or not os.path.exists(qm):
            faults.append(f"lrelease failed ({built.returncode}):\n{built.stdout}{built.stderr}")
    return faults


def main(argv):
    split = argv.index("--")
    lupdate, lrelease, source_list, source_dir, *options = argv[1:split]
    hidden = hidden_texts(lupdate, source_list, source_dir)
    for fault in hidden:
        print(fault)
    failed = bool(hidden)
    for ts_file in argv[split + 1:]:
        faults = check(lupdate, lrelease, source_list, source_dir, options, ts_file)
        name = os.path.relpath(ts_file, source_dir)
        for fault in faults:
            print(f"{name}: {fault}")
        print(f"{name}: {'not complete' if faults else 'complete'}")
        failed = failed or bool(faults)
    if hidden:
        print("Pass each text above through tr(), QCoreApplication::translate or QT_TRANSLATE_NOOP, or mark data "
              "with an \"untranslated:\" comment.")
    if failed:
        print("Run `cmake --build build --target quorv12_lupdate` (<program>_lupdate for another program's files), "
              "then fill the entries above with Linguist or by hand (README, \"Languages\").")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
