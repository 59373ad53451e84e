#include "modern/boundaries.h"

#include "modern/word_list.h"

namespace bib::modern {

bool isAbbreviation(const Tokens& t, std::size_t k) {
  static const WordList words = {
      "ed", "eds", "edn", "vol", "vols", "no", "nos", "nr", "pp", "p", "Jr", "Sr", "Dr", "St",
      "Mr", "Mrs", "Ms", "Prof", "vs", "cf", "eg", "ie", "etc", "al", "Inc", "Ltd", "Co",
      "Corp", "Bros", "Univ", "Dept", "Rev", "Bd", "Jg", "Hrsg", "Hg", "Aufl", "ca", "approx",
      "trans", "Trad", "transl", "repr", "rev", "suppl", "Suppl", "Pt", "ch", "chap", "sec",
      "fig", "Ph", "Diss", "Mass", "Calif", "Fla", "Ill", "Penn", "Conn", "Wash", "Va", "Md",
      "Mich", "Minn", "Wis", "Tex", "Ariz", "Colo", "Ore", "Ky", "Tenn", "Ala", "Ga", "NY",
      "Ed", "Eds", "Vol", "No", "Pp", "S", "Nr", "Hefte", "Heft", "H", "op", "cit", "ibid",
      "dir", "coord", "comp", "éd", "Éd", "coll", "t", "vyd"};
  if (k >= t.size() || t[k].isMark()) return false;
  // A single letter is an initial: "J. Smith", "U.S. Army".
  if (t[k].size() == 1 && t[k].isWord()) return true;
  // Ordinals before "ed.": "2nd. ed." is rare, but "2nd" itself ends nothing.
  return words.contains(t.of(k));
}

bool isJournalAbbreviation(const Tokens& t, std::size_t k) {
  static const WordList words = {
      "J", "Am", "Int", "Intl", "Dev", "Biol", "Res", "Rev", "Sci", "Soc", "Psychol", "Med",
      "Chem", "Phys", "Eng", "Lett", "Proc", "Natl", "Nat", "Acad", "Ann", "Appl", "Clin", "Exp",
      "Gen", "Mol", "Neurosci", "Physiol", "Ecol", "Evol", "Comput", "Educ", "Econ", "Stud", "Q",
      "Bull", "Trans", "Curr", "Opin", "Adv", "Environ", "Geogr", "Hist", "Philos", "Polit",
      "Sociol", "Anthropol", "Linguist", "Lang", "Cogn", "Behav", "Neurol", "Genet", "Immunol",
      "Microbiol", "Pharmacol", "Toxicol", "Nutr", "Agric", "Ind", "Technol", "Syst", "Inf",
      "Manag", "Financ", "Stat", "Math", "Anal", "Commun", "Ser", "Z", "Zool", "Bot", "Entomol",
      "Geol", "Geophys", "Astron", "Astrophys", "Biochem", "Biophys", "Cardiol", "Oncol",
      "Pediatr", "Psychiatr", "Surg", "Vet", "Dis", "Infect", "Rep", "Comp", "Pers", "Abnorm",
      "Couns", "Fam", "Mem", "Percept", "Monogr", "Jpn", "Br", "Brit", "Eur", "Aust", "Afr",
      "Ger", "Fr", "Ital", "Span", "Hum", "Anim", "Cellul", "Arch", "Freshw", "Hortic",
      "Ornithol", "Mamm", "Paleontol", "Microsc", "Opt", "Electron", "Mech", "Struct", "Mater",
      "Nucl", "Theor", "Comb", "Geom", "Probab", "Optim", "Softw", "Netw", "Secur", "Artif",
      "Intell", "Robot", "Autom", "Reg", "Transp", "Crim", "Criminol", "Relig", "Theol", "Lit",
      "Ling", "Philol", "Archaeol", "Mediev", "Mod", "Contemp", "Cult", "Fem", "Gend", "Ethn",
      "Migr", "Popul", "Demogr", "Gerontol", "Exerc", "Rehabil", "Nurs", "Dent", "Ophthalmol",
      "Otolaryngol", "Dermatol", "Endocrinol", "Metab", "Gastroenterol", "Hepatol", "Nephrol",
      "Urol", "Obstet", "Gynecol", "Reprod", "Fertil", "Hematol", "Radiol", "Anesth", "Emerg",
      "Crit", "Pathol", "Epidemiol", "Prev", "Ther", "Pharm", "Addict", "Neuropsychol",
      "Neuropsychiatry", "Cereb", "Neurobiol", "Neurophysiol", "Neuroimage", "Sch", "Instr",
      "Spec", "Mus", "Des", "Archit", "Conf", "Symp", "Annu", "Forsch", "Wiss", "Zeitschr",
      "Ztschr", "Jahrb", "Mitt", "Ber", "Abh", "Dtsch", "Schweiz", "Österr", "Rech", "Étud",
      "Franç", "Méd", "Médecine", "Univ"};
  if (k >= t.size() || !t[k].isWord() || !t[k].capital) return false;
  return t[k].size() == 1 || words.contains(t.of(k));
}

bool endsPart(const Tokens& t, std::size_t k) {
  if (k >= t.size()) return false;
  const Token& mark = t[k];
  if (!(mark.is('.') || mark.is('?') || mark.is('!'))) return false;
  // A mark inside a word or number ("U.S.A", "3.5") joins it.
  if (k + 1 < t.size() && !t[k + 1].blankBefore && !t[k + 1].isMark()) return false;
  if (!mark.is('.')) return true;
  if (k == 0 || mark.blankBefore) return true;
  return !isAbbreviation(t, k - 1);
}

std::size_t partStart(const Tokens& t, std::size_t first, std::size_t k) {
  while (k > first && !endsPart(t, k - 1)) --k;
  return k;
}

}  // namespace bib::modern
