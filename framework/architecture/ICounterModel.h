/*
 * Count() returns a reference, so callers work on the property itself, not a copy.
 */
#pragma once

#include "framework/architecture/BindableProperty.h"
#include "framework/architecture/IModel.h"

namespace BrimelFrame {

class ICounterModel : public virtual IModel {
 public:
  virtual BindableProperty<int>& Count() = 0;
};

}  // namespace BrimelFrame
