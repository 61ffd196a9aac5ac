#pragma once
// Small operations for ground-plane geometry, placement in circles and fans, border reflections,
// random choices (plain, without repetition, weighted by an alias table), the device id kept in a
// file, time stamps and a few text operations. Vectors have y pointing up; angles in degrees say so.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "framework/tool/ReflectToughType.h"
#include "support/lang/Exceptions.h"
#include "support/lang/Random.h"

namespace BrimelFrame::Tool {

class MathTool {
 public:
  // One cell of an alias table.
  struct RewardWeightInfo {
    float smallweight = 0;
    int32_t bigweightIndex = 0;
  };

  // --- Geometry ---

  // The distance in the ground plane; y is ignored.
  static float GetXZDistance(engine::Vector3 pos1, engine::Vector3 pos2);
  // A unit ground normal of a border direction: (0,0,1) when z is 0, (1,0,0) when only x is 0, else
  // the unit vector of (-z/x, 0, 1).
  static engine::Vector3 GetNormalDir(engine::Vector3 vector);
  static engine::Vector3 GetReflectDir(engine::Vector3 orildir, engine::Vector3 planeDir);
  // position turned by angle degrees about the axis through center.
  static engine::Vector3 RotateRound(engine::Vector3 position, engine::Vector3 center, engine::Vector3 axis,
                                     float angle);
  // The rotation that looks along dir: yaw, then pitch, no roll; identity for the zero vector.
  static engine::Quaternion CalQuaternion(engine::Vector3 dir);
  // count points on a circle of radius raudio about oril, clockwise from +z (from -z when not
  // worldforward), starting a whole number of radians further on when random is set.
  static std::vector<engine::Vector3> GetCyclePoses(engine::Vector3 oril, float raudio, int32_t count,
                                                    bool worldforward = true, bool random = false);
  // The same starting randomAngle radians further on.
  static std::vector<engine::Vector3> GetCyclePoses(engine::Vector3 oril, float raudio, int32_t count,
                                                    float randomAngle);
  // count points at distance radio on a fan about the up axis centred on stratdir; the fan spans
  // count × angleinternal degrees.
  static std::vector<engine::Vector3> GetRangeRadPoint(engine::Vector3 orilpos, engine::Vector3 stratdir,
                                                       float angleinternal, float radio, int32_t count);
  // Where the ray's line meets the plane through point with the given normal, false (and zero) when
  // the ray does not run against the normal. A plane behind the origin also counts: callers get line
  // semantics.
  static bool IntersectionOfRayAndFace(const engine::Ray& ray, engine::Vector3 normal, engine::Vector3 point,
                                       engine::Vector3& ret);
  // Bounces movedir off the left and right borders once per border; the result has y = 0 unless
  // movedir already pointed back inside.
  static engine::Vector3 HorizontalReflectDir(float leftborder, float rightborder, float posx,
                                              engine::Vector3 movedir, ReflectToughType& toughType);
  // The same along z with the upper and lower borders.
  static engine::Vector3 VerticalReflectDir(float upborder, float downborder, float posz, engine::Vector3 movedir,
                                            ReflectToughType& toughType);

  // --- Random ---

  // One element drawn with the engine's random range; ArgumentOutOfRangeError when there is none.
  template <std::ranges::random_access_range R>
  static std::ranges::range_value_t<R> GetRandomValueFrom(const R& values) {
    const auto size = std::ranges::size(values);
    if (size == 0) throw support::lang::ArgumentOutOfRangeError("Index was out of range.");
    const int index = support::lang::Random::Shared().Range(0, static_cast<int>(size));
    return *(std::ranges::begin(values) + index);
  }
  // getcount distinct numbers from [min, max); when the numbers run out the error "随机数量不足 " is
  // logged and the shorter list returned.
  static std::vector<int32_t> GetRandomValueNoRepeat(int32_t min, int32_t max, int32_t getcount);
  // Vose's alias table of the weights.
  static std::vector<RewardWeightInfo> InitAdRewardWeight(std::span<const int32_t> weights);
  // One weighted index drawn from the table; -1 for an empty table.
  static int32_t GetRandomIndex(std::span<const RewardWeightInfo> table);
  // The source of the alias draws, doubles in [0, 1); null restores the class's own generator.
  static void SetRandomSource(std::function<double()> nextDouble);
  static void SeedRandom(uint64_t seed);

  // --- Identity, time and text ---

  // A random GUID in the "X" text form: {0x%08x,0x%04x,0x%04x,{0x%02x,…eight bytes}}.
  static std::string GenUUID();
  // The device id kept in "OpenId.txt" in the persistent-data folder, made on first need. The id is no
  // secret and is written to the engine's log.
  static std::string GetUUIDByCreateFile();
  // Forgets the device id read so far, so the next read goes to the file again.
  static void ResetCachedUUID();
  // Milliseconds from 1970-01-01 00:00 read as local time and converted to UTC, to local now: the Unix
  // time plus twice the local UTC offset. The offset is kept, as callers compensate for it.
  static int64_t TimeStamp();
  // The UTC seconds of the day divided by devidemom, truncated; 0 when devidemom is 0.
  static int64_t TimeSnampDevide(int64_t devidemom);
  // "mm:ss" of whole minutes and seconds; minutes above 99 take more digits, negative seconds count as 0.
  static std::string UpdateTime(float seconds);
  // Below 10,000 the whole part; otherwise thousands shortened to about showcount characters and "K",
  // never cutting whole digits (123456 gives "123K").
  static std::string GetFormartValue(float value, int32_t showcount = 4);
  // Chinese numerals of up to 16 decimal digits ("1010" gives "一千零十", "0" gives "零"); any other
  // character or a longer text raises FormatError.
  static std::string NumToChinese(std::string_view digits);
  // Logs the real time since timer as a warning and sets timer to now.
  static void CalculateTime(int32_t index, float& timer);
  // Every "https" replaced by "http". A plain text operation for the hot-update code: no request of the
  // host may use it, as it would bypass certificate validation.
  static std::string TrimToHttp(std::string_view url);
};

}  // namespace BrimelFrame::Tool
