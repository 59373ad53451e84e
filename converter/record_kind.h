#pragma once
// The kind of record a bibliography line became, or none for a line that
// gave no record.

#include <array>
#include <cstddef>
#include <string_view>

namespace bib::converter {

enum class RecordKind : unsigned char { none, book, editedBook, chapter, article, unclassified };

inline constexpr std::size_t kRecordKinds = 6;

struct RecordKindName {
  std::string_view singular;
  std::string_view plural;
};

// By the kind's value; none has no name.
inline constexpr std::array<RecordKindName, kRecordKinds> kRecordKindNames{{
    {},
    {"book", "books"},
    {"edited book", "edited books"},
    {"chapter", "chapters"},
    {"article", "articles"},
    {"unclassified", "unclassified"},
}};

}  // namespace bib::converter
