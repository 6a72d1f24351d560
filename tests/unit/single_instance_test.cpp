#include <gtest/gtest.h>

#include "app/single_instance.h"

namespace tessellum {
namespace {

TEST(QuotedCommandLine, QuotesEachPartAfterABlank) {
  EXPECT_EQ(QuotedCommandLine({"C:\\Program Files\\Tessellum\\tessellum.exe"}),
            " \"C:\\Program Files\\Tessellum\\tessellum.exe\"");
  EXPECT_EQ(QuotedCommandLine({"t.exe", "/mode2", "a \"b\" c", ""}),
            " \"t.exe\" \"/mode2\" \"a \"\"b\"\" c\" \"\"");
  EXPECT_EQ(QuotedCommandLine({}), "");
}

}  // namespace
}  // namespace tessellum
