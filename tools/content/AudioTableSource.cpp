/*
 * Turns a JSON list of audio rows into the serialized table message, checking each row as it is
 * read. Rows are read through Members, which ties an error to the path of the field at fault; the
 * first error ends the whole conversion, so no partial table is returned.
 */
#include "tools/content/AudioTableSource.h"

#include <cmath>
#include <limits>
#include <set>

#include "ui/audio/AudioTable.h"
#include "ui/audio/AudioType.h"

namespace vostre::content {
namespace {

// A missing member counts as 0. The range is checked as a double before narrowing: 1e39 is finite
// but beyond what a float holds, so it is refused.
float NonNegative(Members& m, const char* key) {
  const Json* value = m.Find(key);
  if (!value) return 0;
  if (!value->is_number() || !std::isfinite(value->get<double>()) || value->get<double>() < 0 ||
      value->get<double>() > std::numeric_limits<float>::max()) {
    Members::Fail(m.PathOf(key), "must be a number of at least 0");
  }
  return value->get<float>();
}

}  // namespace

std::string AudioTableBytes(const Json& rows, const std::string& path) {
  if (!rows.is_array()) Members::Fail(path, "must be a list of audio table rows");
  HotVostrelin::Proto::SystemFunctionConfigAudioConfigConfigData table;
  std::set<int32_t> ids;
  for (size_t i = 0; i < rows.size(); ++i) {
    // Gives paths such as "rows[2]" for the third row when the path is "rows".
    const std::string field = path + "[" + std::to_string(i) + "]";
    Members m(rows[i], field);
    auto* row = table.add_systemfunctionconfigaudioconfigconfigs();
    row->set_id(m.Integer("ID", m.Required("ID")));
    if (!ids.insert(row->id()).second) Members::Fail(m.PathOf("ID"), "repeats the audio id " + std::to_string(row->id()));
    row->set_audioname(m.RequiredText("AudioName"));
    if (row->audioname().empty()) Members::Fail(m.PathOf("AudioName"), "must name a clip");
    row->set_audiotype(m.RequiredText("AudioType"));
    if (!BrimelFrame::ParseAudioType(row->audiotype())) {
      Members::Fail(m.PathOf("AudioType"), "must be one of BackMusic, NormalMusic, MutipleMusic");
    }
    std::string text;
    m.OptionalText("AudioPosition", text);
    row->set_audioposition(text);
    // One string serves both members; cleared so that a row's position cannot end up as its
    // description.
    text.clear();
    m.OptionalText("Desc", text);
    row->set_desc(text);
    row->set_volume(NonNegative(m, "Volume"));
    bool loop = false;
    m.OptionalBool("Loop", loop);
    row->set_loop(loop);
    row->set_delay(NonNegative(m, "Delay"));
    // Comes after the last read, since a member not asked for by then counts as unknown.
    m.Finish();
  }
  return table.SerializeAsString();
}

}  // namespace vostre::content
