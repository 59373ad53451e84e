#pragma once
// Editor names written initials first ("E. Editor & F. Other") brought into
// the surname-first form of the records ("Editor, E.;Other, F.").

#include "common/line_string.h"
#include "converter/landmarks.h"
#include "converter/record_file.h"

namespace bib::converter {

// Capitals and small letters of code page 850 that may begin a surname.
bool isUpperLetter(int byte);
bool isLowerLetter(int byte);

// Writes the names of the list that begins at inPos and ends before the
// editor mark at edPos. Moves i, inPos, surnameStart and surnameEnd.
void convertEditorList(LineView line, Landmarks& landmarks, RecordFile& records);

}  // namespace bib::converter
