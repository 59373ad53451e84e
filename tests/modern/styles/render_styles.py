#!/usr/bin/env python3
"""Invented works as citation styles print them, one reference a line, with the fields each line shows.

    render_styles.py [--seed N] [--count N] [--items FILE.json] --out DIR STYLE...

Each STYLE (a name from the citation styles folder, such as apa, or the path of
a .csl file) prints the bibliography of the items through `pandoc --citeproc
-t plain --wrap=none`, and DIR/STYLE.jsonl gets one line per entry:

  {"id", "type", "style", "text": the entry as printed,
   "gold": {tag: [pieces of the text]}, "expect": {field: value}}

"gold" holds the pieces in the form the tagged corpus has them (author, editor,
date, title, journal, container-title, volume, pages, publisher, location,
edition, genre, doi, url), "expect" the values a reader of the line should
find for the eleven fields reading_quality.py scores. A field counts only when
the style printed it: the items are printed a second time with each text and
number field replaced by a mark of its own, and a field whose mark is missing
from its entry was left out by the style.
"""
import argparse
import concurrent.futures
import json
import os
import re
import subprocess
import sys
import tempfile

import invented_works

STYLES_DIR = "/usr/share/citation-style-language/styles"
HERE = os.path.dirname(os.path.abspath(__file__))
NAMED_STYLES = ["apa", "apa-6th-edition", "chicago-author-date", "harvard-cite-them-right"]
MORE_STYLES = ["apa-5th-edition", "chicago-author-date-16th-edition", "elsevier-harvard",
               "springer-basic-author-date", "american-sociological-association",
               "taylor-and-francis-chicago-author-date",
               "american-political-science-association", "council-of-science-editors-author-date",
               "sage-harvard", "cambridge-university-press-author-date",
               "modern-humanities-research-association-author-date", "frontiers", "ecology", "peerj"]

# Text fields and the letter of their mark; the numbers get marks of digits.
TEXT_MARKS = {"title": "t", "container-title": "c", "event-title": "c", "publisher": "p",
              "publisher-place": "l", "genre": "g"}
NUMBER_MARKS = {"volume": "5", "issue": "6", "page": "7", "edition": "8"}
PERIODICALS = ("article-journal", "article-newspaper", "article-magazine")


def csl_path(style):
    return style if style.endswith(".csl") else os.path.join(STYLES_DIR, style + ".csl")


def print_entries(items, style):
    """The bibliography of ITEMS in STYLE: id -> the entry's text, and how many entries spanned lines."""
    with tempfile.TemporaryDirectory() as tmp:
        refs = os.path.join(tmp, "items.json")
        with open(refs, "w", encoding="utf-8") as f:
            json.dump(items, f, ensure_ascii=False)
        doc = os.path.join(tmp, "doc.md")
        with open(doc, "w", encoding="utf-8") as f:
            f.write('---\nnocite: "@*"\n---\n')
        try:
            p = subprocess.run(["pandoc", doc, "--citeproc", "--bibliography=" + refs, "--csl=" + csl_path(style),
                                "--lua-filter=" + os.path.join(HERE, "entry_marks.lua"), "-t", "plain", "--wrap=none"],
                               capture_output=True)
        except OSError as e:
            sys.exit("render_styles: pandoc: %s" % e.strerror)
    if p.returncode != 0:
        sys.exit("render_styles: pandoc with %s: %s" % (style, p.stderr.decode("utf-8", "replace").strip()))
    out = p.stdout.decode("utf-8")
    entries, current, spanned = {}, None, 0
    for line in out.splitlines():
        m = re.match(r"@@ref-(\S+)@@ ?(.*)", line)
        if m:
            current = m.group(1)
            entries[current] = m.group(2).strip()
        elif line.strip() and current:
            entries[current] += " " + line.strip()
            spanned += 1
    return entries, spanned


