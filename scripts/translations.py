#!/usr/bin/env python3
"""Fills the interface translations (translations/*.ts) from a table of new texts.

  scripts/translations.py pending > table.json   every message some .ts file still lacks,
                                                  with an empty slot per language
  scripts/translations.py pending --table        the same as lines "context|source|"
  scripts/translations.py apply table.json       writes the filled slots into the .ts files
                                                  (as finished translations)
  scripts/translations.py apply table.txt        the same from lines
                                                  "context|source|en|zh_TW|...|ko_KR"
                                                  (languages in the order of LANGUAGES)

The usual round after new interface texts were added in src/:
  cmake --build build --target update_translations     (lupdate: new messages come in unfinished)
  scripts/translations.py pending > /tmp/new.json       fill in every language's text
  scripts/translations.py apply /tmp/new.json
  cmake --build build --target update_translations     (normalises the files)
"""
import json
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

LANGUAGES = ["en", "zh_TW", "jp", "ru_RU", "de_DE", "it_IT", "fr", "es_ES", "nl_NL", "pl_PL",
             "pt_PT", "sv_SE", "cs_CZ", "ro_RO", "tr_TR", "ko_KR"]
FOLDER = Path(__file__).resolve().parent.parent / "translations"


def messages(tree):
    for context in tree.getroot().findall("context"):
        name = context.findtext("name")
        for message in context.findall("message"):
            yield name, message


def is_finished(message):
    translation = message.find("translation")
    return (translation is not None and translation.get("type") is None
            and (translation.text or "") != "")


def read_table(path):
    text = Path(path).read_text(encoding="utf-8")
    if path.endswith(".json"):
        return json.loads(text)
    rows = []
    for number, line in enumerate(text.splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split("|")
        if len(fields) != 2 + len(LANGUAGES):
            sys.exit(f"{path}:{number}: {len(fields)} fields instead of {2 + len(LANGUAGES)}")
        row = {"context": fields[0], "source": fields[1]}
        row.update(zip(LANGUAGES, fields[2:]))
        rows.append(row)
    return rows


def pending(as_table=False):
    table = {}
    for language in LANGUAGES:
        tree = ET.parse(FOLDER / f"{language}.ts")
        for context, message in messages(tree):
            if message.find("translation") is not None and message.find("translation").get("type") == "vanished":
                continue
            if not is_finished(message):
                key = (context, message.findtext("source"))
                table.setdefault(key, {"context": key[0], "source": key[1]})
    if as_table:
        for row in table.values():
            print(f"{row['context']}|{row['source']}|")
        return
    rows = []
    for row in table.values():
        row.update({language: "" for language in LANGUAGES})
        rows.append(row)
    json.dump(rows, sys.stdout, ensure_ascii=False, indent=1)
    sys.stdout.write("\n")


def apply(path):
    rows = read_table(path)
    for language in LANGUAGES:
        texts = {(r["context"], r["source"]): r.get(language, "") for r in rows}
        file = FOLDER / f"{language}.ts"
        tree = ET.parse(file)
        changed = 0
        for context, message in messages(tree):
            text = texts.get((context, message.findtext("source")), "")
            if not text:
                continue
            translation = message.find("translation")
            if translation is None:
                translation = ET.SubElement(message, "translation")
            translation.attrib.pop("type", None)
            translation.text = text
            changed += 1
        body = ET.tostring(tree.getroot(), encoding="unicode")
        file.write_text('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + body + "\n",
                        encoding="utf-8")
        print(f"{language}: {changed} translations written", file=sys.stderr)


if __name__ == "__main__":
    if len(sys.argv) >= 2 and sys.argv[1] == "pending":
        pending(as_table="--table" in sys.argv[2:])
    elif len(sys.argv) == 3 and sys.argv[1] == "apply":
        apply(sys.argv[2])
    else:
        sys.exit(__doc__)
