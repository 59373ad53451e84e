#pragma once
// The positions and flags that describe one bibliography line. The analysis
// fills them in, the record writers read them and move a few of them while a
// record is written. Positions count from 1 in the normalised line; 0 means
// not found or not set, and a position computed from others may be 0 or
// negative, which is why every read of the line goes through its accessor.

namespace bib::converter {

struct Landmarks {
  int ppPos = 0;           // first position after the text before a chapter's pages
  int bodyEnd = 0;         // last position of the body, before description and keywords
  int lineEnd = 0;         // length of the normalised line
  int yearPos = 0;         // the year: "19", or "20" of a "(20dd"
  int inPos = 0;           // the "I" of the chapter marker " In " or " In:"
  int btStart = 0;         // first position of the "BT:" text
  int stStart = 0;         // first position of the "ST:" text
  int placeStart = 0;      // first position of the place of publication
  int publisherStart = 0;  // first position of the publisher
  int edPos = 0;           // "(Ed", or "(Author)" when the line holds that
  int pageStart = 0;       // first position of the page range
  int authorMarkPos = 0;   // "(Author)"
  int journalStart = 0;    // first position of the journal name
  int surnameStart = 0;    // first letter of the current editor's surname
  int surnameEnd = 0;      // last letter of the current editor's surname
  int volumeStart = 0;     // first position of the volume number
  int i = 0;               // cursor of the backward scans and the editor list
  int j = 0;               // cursor while bytes are moved; nothing reads it later
  bool hasPageRange = false;
  bool tooLong = false;  // the line as read filled all 255 bytes
  bool hasKeywords = false;
  bool hasDescription = false;
  bool isBook = false;
  bool isEditedBook = false;
  bool hasAuthorMark = false;
  bool isArticle = false;
  bool isChapter = false;
  bool isUnclassified = false;
};

}  // namespace bib::converter
