#!/usr/bin/env python3
"""Invented works as CSL JSON items, the same items for the same seed.

    invented_works.py [--seed N] [--count N] > items.json

Every person, title, journal, site and institution is made up here from
syllables and word lists; real cities and publishers serve as vocabulary.
The works come in the kinds and shapes scholars cite: journal articles with
and without issue or pages, article numbers, online-first articles with a DOI
alone; books with editions, editors, translators and volumes; chapters;
theses; reports; web pages; conference papers and talks; newspaper and
magazine articles. Some pairs share their authors and year, so that a style
prints 2019a and 2019b.
"""
import argparse
import json
import random
import sys

ONSETS = ["b", "br", "ch", "d", "dr", "f", "g", "gr", "h", "k", "kl", "l", "m", "n", "p",
          "pr", "r", "s", "st", "t", "tr", "v", "w", "z"]
VOWELS = ["a", "e", "i", "o", "u", "a", "e", "o", "ai", "ei", "ou"]
CODAS = ["", "", "", "n", "r", "l", "s", "m", "k", "nd", "rt"]
ENDINGS = ["", "", "", "er", "son", "sen", "ski", "ez", "ini", "mann", "berg", "ley", "ton",
           "ard", "ow", "elli"]
# Names from Central Europe and Turkey, with letters code page 850 lacks.
MARKED_ONSETS = ["Ł", "Ś", "Ž", "Č", "Ř", "Ş", "Ç", "Ø", "Å", "Ö", "Ü", "É"]
MARKED_ENDINGS = ["ová", "ić", "oğlu", "şen", "ńska", "ęk", "řík", "ský", "ők", "ué", "ıç",
                  "ąk", "ěl", "ün"]
GIVEN = ["Anna", "Maria", "John", "Peter", "Lucía", "Zoë", "Łukasz", "Jiří", "Ayşe", "Björn",
         "Chloé", "Dorota", "Emre", "François", "Hanne", "Ignacio", "Jørgen", "Katarzyna",
         "Li", "Mei", "Nils", "Olga", "Pavel", "Rui", "Siobhán", "Tomasz", "Ülkü", "Václav",
         "Wen", "Yusuf", "Zdeněk", "Grace", "Henry", "Ingrid", "Kwame", "Leila", "Mateo",
         "Noor", "Oskar", "Priya", "Sven", "Teodora", "Umar", "Vera", "Ewa", "David"]
HYPHENATED = ["Jean-Paul", "Anna-Lena", "Hans-Jürgen", "Marie-Claire", "Jae-Won", "Karl-Heinz",
              "Ana-María", "Pierre-Luc"]
NON_DROPPING = ["van", "van der", "de", "di", "da", "van den", "de la", "ten", "Van", "De"]
DROPPING = ["von", "de", "von der", "d'"]
SUFFIXES = ["Jr.", "Jr.", "Sr.", "III"]

FIELDS = ["soil hydrology", "urban memory", "medieval trade", "child language",
          "marine acoustics", "labour history", "cognitive ageing", "alpine botany",
          "public finance", "quantum sensing", "Baltic literature", "river ecology",
          "migration law", "folk music", "glacier dynamics", "early literacy", "textile work",
          "rural health", "coastal geology", "reading comprehension", "welfare policy",
          "bird navigation", "printing history", "sleep research"]
NOUNS = ["memory", "river", "archive", "boundary", "market", "signal", "network", "garden",
         "harbour", "voice", "ledger", "border", "forest", "school", "bridge", "city",
         "machine", "ritual", "silence", "measure", "crowd", "threshold", "winter", "map"]
PLURALS = ["children", "rivers", "workers", "cities", "readers", "markets", "migrants",
           "teachers", "farmers", "birds", "villages", "voters", "patients", "archives"]
ADJECTIVES = ["quiet", "hidden", "early", "unequal", "northern", "fragile", "forgotten",
              "shared", "rapid", "informal", "coastal", "digital", "long", "uncertain"]
VERBS = ["remember", "migrate", "adapt", "learn", "resist", "vote", "recover", "trade"]
PLACES_NAMED = ["Łódź", "Kraków", "Brno", "Český Krumlov", "İzmir", "Gdańsk", "Plzeň",
                "Eskişehir", "Tromsø", "Málaga", "Zürich", "Ostrava", "Bergen", "Lyon",
                "Porto", "Thessaloniki", "Tartu", "Debrecen"]
NUMBERS = ["Twelve", "Three", "Forty", "1848", "1920s", "2008", "100", "Two", "Seven"]

