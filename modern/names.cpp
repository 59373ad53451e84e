#include "modern/names.h"

#include <array>
#include <cstddef>
#include <memory_resource>
#include <span>
#include <utility>


namespace bib::modern {
namespace {

enum class Piece : std::uint8_t { initial, maybeInitial, word, particle, lower };

// One element of a name: a word or an initial with its period, as a token
// range.
struct Element {
  Piece piece;
  std::size_t first;
  std::size_t last;
};

// The pieces of the list between two separators.
struct Part {
  std::span<const Element> elements;
  bool afterComma = false;
};


// The elements of tokens [first, last), marks that join initials ("J.-L.")
// folded into them and stray marks ("*", "'") passed over, after those
// `elements` holds.
void appendElements(const Tokens& t, std::size_t first, std::size_t last,
                    std::pmr::vector<Element>& elements) {
  const std::size_t own = elements.size();
  for (std::size_t k = first; k < last; ++k) {
    const Token& token = t[k];
    if (token.isMark()) {
      // The period after an initial, and the hyphen between two, are part of it.
      if (elements.size() > own && elements.back().last == k &&
          (token.is('.') || (token.is('-') && !token.blankBefore)) &&
          elements.back().piece == Piece::initial) {
        elements.back().last = k + 1;
      }
      continue;
    }
    if (token.kind != TokenKind::word) continue;
    Piece piece = Piece::lower;
    if (token.capital && token.size() == 1) {
      piece = Piece::initial;
    } else if (token.allCaps && token.size() <= 3) {
      piece = Piece::maybeInitial;
    } else if (token.capital) {
      piece = Piece::word;
    } else if (token.has(kParticle)) {
      piece = Piece::particle;
    }
    // "H. -P." and "J.-L.": a hyphen then a letter continue the initial.
    if (piece == Piece::initial && elements.size() > own && elements.back().piece == Piece::initial &&
        k > 0 && t[k - 1].is('-') && elements.back().last == k) {
      elements.back().last = k + 1;
      continue;
    }
    elements.push_back({piece, k, k + 1});
  }
}

bool isSeparatorWord(const Tokens& t, std::size_t k) {
  if (t[k].kind != TokenKind::word || t[k].capital) return false;
  return t[k].has(kJoiner);
}

bool isEtAl(const Tokens& t, std::size_t k) {
  return t.isWord(k, "et") && k + 1 < t.size() && t.isWord(k + 1, "al");
}

// The parts of a list, their elements in one array.
struct Split {
  explicit Split(std::pmr::memory_resource* room) : elements(room), ends(room), parts(room) {}
  std::pmr::vector<Element> elements;
  // Where each part's elements end in `elements`, and whether a comma came
  // before it.
  std::pmr::vector<std::pair<std::size_t, bool>> ends;
  std::pmr::vector<Part> parts;
  bool etAl = false;
};

// The parts between commas, semicolons, "&", "and" and its kin, an
// ellipsis; "et al." ends the list.
void splitParts(const Tokens& t, std::size_t first, std::size_t last, Split& split) {
  split.elements.clear();
  split.ends.clear();
  split.parts.clear();
  // No more elements or parts than tokens: room taken once.
  const std::size_t most = last > first ? last - first : 0;
  split.elements.reserve(most);
  split.ends.reserve(most);
  split.parts.reserve(most);
  split.etAl = false;
  std::size_t start = first;
  bool afterComma = false;
  const auto close = [&](std::size_t end, bool nextAfterComma) {
    const std::size_t before = split.elements.size();
    appendElements(t, start, end, split.elements);
    if (split.elements.size() > before) split.ends.emplace_back(split.elements.size(), afterComma);
    afterComma = nextAfterComma;
  };
  const auto makeParts = [&] {
    std::size_t begin = 0;
    for (const auto& [end, comma] : split.ends) {
      split.parts.push_back({std::span<const Element>(split.elements).subspan(begin, end - begin), comma});
      begin = end;
    }
  };
  for (std::size_t k = first; k < last; ++k) {
    // "et al.", "and others", "u.a.", "etc."
    if (isEtAl(t, k) || t.isWord(k, "etc") || t.isWord(k, "others") ||
        (t.isWord(k, "u") && k + 2 < last && t[k + 1].is('.') && t.isWord(k + 2, "a"))) {
      close(k, false);
      split.etAl = true;
      makeParts();
      return;
    }
    const Token& token = t[k];
    const bool comma = token.is(',');
    const bool strong = token.is(';') || token.is('&') || token.ellipsis || isSeparatorWord(t, k) ||
                        (token.is('.') && k + 2 < last && t[k + 1].is('.') && t[k + 2].is('.'));
    if (!comma && !strong) continue;
    close(k, comma);
    start = k + 1;
    // "..." is three tokens.
    while (start < last && t[start].is('.')) ++start;
    k = start - 1;
  }
  close(last, false);
  makeParts();
}

bool hasPiece(const Part& part, Piece piece) {
  for (const Element& e : part.elements) {
    if (e.piece == piece) return true;
  }
  return false;
}

std::size_t countPiece(const Part& part, Piece piece) {
  std::size_t n = 0;
  for (const Element& e : part.elements) n += e.piece == piece;
  return n;
}

bool isInitialPiece(Piece p) { return p == Piece::initial || p == Piece::maybeInitial; }

// "John Zai Jr.", "Rui Banbroumton Sr": a word after a name that is no
// family name.
bool isNameSuffix(const Tokens& t, const Element& e) {
  return t.isWord(e.first, "Jr") || t.isWord(e.first, "Sr") || t.isWord(e.first, "II") ||
         t.isWord(e.first, "III") || t.isWord(e.first, "IV");
}

// A part that names a body: a lower-case word that is no particle ("of",
// "for"), a word such as "Association", or three words and no initial.
bool isCorporate(const Tokens& t, const Part& part, NameOrder order) {
  if (hasPiece(part, Piece::lower)) return true;
  std::size_t words = 0;
  for (const Element& e : part.elements) {
    if (e.piece == Piece::word) {
      ++words;
      if (t[e.first].has(kOrganisation)) return true;
    }
    if (e.piece == Piece::initial) return false;
  }
  // "John Quist Sr" is a person's name of two words.
  if (part.elements.back().piece == Piece::word && isNameSuffix(t, part.elements.back())) --words;
  return words >= 3 && order == NameOrder::either;
}

// Where the family name begins among the words of a name written given
// names first: the last word and the particles before it ("Ludwig van
// Beethoven", "B. A. Van der Kolk").
std::size_t familyStart(const Tokens& t, std::span<const Element> e, std::size_t from) {
  std::size_t k = e.size() - 1;
  while (k > from && (e[k - 1].piece == Piece::particle || t[e[k - 1].first].has(kParticle))) {
    --k;
  }
  return k;
}

// Pairs the parts into names. A part of words alone waits: the part after
// it may hold its given names ("Bryk, A. S."), or it is a name of its own
// ("Alfred Sander and ...").
class Pairing {
 public:
  // The names go to `names`, after those it holds.
  Pairing(const Tokens& t, std::vector<std::string>& names, NameOrder order)
      : t_(t), names_(names), order_(order) {}

