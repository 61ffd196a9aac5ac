#pragma once
// Code that belongs to an architecture reaches it through this property. Interfaces in this folder
// inherit virtually, so a class that takes several capabilities holds one of each base.

namespace BrimelFrame {

class IArchitecture;

class IBelongToArchitecture {
 public:
  virtual ~IBelongToArchitecture() = default;
  // Null until the architecture is set.
  virtual IArchitecture* Architecture() const = 0;
};

class ICanSetArchitecture {
 public:
  virtual ~ICanSetArchitecture() = default;
  virtual void SetArchitecture(IArchitecture* architecture) = 0;
};

}  // namespace BrimelFrame