PUBLISHERS = ["Oxford University Press", "Cambridge University Press", "Routledge", "Springer",
              "Wiley-Blackwell", "MIT Press", "Sage", "Palgrave Macmillan", "Elsevier",
              "Brill", "De Gruyter", "University of Chicago Press", "Princeton University Press",
              "Polity", "Verso", "Suhrkamp", "Gallimard", "John Benjamins", "Edward Elgar",
              "Bloomsbury Academic", "Yale University Press", "Peter Lang", "Academia"]
PLACES = ["New York", "London", "Oxford", "Cambridge", "Chicago", "Berlin", "Paris",
          "Amsterdam", "Leiden", "Kraków", "Praha", "Istanbul", "Boston", "Thousand Oaks, CA",
          "Cambridge, MA", "Basingstoke", "Cheltenham", "Frankfurt am Main", "Warszawa",
          "Brno", "Wien", "Zürich", "Washington, DC", "Princeton, NJ", "New Haven, CT"]
CITIES = ["Lund", "Uppsala", "Tartu", "Leeds", "Utrecht", "Toronto", "Melbourne", "Bologna",
          "Olomouc", "Poznań", "Ankara", "Bergen", "Ghent", "Graz", "Aarhus", "Wrocław"]
GENRES_THESIS = ["Doctoral dissertation", "Master's thesis", "PhD thesis", "Doctoral thesis",
                 "MA thesis"]
GENRES_REPORT = ["Technical report", "Working paper", "Research report", "Policy brief"]


def capitalised(text):
    return text[0].upper() + text[1:]


