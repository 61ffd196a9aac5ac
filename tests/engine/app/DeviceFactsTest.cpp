/*
 * Pins the numbers and names of the language and reachability enums, then checks that Application
 * stores both facts and that Reset restores them. The name functions are pure lookups, while the
 * last test works on Application's shared state and therefore expects the defaults when it starts
 * and leaves them in place when it ends.
 */
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/app/NetworkReachability.h"
#include "engine/app/SystemLanguage.h"

namespace {

using engine::Application;
using engine::NetworkReachability;
using engine::SystemLanguage;

TEST(DeviceFacts, LanguageNumbersAndNames) {
  struct Case {
    SystemLanguage language;
    int number;
    const char* name;
  };
  // The numbers are spelled out so that inserting or reordering an enumerator fails here instead
  // of silently shifting the values after it.
  const Case cases[] = {{SystemLanguage::Afrikaans, 0, "Afrikaans"},
                        {SystemLanguage::English, 10, "English"},
                        {SystemLanguage::Hungarian, 18, "Hungarian"},
                        {SystemLanguage::Japanese, 22, "Japanese"},
                        {SystemLanguage::SerboCroatian, 31, "SerboCroatian"},
                        {SystemLanguage::Vietnamese, 39, "Vietnamese"},
                        {SystemLanguage::ChineseSimplified, 40, "ChineseSimplified"},
                        {SystemLanguage::ChineseTraditional, 41, "ChineseTraditional"},
                        {SystemLanguage::Unknown, 42, "Unknown"}};
  for (const auto& c : cases) {
    EXPECT_EQ(static_cast<int>(c.language), c.number);
    EXPECT_EQ(engine::SystemLanguageName(c.language), c.name);
  }
  // 43 is one past Unknown and -1 lies below the first language; both print as signed decimal
  // numbers and are not folded into "Unknown".
  EXPECT_EQ(engine::SystemLanguageName(static_cast<SystemLanguage>(43)), "43");
  EXPECT_EQ(engine::SystemLanguageName(static_cast<SystemLanguage>(-1)), "-1");
}

TEST(DeviceFacts, ReachabilityNames) {
  EXPECT_EQ(engine::NetworkReachabilityName(NetworkReachability::NotReachable), "NotReachable");
  EXPECT_EQ(engine::NetworkReachabilityName(NetworkReachability::ReachableViaCarrierDataNetwork),
            "ReachableViaCarrierDataNetwork");
  EXPECT_EQ(engine::NetworkReachabilityName(NetworkReachability::ReachableViaLocalAreaNetwork),
            "ReachableViaLocalAreaNetwork");
  // A value outside the three named states also falls back to its number.
  EXPECT_EQ(engine::NetworkReachabilityName(static_cast<NetworkReachability>(7)), "7");
}

TEST(DeviceFacts, LanguageAndReachabilityAreSettableAndReset) {
  EXPECT_EQ(Application::systemLanguage(), SystemLanguage::English);
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
  // Both new values differ from the defaults, so the checks after Reset cannot pass by accident.
  Application::SetSystemLanguage(SystemLanguage::Japanese);
  Application::SetInternetReachability(NetworkReachability::NotReachable);
  EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Japanese);
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
  Application::Reset();
  EXPECT_EQ(Application::systemLanguage(), SystemLanguage::English);
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
}

}  // namespace
