/*
 * Turns an equipment answer into the game's record. Plain values are copied; the two property
 * lists come as JSON text inside the answer and are parsed separately, so a bad one leaves the
 * other intact.
 */
#include "platform/GameServerAnswers.h"

#include <exception>

#include "engine/core/ControlCharacters.h"
#include "engine/core/Log.h"

namespace Vostrelin::WebRequest::Answers {
namespace {

// Server input: a text that does not read as the list is logged and gives an empty list.
template <class T>
std::vector<T> PropertyList(const Text& text, const char* field) {
  std::vector<T> list;
  // An absent text is an empty list, not an error.
  if (!text) return list;
  try {
    Vostrelin::json::FromJson(Vostrelin::json::ParseBounded(*text), list);
  } catch (const std::exception& error) {
    // The reader may have added elements before it threw; a half-read list is not kept.
    list.clear();
    engine::Log::Error(std::string("TransferEquipmentModel: ") + field + " is not a list of properties: " +
                       engine::EscapedText(error.what()));
  }
  return list;
}

}  // namespace

EquipmentModel GetEquipDataResult::TransferEquipmentModel() const {
  EquipmentModel model;
  model.ID = equipID;
  model.name = name;
  model.title = title;
  model.gem1 = gem1;
  model.gem2 = gem2;
  model.Icon = Icon;
  model.quality = quality;
  model.star = star;
  model.type = type;
  // The flags arrive as integers: 1 becomes true, 0 and negative values false.
  model.locked = locked > 0;
  model.equipped = equipped > 0;
  model.normalProperties = PropertyList<NormalProperty>(normalProperties, "normalProperties");
  model.specialProperties = PropertyList<SpecialProperty>(specialProperties, "specialProperties");
  return model;
}

}  // namespace Vostrelin::WebRequest::Answers
