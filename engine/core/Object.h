#pragma once
// Base of every engine object (scene objects, components, assets). The engine owns objects through
// shared pointers; code holds engine::Ref<T>, which reads as null once the object is destroyed while
// its id and name stay readable.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object : public std::enable_shared_from_this<Object> {
 public:
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  int32_t GetInstanceID() const { return instanceId_; }
  const std::string& GetName() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // False once the object was destroyed (after its destroy callbacks ran).
  bool IsAlive() const { return !destroyed_; }

 protected:
  explicit Object(std::string name = {});
  void MarkDestroyed() { destroyed_ = true; }

 private:
  int32_t instanceId_;
  std::string name_;
  bool destroyed_ = false;
};

}  // namespace engine
