#!/usr/bin/env python3
"""How well quendral reads references printed by citation styles, field by field.

    reading_quality.py --quendral PATH [--flags "--rules=modern"] [--min-f1 X]
                       [--seed N] [--count N] [--style S]... [--rows FILE.jsonl]...
                       [--show N] [--jobs N]

The invented works of the seed are printed in each style (render_styles.py,
through pandoc), or the rows of the given jsonl files are taken as they are.
Each entry goes alone to `quendral --utf8 FLAGS --to=csljson - -`, after a
heading line, and the one CSL JSON item it writes is compared with the fields
the entry is known to show:

  field      expected                              read from the item
  title      the work's title                      title
  author     the first author's family name,       author[0]: non-dropping particle
             with the particles printed before it  and family, the dropping particle
                                                   before them or not; or literal
  year       the year of the date after the names  issued: date-parts or literal
  container  journal, book, proceedings, site      container-title
  volume     volume                                volume (its first number)
  issue      issue                                 issue (its first number)
  pages      the range as printed: 226-40          page; 226-240 is right too
  publisher  publisher, or the thesis' university  publisher
  place      the publisher's place                 publisher-place
  doi        DOI                                   DOI, or a doi.org URL
  url        URL                                   URL other than doi.org

Texts are compared with case, blanks, punctuation and quote marks aside, a
leading "In" of a container dropped. A field is right when both have it and
they agree; a wrong value counts against both precision and recall, and a
value where none was printed against precision. Prints each style's F1 per
field and its macro F1 (the mean over the fields); exits 1 when --min-f1 is
given and a style's macro F1 is below it, 2 when quendral cannot be run.
"""
import argparse
import collections
import concurrent.futures
import json
import os
import re
import subprocess
import sys
import unicodedata

import invented_works
import render_styles

FIELDS = ("title", "author", "year", "container", "volume", "issue", "pages", "publisher",
          "place", "doi", "url")


def plain(text):
    """Letters and digits only, case folded."""
    text = unicodedata.normalize("NFKC", text or "").casefold()
    return "".join(c for c in text if c.isalnum())


def without_in(text):
    return re.sub(r"^\s*in\b[:\s]*", "", text or "", flags=re.I)


def page_range(text):
    m = re.search(r"(\d+)(?:\s*[-\u2010-\u2015\u2212]+\s*(\d+))?", text or "")
    if not m:
        return ""
    return m.group(1) + ("-" + m.group(2) if m.group(2) else "")


def expanded(pages):
    """226-40 as 226-240, the range a style printed short."""
    first, _, last = pages.partition("-")
    if last and len(last) < len(first):
        return "%s-%s%s" % (first, first[:len(first) - len(last)], last)
    return pages


def first_number(text):
    m = re.search(r"\d+", str(text or ""))
    return m.group(0) if m else ""


def year_of(text):
    m = re.search(r"1[5-9]\d\d|20\d\d", str(text or ""))
    return m.group(0) if m else ""


def doi_of(text):
    m = re.search(r"10\.\d{4,9}/\S+", text or "")
    return m.group(0).rstrip(".,;").lower() if m else ""


def url_key(text):
    text = (text or "").strip()
    return "" if not text or "doi.org/" in text else plain(re.sub(r"^https?://", "", text))


def expected(expect):
    """The expected fields of a row, each as it is compared."""
    return {
        "title": plain(expect.get("title")),
        "author": plain(expect.get("author")),
        "year": expect.get("year", ""),
        "container": plain(without_in(expect.get("container"))),
        "volume": first_number(expect.get("volume")),
        "issue": first_number(expect.get("issue")),
        "pages": page_range(expect.get("pages")),
        "publisher": plain(expect.get("publisher")),
        "place": plain(expect.get("place")),
        "doi": doi_of(expect.get("doi")),
        "url": url_key(expect.get("url")),
    }


def read_back(item):
    """The fields of a CSL JSON item written by quendral; the author and pages as the forms that count as right."""
    name = (item.get("author") or [{}])[0]
    if "literal" in name:
        authors = [plain(name["literal"])]
    else:
        # The non-dropping particle stands before the family name wherever it
        # is printed, the dropping one only when the given name comes first.
        family = name.get("non-dropping-particle", "") + " " + name.get("family", "")
        authors = [plain(family), plain(name.get("dropping-particle", "") + " " + family)]
    issued = item.get("issued") or {}
    parts = issued.get("date-parts") or [[]]
    year = str(parts[0][0]) if parts and parts[0] else year_of(issued.get("literal"))
    url = str(item.get("URL", ""))
    return {
        "title": plain(str(item.get("title", ""))),
        "author": [a for a in authors if a],
        "year": year,
        "container": plain(without_in(str(item.get("container-title", "")))),
        "volume": first_number(item.get("volume")),
        "issue": first_number(item.get("issue")),
        "pages": page_range(str(item.get("page", ""))),
        "publisher": plain(str(item.get("publisher", ""))),
        "place": plain(str(item.get("publisher-place", ""))),
        "doi": doi_of(str(item.get("DOI", ""))) or (doi_of(url) if "doi.org/" in url else ""),
        "url": url_key(url),
    }


