// Floating values are rounded once, from their exact binary value, to the type's precision. The
// cases are doubles whose exact digits after the 15th lie just below a half (17 correctly rounded
// digits end in 5 there, so rounding those again would go up), one just above, and exact halves.

#include <gtest/gtest.h>

#include <string>

#include "support/lang/Format.h"
#include "support/lang/ToText.h"

namespace support::lang {
namespace {

struct NearHalf {
  double value;
  const char* text;  // the default text, also what "{0}" gives
  const char* e14;
  const char* f14;
};

TEST(NearHalfRounding, DoublesRoundOnceFromTheirExactValue) {
  const NearHalf cases[] = {
      // exactly 3.01340785261416499452...
      {3.013407852614165, "3.01340785261416", "3.01340785261416E+000", "3.01340785261416"},
      // exactly 1.0000000000000049946...e-05
      {1.000000000000005e-05, "1E-05", "1.00000000000000E-005", "0.00001000000000"},
      // exactly -911.47880560145949857...
      {-911.4788056014595, "-911.478805601459", "-9.11478805601459E+002", "-911.47880560145900"},
      // exactly 4.61986646090627495198..., and the next double up, 4.61986646090627584...
      {0x1.27abe4605eb3ap+2, "4.61986646090627", "4.61986646090627E+000", "4.61986646090627"},
      {0x1.27abe4605eb3bp+2, "4.61986646090628", "4.61986646090628E+000", "4.61986646090628"},
      // exactly 3380.44230102749497746...
      {0x1.a68e27547c028p+11, "3380.44230102749", "3.38044230102749E+003", "3380.44230102749000"},
      // exactly 7.57529291869509495025...e-05
      {0x1.3dbb169eaa4dbp-14, "7.57529291869509E-05", "7.57529291869509E-005", "0.00007575292919"},
      // exactly 2.93481115077071495457...e-20
      {0x1.152f612809eb5p-65, "2.93481115077071E-20", "2.93481115077071E-020", "0.00000000000000"},
      // exactly 624272806820139499520
      {0x1.0ebc34521c53cp+69, "6.24272806820139E+20", "6.24272806820139E+020", "624272806820139000000.00000000000000"},
      // exactly 2.97714629782971495359...e+100 and 8.71639650718007499338...e-300
      {0x1.b390488df4a15p+333, "2.97714629782971E+100", "2.97714629782971E+100", nullptr},
      {0x1.75967720ad9e4p-994, "8.71639650718007E-300", "8.71639650718007E-300", "0.00000000000000"},
      // exact halves at the 16th digit round away from zero
      {100000000000000.5, "100000000000001", "1.00000000000001E+014", "100000000000001.00000000000000"},
      {-100000000000000.5, "-100000000000001", "-1.00000000000001E+014", "-100000000000001.00000000000000"},
      {100000000000001.5, "100000000000002", "1.00000000000002E+014", "100000000000002.00000000000000"},
  };
  for (const NearHalf& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hexfloat << c.value);
    EXPECT_EQ(ToText(c.value), c.text);
    EXPECT_EQ(Format("{0}", c.value), c.text);
    EXPECT_EQ(ToText(c.value, "E14"), c.e14);
    EXPECT_EQ(Format("{0:E14}", c.value), c.e14);
    if (c.f14) {
      EXPECT_EQ(ToText(c.value, "F14"), c.f14);
    }
  }
}

TEST(NearHalfRounding, FloatsRoundOnceFromTheirExactValue) {
  struct Case {
    float value;
    const char* format;
    const char* text;
  };
  const Case cases[] = {
      // exactly 1.41082202499999996569...e-37 and 3.75243281499999999736...e-31: nine digits, as "G9"
      // asks and as "R" falls back to when seven do not read back
      {0x1.800ff2p-123F, "G9", "1.41082202E-37"},
      {0x1.e717f8p-102F, "R", "3.75243281E-31"},
      {0x1.e717f8p-102F, "E8", "3.75243281E-031"},
      // exact halves at the 8th digit
      {4194304.5F, "", "4194305"},
      {-4194304.5F, "", "-4194305"},
      {4194305.5F, "", "4194306"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hexfloat << c.value << " " << c.format);
    EXPECT_EQ(ToText(c.value, c.format), c.text);
  }
}

}  // namespace
}  // namespace support::lang
