// Name lookups, without leaving this machine: the hosts file and names the resolver refuses.
#include "platform/HostLookup.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace sondex {
namespace {

TEST(HostLookupTest, AddressesOfNamesAndLiterals) {
  EXPECT_EQ(EnderecosIPv4("127.0.0.1"), std::vector<std::string>{"127.0.0.1"});
  const std::vector<std::string> local = EnderecosIPv4("localhost");
  EXPECT_NE(std::find(local.begin(), local.end(), "127.0.0.1"), local.end());
  EXPECT_EQ(PrimeiroEnderecoIPv4("127.0.0.1"), "127.0.0.1");
  // A name with a blank never reaches a name server: it does not resolve.
  EXPECT_TRUE(EnderecosIPv4("nome com espaco").empty());
  EXPECT_EQ(PrimeiroEnderecoIPv4("nome com espaco"), "0.0.0.0");
}

} // namespace
} // namespace sondex