  void add(const Part& part, bool first) {
    const std::span<const Element> e = part.elements;
    if (pending_) {
      // "Schumann, CM. Barnes": the initials close the name before, the
      // word after them begins the next.
      std::size_t initials = 0;
      while (initials < e.size() && isInitialPiece(e[initials].piece)) ++initials;
      if (initials > 0) {
        // "Graer, J. de": particles after the initials stay with them, as a
        // family name written first leaves them.
        const bool particles = onlyParticles(e.subspan(initials));
        emit(pendingFamily_, 0, pendingFamily_.size(), &e[0], particles ? e.size() : initials);
        pending_ = false;
        if (!particles && initials < e.size()) start(Part{e.subspan(initials), false}, false);
        return;
      }
      // "Kornmann, Reimer", "Gabilliet, Jean-Paul": given names written out,
      // one word after a family name of several.
      const std::size_t most = pendingGivenFirst_ > 0 ? 1 : 2;
      if (part.afterComma && countPiece(part, Piece::word) <= most && !hasPiece(part, Piece::lower) &&
          !isCorporate(t_, part, order_)) {
        emit(pendingFamily_, 0, pendingFamily_.size(), &e[0], e.size());
        pending_ = false;
        return;
      }
      flush();
    }
    start(part, first);
  }

