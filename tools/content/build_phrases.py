#!/usr/bin/env python3
"""Builds resources/Texts/LocalizedPhrases/<code>.json from the phrase sources.

The sources (tools/content/phrases/<category>.json) hold each phrase once with its tags and its
text in every language, so all languages carry the same set with the same tags.
"""
import json
import pathlib
import sys

LANGUAGES = ["es_ES", "en_US", "de_DE", "fr_FR", "es_419"]
CATEGORIES = ["drink", "nhie", "truth", "dare", "event", "hot1", "hot2", "hot3", "mlt", "wyr"]

root = pathlib.Path(__file__).resolve().parents[2]
sources = root / "tools" / "content" / "phrases"
target = root / "resources" / "Texts" / "LocalizedPhrases"


def main() -> int:
    target.mkdir(parents=True, exist_ok=True)
    books = {code: {} for code in LANGUAGES}
    for category in CATEGORIES:
        path = sources / f"{category}.json"
        if not path.exists():
            print(f"build_phrases: {path.name} is missing", file=sys.stderr)
            return 1
        for code in LANGUAGES:
            books[code][category] = [
                {"text": phrase[code], "games": phrase["games"]}
                for phrase in json.loads(path.read_text(encoding="utf-8"))
            ]
    for code, book in books.items():
        text = json.dumps(book, ensure_ascii=False, indent=1)
        (target / f"{code}.json").write_text(text + "\n", encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
