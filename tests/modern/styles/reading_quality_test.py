"""The measure itself: what counts as read right, and what a printed entry is known to show."""
import unittest

import invented_works
import reading_quality as rq
import render_styles as rs


def verdict(expect, item, field):
    return rq.judge(rq.expected(expect), rq.read_back(item))[field]


# (right, false positive, false negative)
RIGHT, WRONG, EXTRA, MISSED, NEITHER = ((True, False, False), (False, True, True), (False, True, False),
                                        (False, False, True), (False, False, False))


class Scoring(unittest.TestCase):
    CASES = [
        # field, expected, item as quendral writes it, verdict
        ("pages", {"pages": "226–40"}, {"page": "226-240"}, RIGHT),
        ("pages", {"pages": "226–40"}, {"page": "226-40"}, RIGHT),
        ("pages", {"pages": "226–40"}, {"page": "226-241"}, WRONG),
        ("pages", {"pages": "e1002"}, {"page": "e1002"}, RIGHT),
        ("author", {"author": "van der Berg"}, {"author": [{"family": "Berg", "non-dropping-particle": "van der"}]}, RIGHT),
        ("author", {"author": "van der Berg"}, {"author": [{"family": "van der Berg"}]}, RIGHT),
        ("author", {"author": "van der Berg"}, {"author": [{"family": "Berg"}]}, WRONG),
        ("author", {"author": "Beethoven"}, {"author": [{"family": "Beethoven", "dropping-particle": "von"}]}, RIGHT),
        ("author", {"author": "von Beethoven"}, {"author": [{"family": "Beethoven", "dropping-particle": "von"}]}, RIGHT),
        ("author", {"author": "Serard"}, {"author": [{"family": "Serard", "non-dropping-particle": "et al."}]}, WRONG),
        ("author", {"author": "Council on Rural Health"}, {"author": [{"literal": "Council on Rural Health."}]}, RIGHT),
        ("author", {}, {"author": [{"family": "Marsh"}]}, EXTRA),
        ("title", {"title": 'On the "quiet" rivers: A study'}, {"title": "On the ‘Quiet’ Rivers: a Study."}, RIGHT),
        ("container", {"container": "The book"}, {"container-title": "In The Book"}, RIGHT),
        ("year", {"year": "2019"}, {"issued": {"date-parts": [[2019, 3]]}}, RIGHT),
        ("year", {}, {"issued": {"literal": "n.d."}}, NEITHER),
        ("issue", {"volume": "27", "issue": "2"}, {"volume": "27", "issue": "(2)"}, RIGHT),
        ("doi", {"doi": "10.1234/AbC"}, {"URL": "https://doi.org/10.1234/abc"}, RIGHT),
        ("url", {"doi": "10.1234/AbC"}, {"URL": "https://doi.org/10.1234/abc"}, NEITHER),
        ("url", {"url": "https://www.x.org/a-b"}, {"URL": "http://www.x.org/a-b."}, RIGHT),
        ("publisher", {}, {"publisher": "https"}, EXTRA),
        ("place", {"place": "Oxford"}, {}, MISSED),
    ]

    def test_each_field_compares_as_documented(self):
        for field, expect, item, want in self.CASES:
            with self.subTest(field=field, expect=expect, item=item):
                self.assertEqual(verdict(expect, item, field), want)

    def test_macro_f1_is_the_mean_over_fields_and_an_empty_field_counts_whole(self):
        rows = [{"text": "", "expect": {"title": "A", "year": "2001"}}]
        counts, _ = rq.score(rows, [[{"title": "A", "issued": {"date-parts": [[2002]]}}]])
        self.assertEqual(counts["title"], [1, 0, 0])
        self.assertEqual(counts["year"], [0, 1, 1])
        self.assertEqual(rq.f1(counts["year"]), 0.0)
        self.assertEqual(rq.f1(counts["volume"]), 1.0)

    def test_a_failed_run_misses_every_field(self):
        counts, _ = rq.score([{"text": "", "expect": {"title": "A"}}], ["quendral: unknown option"])
        self.assertEqual(counts["title"], [0, 0, 1])


def entry(item, text, shown):
    e = rs.Entry(dict({"type": "article-journal"}, **item), text, set(shown))
    return e.gold, e.expect


