/*
 * Compares a loaded module with the names in HotContract and gathers every mismatch instead of
 * stopping at the first. Missing looks up each class through RequireType and, only if it exists,
 * checks its constructor and methods; all helpers append to the same list. Report logs that list
 * and turns it into a yes or no.
 */
#include "startup/HotContractCheck.h"

#include <string_view>

#include "framework/MyDebuger.h"
#include "startup/HotContract.h"
#include "ui/UIManager.h"

using runtime::hotrt::HotModule;
using runtime::hotrt::HotType;
using runtime::hotrt::HotValueKind;

// The names checked here and those the window manager builds must share one prefix; if they drift
// apart, the build stops.
static_assert(HotContract::kHotViewNameSpace == BrimelFrame::UI::UIManager::HotViewNameSpace);

namespace {

// Missing fills this from braced lists by position, so the order of the fields matters.
struct ExpectedMethod {
  std::string_view name;
  bool isStatic = false;
  std::vector<HotValueKind> parameters;
  // Null: any result, the caller ignores it.
  HotValueKind result = HotValueKind::Null;
  // When set, result is neither compared nor printed.
  bool anyResult = false;
};

// For the time stamp the text starts "static HotFix_Vostre.TimeJudge.NowTimeStamp", followed by
// the parameter kinds and the result.
std::string Signature(std::string_view typeName, const ExpectedMethod& method) {
  std::string text = std::string(method.isStatic ? "static " : "") + std::string(typeName) + "." + std::string(method.name) +
                     runtime::hotrt::KindList(method.parameters);
  if (!method.anyResult) text += " -> " + std::string(runtime::hotrt::HotValueKindName(method.result));
  return text;
}

// One constructor with exactly these parameters is enough; further ones do no harm.
void CheckConstructor(const HotType& type, const std::vector<HotValueKind>& parameters, std::vector<std::string>& missing) {
  for (const auto& constructor : type.Constructors()) {
    if (constructor.Parameters() == parameters) return;
  }
  missing.push_back("missing constructor " + type.FullName() + runtime::hotrt::KindList(parameters));
}

void CheckMethod(const HotType& type, const ExpectedMethod& expected, std::vector<std::string>& missing) {
  const auto* method = type.GetMethod(expected.name);
  // A method that exists but differs in any part is reported as missing, with the signature the
  // host expects.
  const bool fits = method && method->IsStatic() == expected.isStatic && method->Parameters() == expected.parameters &&
                    (expected.anyResult || method->Result() == expected.result);
  if (!fits) missing.push_back("missing method " + Signature(type.FullName(), expected));
}

// A missing class adds one line and returns null, so its members add no lines of their own.
const HotType* RequireType(const HotModule& module, std::string_view name, bool exact, std::vector<std::string>& missing) {
  const HotType* type = exact ? module.GetType(name) : module.FindTypeIgnoringCase(name);
  if (!type) missing.push_back("missing class " + std::string(name));
  return type;
}

}  // namespace

std::vector<std::string> HotContractCheck::Missing(const HotModule& module) {
  std::vector<std::string> missing;
  if (const HotType* panel = RequireType(module, HotContract::kLoadingPanel, true, missing)) {
    CheckConstructor(*panel, {}, missing);
    CheckMethod(*panel, {HotContract::kInitLoadingPanel, false, {HotValueKind::Bytes}, HotValueKind::Null, true}, missing);
    CheckMethod(*panel, {HotContract::kGetConfigLoaderProgress, false, {}, HotValueKind::Float, false}, missing);
  }
  if (const HotType* manager = RequireType(module, HotContract::kHotGameManager, false, missing)) {
    CheckConstructor(*manager, {HotValueKind::EngineObject}, missing);
  }
  if (const HotType* timeJudge = RequireType(module, HotContract::kTimeJudge, true, missing)) {
    CheckMethod(*timeJudge, {HotContract::kNowTimeStamp, true, {}, HotValueKind::Int64, false}, missing);
  }
  for (std::string_view view : HotContract::kHostShownViews) {
    // "LoginPanel", for example, becomes "HotFix_Vostre.UI_Hot.LoginPanel".
    const std::string name = std::string(HotContract::kHotViewNameSpace) + std::string(view);
    if (const HotType* type = RequireType(module, name, false, missing)) CheckConstructor(*type, {}, missing);
  }
  return missing;
}

bool HotContractCheck::Report(const HotModule& module) {
  const auto missing = Missing(module);
  for (const auto& line : missing) MyDebuger::LogError("hot-update contract: " + line + " in " + module.Name());
  return missing.empty();
}
