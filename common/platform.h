#pragma once
// What a run needs of the world: the console, the speaker and the files.

#include "common/console.h"
#include "common/files.h"
#include "common/speaker.h"

namespace bib {

struct Platform {
  Console& console;
  Speaker& speaker;
  Files& files;
};

}  // namespace bib