  void finish() { flush(); }

 private:
  void start(const Part& part, bool first) {
    const std::span<const Element> e = part.elements;
    if (startsSeveral(e)) return;
    if (isCorporate(t_, part, order_)) {
      names_.emplace_back(t_.span(e.front().first, e.back().last));
      return;
    }
    // "Tondmann O Sr", "E. Zai Jr.": the suffix goes after the given names.
    const bool suffix = e.size() >= 3 && isNameSuffix(t_, e.back());
    const std::span<const Element> name = suffix ? e.first(e.size() - 1) : e;
    std::size_t lead = 0;
    while (lead < name.size() && isInitialPiece(name[lead].piece)) ++lead;
    std::size_t tail = name.size();
    while (tail > lead && isInitialPiece(name[tail - 1].piece)) --tail;
    if (lead == name.size()) {
      // Initials alone: a name of letters ("AAG") when it stands first;
      // else nothing more can be made of them.
      if (first || names_.empty()) names_.emplace_back(t_.span(e.front().first, e.back().last));
      return;
    }
    if (tail < name.size()) {
      // The initials after the family name: "Hanold D", "Molina Jimenez M".
      emit(name, lead, tail, &name[tail], name.size() - tail);
      if (suffix) appendSuffix(e.back());
      return;
    }
    // "Cheiez H von": particles after the initials stay with them, as after
    // a family name written first ("Graer, J. de").
    std::size_t particles = name.size();
    while (particles > 0 && name[particles - 1].piece == Piece::particle) --particles;
    if (particles < name.size() && particles >= 2 && isInitialPiece(name[particles - 1].piece) &&
        !isInitialPiece(name[0].piece)) {
      std::size_t initials = particles;
      while (initials > 1 && isInitialPiece(name[initials - 1].piece)) --initials;
      emit(name, 0, initials, &name[initials], name.size() - initials);
      return;
    }
    if (lead > 0) {
      // The initials before it: "M. Ménard", "A. C. McFarlane".
      const std::size_t family = familyStart(t_, name, lead);
      emit(name, family, name.size(), &name[0], family);
      if (suffix) appendSuffix(e.back());
      return;
    }
    pendingFamily_ = e;
    pendingGivenFirst_ = familyStart(t_, e, 0);
    pending_ = true;
    // "edited by John Drainini, Ü. Grous": words of a name given first
    // close it at once; only one word alone waits for its initials.
    if (order_ == NameOrder::givenFirst && pendingGivenFirst_ > 0) flush();
  }

  void appendSuffix(const Element& suffix) { names_.back().append(" ").append(t_.of(suffix.first)); }

  static bool onlyParticles(std::span<const Element> e) {
    if (e.empty()) return false;
    for (const Element& element : e) {
      if (element.piece != Piece::particle) return false;
    }
    return true;
  }

  // "ARESHIAN G. SIMONYAN H.": names of a family name and its initials one
  // after the other without a comma between them, each its own name.
  bool startsSeveral(std::span<const Element> e) {
    if (e.empty() || isInitialPiece(e[0].piece)) return false;
    std::size_t names = 0;
    for (std::size_t k = 1; k < e.size(); ++k) {
      names += isInitialPiece(e[k - 1].piece) && !isInitialPiece(e[k].piece);
    }
    if (names == 0 || !isInitialPiece(e.back().piece)) return false;
    std::size_t family = 0;
    for (std::size_t k = 0; k < e.size(); ++k) {
      const bool ends = k + 1 == e.size() || (isInitialPiece(e[k].piece) && !isInitialPiece(e[k + 1].piece));
      if (!ends) continue;
      std::size_t given = family;
      while (given <= k && !isInitialPiece(e[given].piece)) ++given;
      emit(e, family, given, &e[given], k + 1 - given);
      family = k + 1;
    }
    return true;
  }

  // The name of words alone, when no given names followed it.
  void flush() {
    if (!pending_) return;
    pending_ = false;
    const std::span<const Element> e = pendingFamily_;
    if (e.size() >= 3 && isNameSuffix(t_, e.back())) {
      // The suffix goes with the given names: "Zai, John Jr".
      const std::span<const Element> name = e.first(e.size() - 1);
      const std::size_t family = familyStart(t_, name, 0);
      emit(name, family, name.size(), &name[0], family);
      appendSuffix(e.back());
      return;
    }
    if (pendingGivenFirst_ > 0) {
      emit(e, pendingGivenFirst_, e.size(), &e[0], pendingGivenFirst_);
    } else {
      emit(e, 0, e.size(), nullptr, 0);
    }
  }

