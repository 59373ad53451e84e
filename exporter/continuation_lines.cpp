/*
 * Works in two passes: the first gathers lines into pieces and appends continuations to `text`,
 * the second turns the pieces into views. Only the last piece ever grows, so each joined line is
 * one unbroken stretch of `text`.
 */
#include "exporter/continuation_lines.h"

#include "exporter/field_tags.h"

namespace bib::exporter {
namespace {

constexpr std::size_t kTagLength = 3;

bool isContinuation(std::string_view line) { return line.starts_with("CT:"); }

bool holdsTag(std::string_view line) { return line.size() >= kTagLength && line[2] == ':'; }

// A joined line as a place in `text`, so that the views are taken only once
// `text` is complete and no longer moves.
struct Piece {
  std::string_view line;
  std::size_t start = 0;
  std::size_t size = 0;
  bool joined = false;
};

}  // namespace

void joinContinuationLines(std::span<const std::string_view> lines, std::string& text,
                           std::vector<std::string_view>& joined) {
  // The lines must not be views into `text`, which is emptied before they are read.
  text.clear();
  std::vector<Piece> pieces;
  pieces.reserve(lines.size());
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const std::string_view line = lines[k];
    // A "CT:" line kept as its own piece holds a tag too, so a second one straight after it joins
    // it.
    if (!isContinuation(line) || pieces.empty() || !holdsTag(pieces.back().line)) {
      pieces.push_back({line});
      continue;
    }
    Piece& piece = pieces.back();
    const std::string_view first = piece.line;
    const bool endMark = !first.empty() && first.back() == kFieldEndMark;
    if (!piece.joined) {
      piece.start = text.size();
      text.append(withoutEndMark(first));
      piece.joined = true;
    } else if (endMark) {
      // Takes off the mark put back last time: with "|" as the mark, "AB:x|", "CT:y", "CT:z" give
      // "AB:xy|", then "AB:xyz|".
      text.pop_back();
    }
    text.append(withoutEndMark(line.substr(kTagLength)));
    if (endMark) text.push_back(kFieldEndMark);
    piece.size = text.size() - piece.start;
  }
  joined.clear();
  for (const Piece& piece : pieces) {
    joined.push_back(piece.joined ? std::string_view(text).substr(piece.start, piece.size)
                                  : piece.line);
  }
}

}  // namespace bib::exporter
