#pragma once
// DOIs and URLs, found wherever they stand and taken out of the text with
// the words that lead to them ("Retrieved from", "Available at:", "doi:")
// and the access date after them, so the rules that read the rest never
// see a colon of "https:" as the one between place and publisher. An ISBN
// or a PubMed number is taken out too: it is no field of the record.

#include <string>

namespace bib::modern {

// Takes the identifiers out of `text` into `doi` and `url`; the rest keeps
// its order.
void takeIdentifiers(std::string& text, std::string& doi, std::string& url);

}  // namespace bib::modern