def shaped(digits, value):
    """DIGITS in the shape of VALUE: a range stays a range, a letter before it stays."""
    m = re.match(r"^(\D*)(\d+)(?:\s*-\s*(\d+))?$", value)
    if not m:
        return digits
    if m.group(3):
        return "%s%s-%d" % (m.group(1), digits, int(digits) + int(m.group(3)) - int(m.group(2)))
    return m.group(1) + digits


def marks(n, item):
    """Field -> the mark that replaces its value in the N-th item, and the text that shows it printed."""
    out = {}
    for var, code in TEXT_MARKS.items():
        if var in item:
            out[var] = ("Zq%04d%s" % (n, code),) * 2
    for var, code in NUMBER_MARKS.items():
        if var in item:
            digits = "%s%04d" % (code, n)
            out[var] = (shaped(digits, item[var]), digits)
    return out


def printed_fields(items, style):
    """id -> the fields of the item that STYLE prints: those whose mark shows in its marked entry."""
    marked = [dict(it, **{var: m for var, (m, _) in marks(n, it).items()}) for n, it in enumerate(items)]
    entries, _ = print_entries(marked, style)
    shown = {}
    for n, it in enumerate(items):
        text = entries.get(it["id"], "").lower()
        shown[it["id"]] = {var for var, (_, seen) in marks(n, it).items() if seen.lower() in text}
    return shown


class Line:
    """An entry's text and the spans of it already given to a field."""

    OPENING = "“‘\"'([«"
    CLOSING = "”’\"')].,:;?!»"

    def __init__(self, text):
        self.text = text
        self.taken = []

    def free(self, start, end):
        return all(end <= a or start >= b for a, b in self.taken)

    def search(self, pattern, start=0, flags=re.I):
        """The first match of PATTERN from START that overlaps no taken span."""
        rx = re.compile(pattern, flags)
        pos = start
        while True:
            m = rx.search(self.text, pos)
            if not m or self.free(m.start(), m.end()):
                return m
            pos = m.start() + 1

    def take(self, m, widen=True):
        """Takes the span of match M, widened over the quote marks and punctuation that hold it."""
        if not m:
            return None
        start, end = m.start(), m.end()
        if widen:
            while start > 0 and self.text[start - 1] in self.OPENING and self.free(start - 1, start):
                start -= 1
            while end < len(self.text) and self.text[end] in self.CLOSING and self.free(end, end + 1):
                end += 1
        self.taken.append((start, end))
        return start, end

    def piece(self, span):
        return self.text[span[0]:span[1]].strip()


def loose(value):
    """A pattern for VALUE with case, blanks, punctuation and quote marks free."""
    return r"[\W_]*".join(re.escape(c) for c in value if c.isalnum())


def find_text(line, value):
    return line.take(line.search(loose(value))) if loose(value) else None


MONTHS = (r"(?:January|February|March|April|May|June|July|August|September|October|November|"
          r"December|Jan|Feb|Mar|Apr|Jun|Jul|Aug|Sept?|Oct|Nov|Dec)\.?")
# The date after the names: (2019a), 2019., (2020, March 5), (n.d.), n.d.-b,
# (in press), In press., (no date); case matters, so that the initials
# "N. D." are no date.
DATE = (r"\(?(?:1[5-9]\d\d|20\d\d)[a-z]?(?:,\s*" + MONTHS + r"(?:\s+\d{1,2})?)?\)?"
        r"|\(?n\.\s?d\.(?:-[a-z])?\)?|\((?:no date|in press|forthcoming)\)"
        r"|\b(?:[Ii]n press|[Ff]orthcoming|no date)\b")
# Other mentions of a day, such as "June 7, 2015" or "4 March 2021", which no
# page or volume number may be taken from.
DAY = r"\b" + MONTHS + r"\s+\d{1,2}\b(?:,\s*\d{4})?|\b\d{1,2}\s+" + MONTHS + r"(?:\s+\d{4})?"


