#!/usr/bin/env python3
"""The translation check on a small program of its own: a complete file
passes, and each kind of fault is reported.

  translations_check.py LUPDATE LRELEASE
"""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import translations  # noqa: E402

SOURCE = """
#include <QObject>
class Page : public QObject
{
    Q_OBJECT
public:
    void texts() { tr("开始"); tr("共%1个"); }
};
"""
OPTIONS = ["-locations", "none", "-no-obsolete", "-source-language", "zh_CN"]


def ts(*messages):
    body = "".join(f"<message><source>{s}</source>{t}</message>" for s, t in messages)
    return ('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="en" '
            f'sourcelanguage="zh_CN"><context><name>Page</name>{body}</context></TS>\n')


def done(text):
    return f"<translation>{text}</translation>"


class TranslationCheck(unittest.TestCase):
    def check(self, ts_text, source=SOURCE):
        with tempfile.TemporaryDirectory() as folder:
            with open(os.path.join(folder, "page.cpp"), "w", encoding="utf-8") as f:
                f.write(source)
            listing = os.path.join(folder, "sources.lst")
            with open(listing, "w") as f:
                f.write("page.cpp\n")
            ts_file = os.path.join(folder, "Program_en.ts")
            with open(ts_file, "w", encoding="utf-8") as f:
                f.write(ts_text)
            faults = translations.hidden_texts(LUPDATE, listing, folder)
            faults += translations.check(LUPDATE, LRELEASE, listing, folder, OPTIONS, ts_file)
            with open(ts_file, encoding="utf-8") as f:
                self.assertEqual(f.read(), ts_text, "the checked file was changed")
            return faults

    def test_a_complete_file_passes(self):
        self.assertEqual(self.check(ts(("开始", done("Start")), ("共%1个", done("%1 in all")))), [])

    def test_each_fault_is_reported(self):
        cases = [
            ("a new text", ts(("开始", done("Start"))), "no finished translation: [Page] '共%1个'"),
            ("an unfinished entry",
             ts(("开始", '<translation type="unfinished">Start</translation>'), ("共%1个", done("%1 in all"))),
             "no finished translation: [Page] '开始'"),
            ("a text the sources lost",
             ts(("开始", done("Start")), ("共%1个", done("%1 in all")), ("停止", done("Stop"))),
             "no longer in the sources: [Page] '停止'"),
            ("Chinese left", ts(("开始", done("开始")), ("共%1个", done("%1 in all"))),
             "Chinese left in the translation: [Page] '开始'"),
            ("a lost placeholder", ts(("开始", done("Start")), ("共%1个", done("all of them"))),
             "placeholders differ: [Page] '共%1个'"),
        ]
        for what, text, expected in cases:
            with self.subTest(what):
                faults = self.check(text)
                self.assertTrue(any(f.startswith(expected) for f in faults), faults)

    def test_only_texts_lupdate_cannot_see_are_reported(self):
        source = SOURCE.replace("};", """
    QString hidden(const char *text) { return QCoreApplication::translate("Page", text); }
    void more() {
        hidden("提示");
        const QString caption = QStringLiteral("标题") + tr("开始");
        tr("共%1"
           "个");
        qDebug() << "调试" << caption;
        const char *key = "键"; // untranslated: a settings key
        // untranslated: a value of the list file
        const QString value = QStringLiteral("物理");
    }
};""")
        faults = self.check(ts(("开始", done("Start")), ("共%1个", done("%1 in all"))), source)
        hidden = sorted(f for f in faults if f.startswith("a text lupdate cannot see"))
        self.assertEqual(hidden, ["a text lupdate cannot see: page.cpp:11: '提示'",
                                  "a text lupdate cannot see: page.cpp:12: '标题'"], faults)
        marked = "// untranslated file: the page's texts are data\n" + source
        self.assertEqual([f for f in self.check(ts(("开始", done("Start")), ("共%1个", done("%1 in all"))), marked)
                          if f.startswith("a text lupdate cannot see")], [])

    def test_a_text_lupdate_cannot_place_is_reported(self):
        source = 'QString tr(const char *);\nvoid f() { tr("开始"); }\n'
        faults = self.check(ts(), source)
        self.assertTrue(any("cannot be called without context" in f for f in faults), faults)


if __name__ == "__main__":
    LUPDATE, LRELEASE = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1])
