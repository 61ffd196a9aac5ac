#pragma once
// The sample model. It holds one counter, so a change made through Count() is seen by later reads.

#include "framework/architecture/AbstractModel.h"
#include "framework/architecture/ICounterModel.h"

namespace BrimelFrame {

class CounterModel : public AbstractModel, public ICounterModel {
 public:
  BindableProperty<int>& Count() override { return mCount; }

 protected:
  void OnInit() override {}

 private:
  BindableProperty<int> mCount{0};
};

}  // namespace BrimelFrame