def lead_names(item):
    """The names that open the entry and their tag: the authors, or the editors of a book without them."""
    if item.get("author"):
        return "author", item["author"]
    if item.get("editor") and item["type"] == "book":
        return "editor", item["editor"]
    return None, []


def printed_family(head, name):
    """The first name's family as HEAD prints it, with the particles printed right before it."""
    if "literal" in name:
        return name["literal"] if re.search(loose(name["literal"]), head, re.I) else ""
    parts = [name.get("dropping-particle", ""), name.get("non-dropping-particle", ""), name["family"]]
    for k in range(len(parts)):
        value = " ".join(p for p in parts[k:] if p)
        if value and re.search(loose(value), head, re.I):
            return value
    return ""


class Entry:
    """The gold pieces and the expected fields of one printed entry, found in the order that keeps them apart."""

    def __init__(self, item, text, shown):
        self.item, self.shown, self.line = item, shown, Line(text)
        self.gold, self.expect, self.spans = {}, {}, {}
        self.links()
        title = self.texts([("title", "title", "title")])
        date = self.date()
        self.head(min([s[0] for s in (date, title) if s] + [len(text)]))
        self.texts([(self.container_var(), self.container_tag(), "container"),
                     ("publisher", "publisher", "publisher"), ("publisher-place", "location", "place")])
        for m in iter(lambda: self.line.search(DAY), None):
            self.line.take(m, widen=False)
        self.numbers()
        self.extras()

    def container_var(self):
        return "event-title" if "event-title" in self.item else "container-title"

    def container_tag(self):
        return "journal" if self.item["type"] in PERIODICALS else "container-title"

    def put(self, tag, span, field=None, value=None):
        if span:
            self.spans[tag] = span
            self.gold[tag] = [self.line.piece(span)]
            if field:
                self.expect[field] = value
        return span

    def links(self):
        for var, tag in (("DOI", "doi"), ("URL", "url")):
            if var in self.item:
                m = self.line.search(r"(?:doi:\s*|https?://(?:dx\.)?doi\.org/)?" + re.escape(self.item[var]))
                self.put(tag, self.line.take(m, widen=False), tag, self.item[var])

    def texts(self, fields):
        span = None
        for var, tag, field in fields:
            if var in self.shown:
                span = self.put(tag, find_text(self.line, self.item[var]), field, self.item[var])
        return span

    def date(self):
        span = self.put("date", self.line.take(self.line.search(DATE, flags=0)))
        year = span and re.search(r"1[5-9]\d\d|20\d\d", self.gold["date"][0])
        if year:
            self.expect["year"] = year.group(0)
        return span

    def head(self, end):
        tag, names = lead_names(self.item)
        head = self.line.text[:end]
        family = printed_family(head, names[0]) if names else ""
        if family:
            self.line.taken.append((0, end))
            self.gold[tag] = [head.strip()]
            if tag == "author":
                self.expect["author"] = family

    def number(self, value, start=0, before=""):
        m = self.line.search(r"(?:%s)?(?<![\w.])%s(?!\w)" % (before, re.escape(value)), start)
        return self.line.take(m, widen=False)

    def numbers(self):
        it, line = self.item, self.line
        # A journal's volume follows its name: the numbers are looked for after it.
        start = self.spans[self.container_tag()][1] if self.container_tag() in self.spans else 0
        vol = self.number(it["volume"], start, r"vol(?:ume)?\.?\s*") if "volume" in self.shown else None
        iss = None
        if "issue" in self.shown:
            # 27(2), 27 (2), no. 2, and 27.2 in a few styles.
            m = line.search(r"(?:\(\s*|\b(?:no\.?|issue)\s*|(?<=\d)\.)%s(?!\w)\)?" % re.escape(it["issue"]),
                            vol[1] if vol else start)
            iss = line.take(m, widen=False)
        if vol and iss and iss[0] - vol[1] <= 8:
            # One piece such as "27(2)", as the corpus has it: the issue inside the volume's piece.
            self.put("volume", (vol[0], iss[1]))
        else:
            self.put("volume", vol or iss)
        if vol:
            self.expect["volume"] = it["volume"]
        if iss:
            self.expect["issue"] = it["issue"]
        if "page" in self.shown:
            first = re.match(r"\D*\d+", it["page"]).group(0)
            m = line.search(r"(?:pp?\.\s*)?(?<![\w.])%s(?!\w)(?:\s*[-–—]\s*\d+)?" % re.escape(first))
            if self.put("pages", line.take(m)):
                self.expect["pages"] = re.sub(r"^pp?\.\s*", "", m.group(0), flags=re.I)

    def extras(self):
        if "edition" in self.shown:
            m = self.line.search(r"(?<!\d)%s(?:st|nd|rd|th)\s+(?:ed\.|edn\.?|edition)" % re.escape(self.item["edition"]))
            self.put("edition", self.line.take(m))
        self.texts([("genre", "genre", None)])

    def missing(self):
        """The fields the style printed that were not found in the entry."""
        wanted = (("title", "title"), ("container", self.container_var()), ("publisher", "publisher"),
                  ("place", "publisher-place"), ("volume", "volume"), ("issue", "issue"), ("pages", "page"))
        return [f for f, var in wanted if var in self.shown and f not in self.expect]


