// The console's number format: hexadecimal to bits, bits to integers, and IEEE singles to whole
// volumes.
#include "gauges/VeederRootProtocolo.h"
#include "platform/Exception.h"
#include "support/EnlaceRoteirizado.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace sondex {
namespace {

class VeederRootNumerosTest : public testing::StationTest {
protected:
  static long ErrosDeCalculo() {
    const auto mensagens = testing::MensagensDiagnostico();
    return std::count(mensagens.begin(), mensagens.end(), "erro - calculo retorno veeder");
  }
};

TEST_F(VeederRootNumerosTest, HexadecimalDigitsBecomeFourBitsAndOthersStayAsTheyAre) {
  EXPECT_EQ(ConverteHexBinario("4604D800"), "01000110000001001101100000000000");
  EXPECT_EQ(ConverteHexBinario("0F"), "00001111");
  EXPECT_EQ(ConverteHexBinario("a1G"), "a0001G");
  EXPECT_EQ(ConverteHexBinario(""), "");
}

TEST_F(VeederRootNumerosTest, BinaryDigitsAreWeightedFromTheEnd) {
  EXPECT_EQ(ConverteBinarioInteiro("10001100"), 140);
  EXPECT_EQ(ConverteBinarioInteiro("00000000000000000000001"), 1);
  EXPECT_EQ(ConverteBinarioInteiro("11111111111111111111111"), 8388607);
  EXPECT_EQ(ConverteBinarioInteiro(""), 0);
  // Every character counts by its decimal value, as the console's format was never meant to send.
  EXPECT_EQ(ConverteBinarioInteiro("21"), 5);
  EXPECT_THROW(ConverteBinarioInteiro("1a0"), EConvertError);
  EXPECT_THROW(ConverteBinarioInteiro("1" + std::string(31, '0')), EConvertError);
}

TEST_F(VeederRootNumerosTest, SinglesAreTruncatedTowardZero) {
  struct Caso {
    const char* hexadecimal;
    std::int32_t valor;
  } casos[] = {
      {"4604D800", 8502},
      {"00000000", 0},
      {"C2C80000", -100},
      {"3F800000", 1},
      {"3F7FFFFF", 0},
      {"449A5666", 1234},
      {"C49A5666", -1234},
      {"80000000", 0},
      {"00000001", 0},
      {"4EFFFFFF", 2147483520},
      {"CF000000", -2147483647 - 1},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(ConverteFloatVeeder(c.hexadecimal), c.valor) << c.hexadecimal;
  }
  EXPECT_EQ(ErrosDeCalculo(), 0);
}

TEST_F(VeederRootNumerosTest, AnythingButEightUpperCaseDigitsLogsAndGivesZero) {
  const char* casos[] = {
      "4604d800",  // lower case
      "4604D8G0",  // not hexadecimal
      "G604D800",  // not hexadecimal in the sign digit
      "4604D8",    // cut short
      "4604D8000", // too long
      "",          // missing
      "7F800000",  // infinity
      "7FC00000",  // NaN
      "4F000000",  // 2^31, beyond 32 bits
  };
  for (const char* c : casos) {
    EXPECT_EQ(ConverteFloatVeeder(c), 0) << c;
  }
  EXPECT_EQ(ErrosDeCalculo(), static_cast<long>(std::size(casos)));
}

} // namespace
} // namespace sondex