class Inventor:
    """The pieces of invented works, drawn from one seeded random source."""

    def __init__(self, seed):
        self.r = random.Random(seed)

    def pick(self, seq):
        return self.r.choice(seq)

    def chance(self, p):
        return self.r.random() < p

    def family(self):
        onsets = [self.pick(MARKED_ONSETS) if self.chance(0.08) else self.pick(ONSETS).title()]
        onsets += [self.pick(ONSETS) for _ in range(self.r.randint(0, 1))]
        name = "".join(o + self.pick(VOWELS) + self.pick(CODAS) for o in onsets)
        return name + (self.pick(MARKED_ENDINGS) if self.chance(0.15) else self.pick(ENDINGS))

    def given(self):
        if self.chance(0.12):
            full = self.pick(HYPHENATED)
        else:
            full = self.pick(GIVEN) + (" " + self.pick(GIVEN) if self.chance(0.2) else "")
        if self.chance(0.4):
            # As many databases hold them: initials only, with or without periods.
            parts = ["-".join(w[0] + "." for w in word.split("-")) for word in full.split()]
            return " ".join(parts) if self.chance(0.85) else "".join(p.replace(".", "") for p in parts)
        return full

    def person(self):
        p = {"family": self.family(), "given": self.given()}
        if self.chance(0.05):
            p["non-dropping-particle"] = self.pick(NON_DROPPING)
        elif self.chance(0.02):
            p["dropping-particle"] = self.pick(DROPPING)
        if self.chance(0.015):
            p["suffix"] = self.pick(SUFFIXES)
        return p

    def people(self, low, high):
        return [self.person() for _ in range(self.r.randint(low, high))]

    def author_count(self):
        # Most works have one to three authors; some long lists make the
        # styles print "et al." or an ellipsis.
        return self.pick([1] * 30 + [2] * 25 + [3] * 15 + [4, 5, 6] * 5 + [7, 8, 9, 10] +
                         [12, 15, 20] + [21, 25])

    def authors(self):
        if self.chance(0.02):
            return [{"literal": self.organisation()}]
        return [self.person() for _ in range(self.author_count())]

    def organisation(self):
        field = self.pick(FIELDS).title()
        return self.pick(["Institute for %s Research" % field, "Council on %s" % field,
                          "%s Water Authority" % self.pick(CITIES), "Ministry of %s" % field,
                          "Society for the Study of %s" % field, "%s Working Group" % field,
                          "Centre for %s" % field, "%s Statistics Office" % self.pick(CITIES)])

    def phrase(self):
        return self.pick([
            "the %s %s" % (self.pick(ADJECTIVES), self.pick(NOUNS)),
            "%s and %s in %s" % (self.pick(NOUNS), self.pick(NOUNS), self.pick(FIELDS)),
            "%s %s of %s" % (self.pick(ADJECTIVES), self.pick(NOUNS), self.pick(PLACES_NAMED)),
            "%s %s" % (self.pick(NUMBERS), self.pick(PLURALS)),
            "a %s study of %s" % (self.pick(["longitudinal", "comparative", "field", "pilot"]),
                                  self.pick(FIELDS)),
        ])

    def title(self):
        shape = self.r.randint(0, 9)
        if shape <= 2:
            main = self.phrase() + ": " + self.phrase()
        elif shape == 3:
            main = "Do %s %s? %s" % (self.pick(PLURALS), self.pick(VERBS), capitalised(self.phrase()))
        elif shape == 4:
            main = "Why do %s %s?" % (self.pick(PLURALS), self.pick(VERBS))
        elif shape == 5:
            main = 'The "%s %s" in %s' % (self.pick(ADJECTIVES), self.pick(NOUNS), self.pick(FIELDS))
        elif shape == 6:
            main = "%s %s in %s, %d-%d" % (self.pick(ADJECTIVES), self.pick(NOUNS),
                                          self.pick(PLACES_NAMED), 1800 + self.r.randint(0, 150),
                                          1950 + self.r.randint(0, 60))
        else:
            main = self.phrase()
        return capitalised(main)

    def journal(self):
        field = self.pick(FIELDS).title()
        return self.pick(["Journal of %s" % field, "%s Quarterly" % field, "Annals of %s" % field,
                          "%s Review of %s" % (self.pick(ADJECTIVES).title(), field),
                          "International Journal of %s Studies" % field, "%s & Society" % field,
                          "%s Letters" % field, "Studies in %s" % field])

    def year(self):
        return self.r.randint(1955, 2024)

    def date(self, month=0.0, day=0.0):
        parts = [self.year()]
        if self.chance(month):
            parts.append(self.r.randint(1, 12))
            if self.chance(day):
                parts.append(self.r.randint(1, 28))
        return {"date-parts": [parts]}

    def pages(self):
        first = self.r.randint(1, 900)
        return "%d-%d" % (first, first + self.r.randint(3, 40))

    def doi(self):
        suffix = self.pick(["%s.%d.%03d" % (self.pick(["jsh", "qr", "ann", "ijs", "lt"]),
                                           self.year(), self.r.randint(1, 999)),
                            "s%05d-%03d-%04d-%d" % (self.r.randint(10000, 99999), self.r.randint(1, 999),
                                                   self.r.randint(1, 9999), self.r.randint(0, 9)),
                            "osf.io/%s" % "".join(self.pick("abcdefghjkmnpqrstuvwxyz23456789")
                                                  for _ in range(5))])
        return "10.%d/%s" % (self.r.randint(1000, 99999), suffix)

    def site(self):
        word = self.pick(NOUNS + PLURALS)
        return self.pick(["The %s Notebook" % word.title(), "%s Archive" % self.pick(FIELDS).title(),
                          "%s Online" % word.title(), "Field Notes on %s" % self.pick(FIELDS).title()])

    def url(self, site):
        host = "".join(c for c in site.lower() if c.isascii() and c.isalnum())[:18]
        path = "-".join(self.pick(NOUNS + ADJECTIVES) for _ in range(self.r.randint(1, 3)))
        return "%s://www.%s.%s/%s" % (self.pick(["https", "https", "http"]), host,
                                      self.pick(["org", "net", "com", "eu"]), path)

    def publisher(self, item, place=0.85):
        item["publisher"] = self.pick(PUBLISHERS)
        if self.chance(place):
            item["publisher-place"] = self.pick(PLACES)

    # One function per kind of work; each returns the item without its id.

    def article(self):
        it = {"type": "article-journal", "author": self.authors(), "title": self.title(),
              "container-title": self.journal(), "issued": self.date()}
        shape = self.r.randint(0, 9)
        if shape == 0:
            # Online first: the DOI alone, sometimes not yet in print.
            if self.chance(0.4):
                del it["issued"]
                it["status"] = "in press"
        else:
            it["volume"] = str(self.r.randint(1, 140))
            if shape >= 3:
                it["issue"] = str(self.r.randint(1, 12))
            if shape == 9:
                it["page"] = "e%d" % self.r.randint(1000, 99999)
            elif shape != 2:
                it["page"] = self.pages()
        if shape == 0 or self.chance(0.55):
            it["DOI"] = self.doi()
        elif self.chance(0.15):
            it["URL"] = self.url(it["container-title"])
        return it

    def book(self):
        it = {"type": "book", "title": self.title(), "issued": self.date()}
        if self.chance(0.25):
            it["editor"] = self.people(1, 3)
        else:
            it["author"] = self.authors()
        if self.chance(0.2):
            it["edition"] = str(self.r.randint(2, 9))
        if self.chance(0.08):
            it["translator"] = self.people(1, 2)
        if self.chance(0.1):
            it["volume"] = str(self.r.randint(1, 6))
        if self.chance(0.04):
            del it["issued"]
            it["status"] = "in press"
        self.publisher(it)
        if self.chance(0.1):
            it["DOI"] = self.doi()
        return it

    def chapter(self):
        it = {"type": "chapter", "author": self.authors(), "title": self.title(),
              "container-title": self.title(), "editor": self.people(1, 4), "issued": self.date()}
        if self.chance(0.85):
            it["page"] = self.pages()
        if self.chance(0.1):
            it["edition"] = str(self.r.randint(2, 5))
        self.publisher(it)
        if self.chance(0.15):
            it["DOI"] = self.doi()
        return it

    def thesis(self):
        city = self.pick(CITIES)
        it = {"type": "thesis", "author": [self.person()], "title": self.title(),
              "genre": self.pick(GENRES_THESIS), "issued": self.date(),
              "publisher": self.pick(["University of %s" % city, "%s University" % city])}
        if self.chance(0.6):
            it["publisher-place"] = city
        if self.chance(0.2):
            it["URL"] = self.url(it["publisher"])
        return it

    def report(self):
        org = self.organisation()
        it = {"type": "report", "title": self.title(), "issued": self.date(month=0.15)}
        if self.chance(0.5):
            it["author"] = [{"literal": org}]
        else:
            it["author"] = self.authors()
        it["publisher"] = org
        if self.chance(0.5):
            it["publisher-place"] = self.pick(PLACES)
        if self.chance(0.6):
            it["number"] = self.pick(["%d" % self.r.randint(1, 400), "%d-%02d" % (self.year(), self.r.randint(1, 40))])
        if self.chance(0.5):
            it["genre"] = self.pick(GENRES_REPORT)
        if self.chance(0.3):
            it["URL"] = self.url(org)
        return it

    def webpage(self):
        site = self.site()
        it = {"type": "webpage", "title": self.title(), "container-title": site, "URL": self.url(site)}
        if self.chance(0.85):
            it["author"] = self.authors() if self.chance(0.8) else [{"literal": self.organisation()}]
        if self.chance(0.8):
            it["issued"] = self.date(month=0.8, day=0.8)
        if self.chance(0.4):
            it["accessed"] = {"date-parts": [[self.r.randint(2015, 2024), self.r.randint(1, 12),
                                              self.r.randint(1, 28)]]}
        return it

    def conference(self):
        it = {"author": self.authors(), "title": self.title(), "issued": self.date()}
        if self.chance(0.6):
            it["type"] = "paper-conference"
            it["container-title"] = "Proceedings of the %s %s Conference" % (
                self.pick(["First", "2nd", "Third", "10th", "Annual", "International"]),
                self.pick(FIELDS).title())
            if self.chance(0.8):
                it["page"] = self.pages()
            self.publisher(it, place=0.6)
            if self.chance(0.4):
                it["DOI"] = self.doi()
        else:
            it["type"] = "speech"
            it["issued"] = self.date(month=0.7, day=0.7)
            it["genre"] = self.pick(["Paper presentation", "Poster presentation", "Conference session"])
            it["event-title"] = "Annual Meeting of the %s Society" % self.pick(FIELDS).title()
            it["event-place"] = self.pick(PLACES)
        return it

    def press(self):
        it = {"type": self.pick(["article-newspaper", "article-magazine"]), "title": self.title(),
              "container-title": self.pick(["The %s %s" % (self.pick(CITIES), self.pick(["Herald", "Courier", "Gazette", "Tribune"])),
                                            "%s Weekly" % self.pick(FIELDS).title()]),
              "issued": self.date(month=0.95, day=0.8)}
        if self.chance(0.85):
            it["author"] = self.authors()
        if it["type"] == "article-magazine" and self.chance(0.5):
            it["volume"] = str(self.r.randint(1, 90))
            it["issue"] = str(self.r.randint(1, 52))
        if self.chance(0.5):
            it["page"] = str(self.r.randint(1, 60)) if self.chance(0.5) else self.pages()
        if self.chance(0.4):
            it["URL"] = self.url(it["container-title"])
        return it

    KINDS = [("article", 40), ("book", 13), ("chapter", 15), ("thesis", 6), ("report", 7),
             ("webpage", 7), ("conference", 6), ("press", 6)]

    def work(self):
        names = [n for n, w in self.KINDS for _ in range(w)]
        return getattr(self, self.pick(names))()


def works(seed, count):
    """COUNT invented items; about one in thirty shares its authors and year with the one before."""
    inv = Inventor(seed)
    items = []
    while len(items) < count:
        it = inv.work()
        prev = items[-1] if items else None
        if prev and "author" in prev and "issued" in prev and inv.chance(0.03):
            it["author"] = prev["author"]
            it["issued"] = {"date-parts": [prev["issued"]["date-parts"][0][:1]]}
            it.pop("status", None)
        items.append(dict({"id": "w%04d" % (len(items) + 1)}, **it))
    return items


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--count", type=int, default=150)
    a = ap.parse_args(argv)
    json.dump(works(a.seed, a.count), sys.stdout, ensure_ascii=False, indent=1)
    sys.stdout.write("\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