def right(field, want, got):
    if field == "author":
        return want in got
    if field == "pages":
        return got in (want, expanded(want))
    return got == want


def judge(want, got):
    """field -> (right, false positive, false negative) for one entry."""
    out = {}
    for f in FIELDS:
        ok = bool(want[f]) and right(f, want[f], got[f])
        out[f] = (ok, bool(got[f]) and not ok, bool(want[f]) and not ok)
    return out


def f1(counts):
    tp, fp, fn = counts
    return 2 * tp / (2 * tp + fp + fn) if tp + fp + fn else 1.0


def run_quendral(binary, flags, text):
    """The items quendral writes for TEXT after a heading line, or its message when it fails."""
    try:
        p = subprocess.run([binary, "--utf8"] + flags + ["--to=csljson", "-", "-"],
                           input=("References\n%s\n" % text).encode("utf-8"), capture_output=True, timeout=60)
    except OSError as e:
        print("reading_quality: %s: %s" % (binary, e.strerror), file=sys.stderr)
        sys.exit(2)
    if p.returncode != 0:
        return p.stderr.decode("utf-8", "replace").strip() or "exit status %d" % p.returncode
    try:
        return json.loads(p.stdout.decode("utf-8"))
    except ValueError:
        return "no CSL JSON on the standard output"


def score(rows, items, show=0):
    """Per field [tp, fp, fn], and the rows shown as wrong."""
    counts = {f: [0, 0, 0] for f in FIELDS}
    shown = []
    for row, got_items in zip(rows, items):
        got = read_back(got_items[0] if isinstance(got_items, list) and got_items else {})
        want = expected(row["expect"])
        verdict = judge(want, got)
        for f, marks in verdict.items():
            for k in range(3):
                counts[f][k] += marks[k]
        wrong = [f for f, (ok, fp, fn) in verdict.items() if fp or fn]
        if wrong and len(shown) < show:
            shown.append((row["text"], [(f, want[f], got[f]) for f in wrong]))
    return counts, shown


def rows_by_style(a):
    if a.rows:
        out = collections.OrderedDict()
        for path in a.rows:
            with open(path, encoding="utf-8") as f:
                for line in f:
                    if line.strip():
                        row = json.loads(line)
                        out.setdefault(row.get("style", os.path.basename(path)), []).append(row)
        return out
    works = invented_works.works(a.seed, a.count)
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as ex:
        rendered = list(ex.map(lambda s: render_styles.render(works, s)[0], a.style))
    return collections.OrderedDict(zip(a.style, rendered))


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--quendral", required=True, help="the quendral program to measure")
    ap.add_argument("--flags", default="", help="more options for quendral, such as --rules=modern")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--count", type=int, default=150)
    ap.add_argument("--style", action="append", help="a style to print the works in (repeatable)")
    ap.add_argument("--rows", action="append", help="a jsonl file of render_styles.py to score instead")
    ap.add_argument("--min-f1", type=float)
    ap.add_argument("--show", type=int, default=0, help="show N wrong entries per style")
    ap.add_argument("--jobs", type=int, default=min(6, os.cpu_count() or 1))
    a = ap.parse_args(argv)
    a.style = a.style or render_styles.NAMED_STYLES
    if not os.access(a.quendral, os.X_OK):
        print("reading_quality: %s cannot be run" % a.quendral, file=sys.stderr)
        return 2
    flags = a.flags.split()
    below = []
    for style, rows in rows_by_style(a).items():
        with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, a.jobs)) as ex:
            items = list(ex.map(lambda r: run_quendral(a.quendral, flags, r["text"]), rows))
        counts, shown = score(rows, items, a.show)
        scores = {f: f1(counts[f]) for f in FIELDS}
        macro = sum(scores.values()) / len(FIELDS)
        failed = [it for it in items if not isinstance(it, list) or len(it) != 1]
        print("%s: macro F1 %.3f over %d entries%s" % (style, macro, len(rows),
                                                      "; %d gave no single item" % len(failed) if failed else ""))
        message = next((it for it in failed if isinstance(it, str)), None)
        if message:
            print("  quendral: " + message.splitlines()[0])
        print("  " + ", ".join("%s %.2f" % (f, scores[f]) for f in FIELDS))
        for text, wrong in shown:
            print("  --- " + text)
            for f, want, got in wrong:
                print("      %-9s expected %-30r read %r" % (f, want[:30], got[-1] if isinstance(got, list) else got))
        if a.min_f1 is not None and macro < a.min_f1:
            below.append(style)
    if below:
        print("below macro F1 %.3f: %s" % (a.min_f1, ", ".join(below)))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
