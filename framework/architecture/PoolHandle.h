#pragma once
// What a pool hands out: engine objects by engine handle (it reads as absent once the object is
// destroyed and keeps its identity), every other object by shared reference. Pools compare by
// identity either way.

#include <memory>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace BrimelFrame {

template <class T>
inline constexpr bool kIsEngineObject = std::is_base_of_v<engine::Object, T>;

template <class T>
using PoolHandle = std::conditional_t<kIsEngineObject<T>, engine::Ref<T>, std::shared_ptr<T>>;

}  // namespace BrimelFrame