  void emit(std::span<const Element> e, std::size_t familyFirst, std::size_t familyLast,
            const Element* given, std::size_t givenCount) {
    std::string& name = names_.emplace_back(t_.span(e[familyFirst].first, e[familyLast - 1].last));
    if (givenCount > 0) {
      name += ", ";
      name += t_.span(given[0].first, given[givenCount - 1].last);
    }
  }

  const Tokens& t_;
  std::vector<std::string>& names_;
  std::span<const Element> pendingFamily_;
  bool pending_ = false;
  std::size_t pendingGivenFirst_ = 0;
  const NameOrder order_;
};

}  // namespace

std::size_t editorMarkStart(const Tokens& t, std::size_t first, std::size_t last,
                            EditorMark& mark) {
  mark = EditorMark::none;
  std::size_t end = last;
  while (end > first && (t[end - 1].is('.') || t[end - 1].is(',') || t[end - 1].is(':'))) --end;
  if (end == first) return last;
  const bool bracket = t[end - 1].is(')') || t[end - 1].is(']');
  std::size_t k = bracket ? end - 1 : end;
  // The words inside: "Ed.", "Eds.", "ed. & trans.", "Hrsg. )".
  std::size_t start = k;
  bool plural = false, found = false;
  while (start > first) {
    const Token& token = t[start - 1];
    if (token.is('(') || token.is('[')) break;
    if (token.isWord()) {
      if (token.has(kEditorOne | kEditorMany)) {
        found = true;
        plural |= token.has(kEditorMany);
      } else if (!token.has(kWithEditorWord)) {
        break;
      }
    } else if (!token.is('.') && !token.is('&') && !token.is(',')) {
      break;
    }
    --start;
  }
  if (!found) return last;
  if (bracket) {
    if (start == first || !(t[start - 1].is('(') || t[start - 1].is('['))) return last;
    --start;
  }
  while (start > first && t[start - 1].is(',')) --start;
  mark = plural ? EditorMark::editors : EditorMark::editor;
  return start;
}

bool readsAsNames(const Tokens& t, std::size_t first, std::size_t last) {
  std::size_t lower = 0;
  for (std::size_t k = first; k < last; ++k) {
    const Token& token = t[k];
    if (token.kind == TokenKind::number) return false;
    // "Dorn GW 2nd": an ordinal after a name, as "Jr." is.
    if (token.kind == TokenKind::mixed) {
      const std::string_view w = t.of(k);
      const std::string_view suffix = w.substr(w.size() >= 2 ? w.size() - 2 : 0);
      if (w.size() > 4 || !(suffix == "nd" || suffix == "rd" || suffix == "th" || suffix == "st")) {
        return false;
      }
      continue;
    }
    if (token.isMark()) {
      if (token.is('"') || token.is('?') || token.is('!') || token.is(':')) return false;
      continue;
    }
    if (token.capital) continue;
    if (token.has(kParticle | kJoiner | kEditorOne | kEditorMany) || t.isWord(k, "al") ||
        t.isWord(k, "etc") || t.isWord(k, "others")) {
      continue;
    }
    ++lower;
  }
  return lower == 0;
}

EditorMark readNames(const Tokens& t, std::size_t first, std::size_t last,
                     std::vector<std::string>& names, NameOrder order) {
  names.clear();
  EditorMark mark = EditorMark::none;
  last = editorMarkStart(t, first, last, mark);
  // A list of names is short: its split takes room on the stack, not from
  // the heap, for nearly every list.
  std::array<std::byte, 4096> room;
  std::pmr::monotonic_buffer_resource arena(room.data(), room.size());
  Split split(&arena);
  splitParts(t, first, last, split);
  Pairing pairing(t, names, order);
  for (std::size_t k = 0; k < split.parts.size(); ++k) pairing.add(split.parts[k], k == 0);
  pairing.finish();
  if (split.etAl && !names.empty()) names.emplace_back("et al.");
  return mark;
}

}  // namespace bib::modern
