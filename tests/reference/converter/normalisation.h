#pragma once
// The normalisation of author separators as a walk over a shrinking line,
// byte by byte: first each ".," has its comma made ";" and the byte after
// it removed (a comma that ends the line is removed itself), then each ";& "
// loses its "& ".

#include <string>

namespace bib::reference {

std::string normalisedByWalking(std::string line);

}  // namespace bib::reference
