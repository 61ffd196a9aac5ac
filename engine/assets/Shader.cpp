/*
 * Keeps the running world's shaders in a name table that Register fills and Find reads.
 */
#include "engine/assets/Shader.h"

#include <map>
#include <string>
#include <utility>

#include "engine/core/PerWorld.h"

namespace engine {

namespace {
struct ShaderTable {
  std::map<std::string, Ref<Shader>, std::less<>> byName;
};
}  // namespace

Ref<Shader> Shader::Find(std::string_view name) {
  const auto& table = PerWorld<ShaderTable>::Get().byName;
  // The table's std::less<> lets a string_view be looked up without building a string.
  const auto found = table.find(name);
  return found == table.end() ? Ref<Shader>() : found->second;
}

void Shader::Register(Ref<Shader> shader) {
  if (!shader) return;
  // The name is taken before shader is moved into the table.
  std::string name = shader->GetName();
  PerWorld<ShaderTable>::Get().byName[std::move(name)] = std::move(shader);
}

}  // namespace engine
