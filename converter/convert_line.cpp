#include "converter/convert_line.h"

namespace bib::converter {

bool convertLine(LineString&, RecordFile&) { return false; }

}  // namespace bib::converter
