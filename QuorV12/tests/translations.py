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
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

HAN = re.compile(r"[\u3400-\u9fff\uf900-\ufaff]")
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
    failed = False
    for ts_file in argv[split + 1:]:
        faults = check(lupdate, lrelease, source_list, source_dir, options, ts_file)
        name = os.path.relpath(ts_file, source_dir)
        for fault in faults:
            print(f"{name}: {fault}")
        print(f"{name}: {'not complete' if faults else 'complete'}")
        failed = failed or bool(faults)
    if failed:
        print("Run `cmake --build build --target quorv12_lupdate` (<program>_lupdate for another program's files), "
              "then fill the entries above with Linguist or by hand (README, \"Languages\").")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
