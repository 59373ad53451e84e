// A CSL JSON name in one write against the part by part writing it stands
// in for: every kind of name, those the one write takes and those it
// leaves to the parts, and with the opening before it.

#include <gtest/gtest.h>

#include <string>

#include "common/byte_stream.h"
#include "common/text_writer.h"
#include "exporter/json_name.h"

namespace bib::exporter::testing {
namespace {

template <typename Write>
std::string written(const Name& name, Write write) {
  StringSink sink;
  TextWriter out(sink);
  write(out, name);
  out.flush();
  return sink.text();
}

TEST(JsonName, OneWriteGivesWhatThePartsGive) {
  const struct {
    Name name;
    std::string_view json;
  } cases[] = {
      {{false, "Aab", "R. P."}, R"("family": "Aab", "given": "R. P."})"},
      {{false, "Aab", ""}, R"("family": "Aab"})"},
      {{false, "O'Neil-Smith", "J.-P."}, R"("family": "O'Neil-Smith", "given": "J.-P."})"},
      {{false, "van der Berg", "Jan"},
       R"("family": "Berg", "given": "Jan", "non-dropping-particle": "van der"})"},
      {{false, "De Vries", "A."}, R"("family": "De Vries", "given": "A."})"},
      {{false, "M\xC3\xBCller", "K."}, "\"family\": \"M\xC3\xBCller\", \"given\": \"K.\"}"},
      {{false, "Aab", "say \"hi\""}, R"("family": "Aab", "given": "say \"hi\""})"},
      {{false, "A\\b", "C"}, R"("family": "A\\b", "given": "C"})"},
      {{false, "Aab", "Ka\tri"}, R"("family": "Aab", "given": "Ka ri"})"},
      {{false, "", ""}, R"("family": ""})"},
      {{true, "World Health Organization", {}}, R"("literal": "World Health Organization"})"},
      {{true, "Aab", {}}, R"("literal": "Aab"})"},
  };
  for (const auto& c : cases) {
    const std::string byParts = written(c.name, writeJsonNameByParts);
    EXPECT_EQ(byParts, c.json) << c.name.vonLast;
    EXPECT_EQ(written(c.name, writeJsonName), byParts) << c.name.vonLast;
  }
}

// A name told plain goes out with its opening in one write: what the
// opening and the parts give.
TEST(JsonName, APlainNameWithItsOpeningIsTheOpeningAndTheParts) {
  const Name kNames[] = {{false, "Aab", "R.", true},
                         {false, "M\xC3\xBCller", "K.", true},
                         {false, "Aab", "", true},
                         {false, "van der Berg", "Jan"},
                         {true, "World Health Organization", {}}};
  for (const Name& name : kNames) {
    const std::string after =
        written(name, [](TextWriter& out, const Name& n) { writeJsonNameAfter(out, ",\n  {", n); });
    EXPECT_EQ(after, ",\n  {" + written(name, writeJsonNameByParts)) << name.vonLast;
  }
}

}  // namespace
}  // namespace bib::exporter::testing