class PrintedEntries(unittest.TestCase):
    def test_publisher_named_like_the_author_is_found_after_the_title(self):
        item = {"type": "report", "author": [{"literal": "Council on Rural Health"}], "title": "Winter",
                "publisher": "Council on Rural Health", "issued": {"date-parts": [[2006]]}}
        text = "Council on Rural Health. (2006). Winter (No. 13). Council on Rural Health."
        e = rs.Entry(item, text, {"title", "publisher"})
        self.assertEqual(e.gold["author"], ["Council on Rural Health."])
        self.assertEqual(e.spans["publisher"], (text.rindex("Council"), len(text)))
        self.assertEqual(e.expect["author"], "Council on Rural Health")

    def test_initials_are_no_date(self):
        item = {"author": [{"family": "Smith", "given": "N. D."}], "title": "A page"}
        gold, expect = entry(item, "Smith, N. D. (n.d.). A page. Site.", ["title"])
        self.assertEqual(gold["author"], ["Smith, N. D."])
        self.assertEqual(gold["date"], ["(n.d.)."])
        self.assertNotIn("year", expect)

    def test_issue_goes_into_the_volume_piece_and_a_short_range_stays_short(self):
        item = {"author": [{"family": "Qor", "given": "Ann"}], "title": "Article number thing",
                "container-title": "Journal X", "volume": "12", "issue": "3", "page": "226-240"}
        gold, expect = entry(item, "Qor, Ann. 2019a. “Article Number Thing.” Journal X 12 (3): 226–40.",
                             ["title", "container-title", "volume", "issue", "page"])
        self.assertEqual(gold["title"], ["“Article Number Thing.”"])
        self.assertEqual(gold["date"], ["2019a."])
        self.assertEqual(gold["volume"], ["12 (3)"])
        self.assertEqual(gold["pages"], ["226–40."])
        self.assertEqual((expect["year"], expect["volume"], expect["issue"], expect["pages"]),
                         ("2019", "12", "3", "226–40"))

    def test_page_equal_to_the_volume_or_the_day_is_the_page(self):
        item = {"type": "article-newspaper", "author": [{"family": "Zed", "given": "F."}], "title": "News",
                "container-title": "The Daily", "page": "7"}
        gold, _ = entry(item, "Zed, F. (2015) ‘News’, The Daily, 7 June, p. 7.", ["title", "container-title", "page"])
        self.assertEqual(gold["pages"], ["p. 7."])
        item = {"author": [{"family": "Zed", "given": "F."}], "title": "News", "container-title": "Daily",
                "volume": "12", "page": "12-30"}
        gold, _ = entry(item, "Zed, F. (2015). News. Daily, 12, 12–30.", ["title", "container-title", "volume", "page"])
        self.assertEqual((gold["volume"], gold["pages"]), (["12"], ["12–30."]))

    def test_authors_replaced_by_a_dash_are_not_printed(self):
        item = {"author": [{"family": "Qor", "given": "Ann"}], "title": "Second", "container-title": "J"}
        gold, expect = entry(item, "———. 2019b. “Second.” J.", ["title", "container-title"])
        self.assertNotIn("author", gold)
        self.assertNotIn("author", expect)

    def test_particles_count_where_the_style_prints_them_before_the_family(self):
        cases = [("van der Berg, L. (2001). T.", "van der Berg"), ("Berg, L. van der. (2001). T.", "Berg"),
                 ("Berg, Ludwig van der, and Ann Qor. 2001. T.", "Berg")]
        for text, family in cases:
            with self.subTest(text=text):
                item = {"author": [{"family": "Berg", "given": "L.", "non-dropping-particle": "van der"}], "title": "T"}
                self.assertEqual(entry(item, text, ["title"])[1]["author"], family)


class Printing(unittest.TestCase):
    """Through the real pandoc and the Debian styles."""

    ITEMS = [{"id": "b", "type": "book", "author": [{"family": "Vrenley", "given": "Ola"}], "title": "Quiet harbours",
              "publisher": "Routledge", "publisher-place": "London", "issued": {"date-parts": [[2001]]}},
             {"id": "a", "type": "article-journal", "author": [{"family": "Zorn", "given": "Ema"}],
              "title": "Tides", "container-title": "Journal of Tides", "volume": "4", "issue": "2",
              "page": "101-118", "issued": {"date-parts": [[1999]]}}]

    def test_a_field_the_style_leaves_out_is_not_expected(self):
        apa = {r["id"]: r for r in rs.render(self.ITEMS, "apa")[0]}
        chicago = {r["id"]: r for r in rs.render(self.ITEMS, "chicago-author-date")[0]}
        self.assertEqual(apa["b"]["text"], "Vrenley, O. (2001). Quiet harbours. Routledge.")
        self.assertNotIn("place", apa["b"]["expect"])
        self.assertEqual(chicago["b"]["expect"]["place"], "London")
        self.assertEqual(chicago["a"]["expect"]["pages"], "101–18")
        self.assertEqual(apa["a"]["gold"]["volume"], ["4(2)"])

    def test_the_same_seed_gives_the_same_works(self):
        self.assertEqual(invented_works.works(7, 40), invented_works.works(7, 40))
        self.assertNotEqual(invented_works.works(7, 40), invented_works.works(8, 40))


if __name__ == "__main__":
    unittest.main()
