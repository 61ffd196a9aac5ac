#pragma once
// An object tree with its components and their field values, as content describes it
// (TemplateTree.h); Instantiate (Instantiate.h) makes scene objects from it.

#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/assets/TemplateTree.h"

namespace engine {

class ObjectTemplate : public Asset {
 public:
  ObjectTemplate(std::string name, std::shared_ptr<const TemplateTree> tree)
      : Asset(std::move(name)), tree_(std::move(tree)) {}

  // Never null.
  const TemplateTree& Tree() const { return *tree_; }
  const std::shared_ptr<const TemplateTree>& SharedTree() const { return tree_; }

 private:
  std::shared_ptr<const TemplateTree> tree_;
};

}  // namespace engine
