"""The translations against the glossary: every entry finished, with the
placeholders of its source; the tile, hand and menu words the glossary gives,
in the script of each file; none of the words the glossary keeps out."""
import os
import re
import sys
import unittest
import xml.etree.ElementTree as ET

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
TRANSLATIONS = os.path.join(ROOT, "translations")
CODES = ("zh_TW", "zh_CN")


def load_entries(code):
    """(context, source, comment, [translation texts], finished) of each entry."""
    tree = ET.parse(os.path.join(TRANSLATIONS, f"zantpaigow_{code}.ts"))
    entries = []
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            forms = [f.text or "" for f in translation.iter("numerusform")] or [translation.text or ""]
            finished = translation.get("type") is None and all(forms)
            entries.append((name, message.findtext("source"), message.findtext("comment"), forms, finished))
    return entries


def load_glossary():
    with open(os.path.join(TRANSLATIONS, "glossary.tsv"), encoding="utf-8") as f:
        lines = [line.rstrip("\n") for line in f if not line.startswith("#") and line.strip()]
    header = lines[0].split("\t")
    rows = [dict(zip(header, line.split("\t"))) for line in lines[1:]]
    # A line break in a source text is written \n in the glossary's one line.
    for row in rows:
        row["source"] = row["source"].replace("\\n", "\n")
    return rows


ENTRIES = {code: load_entries(code) for code in CODES}
GLOSSARY = load_glossary()


class Translations(unittest.TestCase):
    def test_every_entry_is_finished_with_its_placeholders(self):
        for code in CODES:
            for context, source, _, forms, finished in ENTRIES[code]:
                with self.subTest(code=code, context=context, source=source):
                    self.assertTrue(finished, "unfinished")
                    wanted = set(re.findall(r"%L?\d", source)) | ({"%n"} if "%n" in source else set())
                    for form in forms:
                        self.assertEqual(set(re.findall(r"%L?\d", form)) | ({"%n"} if "%n" in form else set()),
                                         wanted, form)

    def test_the_glossary_words_are_the_ones_used(self):
        rows = [row for row in GLOSSARY if row["source"] != "*"]
        self.assertGreater(len(rows), 0)
        for row in rows:
            for code in CODES:
                with self.subTest(term=row["english"], code=code):
                    found = [e for e in ENTRIES[code] if e[0] == row["context"] and e[1] == row["source"]]
                    self.assertTrue(found, f"no entry {row['context']} / {row['source']!r}")
                    for _, _, comment, forms, _ in found:
                        for form in forms:
                            self.assertTrue(row[code] in form, f"{form!r} lacks {row[code]} ({comment or ''})")

    def test_no_entry_uses_a_word_the_glossary_keeps_out(self):
        for row in GLOSSARY:
            for code in CODES:
                avoided = [w for w in row[f"avoid_{code}"].split(",") if w]
                if not avoided:
                    continue
                with self.subTest(term=row["english"], code=code):
                    scope = [e for e in ENTRIES[code]
                             if row["context"] in ("*", e[0]) and row["source"] in ("*", e[1])]
                    self.assertTrue(scope, f"no entry {row['context']} / {row['source']!r}")
                    for context, source, _, forms, _ in scope:
                        for form in forms:
                            for word in avoided:
                                self.assertFalse(word in form, f"{context} / {source!r} uses {word}: {form}")

    def test_each_file_keeps_to_its_script(self):
        # Characters the two scripts write differently, Traditional then
        # Simplified, among those the game's texts use.
        pairs = ("說说 與与 為为 來来 這这 個个 們们 會会 時时 對对 贏赢 輸输 莊庄 閒闲 錢钱 遊游 戲戏 槓杠 "
                 "雙双 雜杂 頭头 腳脚 長长 紅红 點点 開开 關关 發发 計计 統统 幫帮 結结 檢检 視视 "
                 "語语 選选 擇择 應应 啟启 數数 號号 編编 紀纪 錄录 賭赌 並并 圖图 規规 則则 較较 "
                 "張张 種种 從从 後后 過过 還还 讓让 盡尽 於于 負负 勝胜 額额 淨净 報报 確确 認认")
        for code, other in (("zh_TW", 1), ("zh_CN", 0)):
            text = "\n".join(form for e in ENTRIES[code] for form in e[3])
            for pair in pairs.split():
                with self.subTest(code=code, character=pair[other]):
                    self.assertFalse(pair[other] in text, f"{pair[other]} belongs to the other script")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=1)