def render(items, style):
    """The entries of ITEMS in STYLE as the rows of STYLE.jsonl, and what was odd about them."""
    entries, spanned = print_entries(items, style)
    shown = printed_fields(items, style)
    rows, odd = [], {"spanned lines": spanned, "not printed": 0, "printed, not found": 0}
    for it in items:
        text = entries.get(it["id"])
        if text is None:
            odd["not printed"] += 1
            continue
        entry = Entry(it, text, shown[it["id"]])
        gold, expect, missing = entry.gold, entry.expect, entry.missing()
        if missing:
            odd["printed, not found"] += 1
            odd.setdefault("examples", []).append("%s %s: %s" % (it["id"], ",".join(missing), text))
        order = sorted(gold, key=lambda tag: text.find(gold[tag][0]))
        rows.append({"id": it["id"], "type": it["type"], "style": os.path.basename(style).replace(".csl", ""),
                     "text": text, "gold": {tag: gold[tag] for tag in order}, "expect": expect})
    return rows, odd


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--count", type=int, default=150)
    ap.add_argument("--items", help="a CSL JSON file to print instead of invented works")
    ap.add_argument("--out", required=True, help="the folder for STYLE.jsonl")
    ap.add_argument("--all", action="store_true", help="the four named styles and the %d more" % len(MORE_STYLES))
    ap.add_argument("styles", nargs="*")
    a = ap.parse_args(argv)
    styles = a.styles + (NAMED_STYLES + MORE_STYLES if a.all else [])
    if not styles:
        ap.error("no style given")
    if a.items:
        with open(a.items, encoding="utf-8") as f:
            items = json.load(f)
    else:
        items = invented_works.works(a.seed, a.count)
    os.makedirs(a.out, exist_ok=True)
    with concurrent.futures.ThreadPoolExecutor(max_workers=min(6, len(styles))) as ex:
        results = list(ex.map(lambda s: render(items, s), styles))
    for style, (rows, odd) in zip(styles, results):
        name = os.path.basename(style).replace(".csl", "")
        with open(os.path.join(a.out, name + ".jsonl"), "w", encoding="utf-8") as f:
            for row in rows:
                f.write(json.dumps(row, ensure_ascii=False) + "\n")
        print("%-50s %4d entries; %s" % (name, len(rows), ", ".join(
            "%s %d" % (k, v) for k, v in odd.items() if k != "examples")))
        for ex in odd.get("examples", [])[:3]:
            print("    " + ex)
    return 0


if __name__ == "__main__":
    sys.exit(main())
