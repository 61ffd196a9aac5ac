#pragma once
// The audio table written from a JSON description of its rows, so that the content build stays one
// command:
//
//   [{"ID": 1001, "AudioName": "Login.ogg", "AudioType": "BackMusic", "Volume": 1, "Loop": true,
//     "AudioPosition": "login screen", "Desc": "...", "Delay": 0}]
//
// ID, AudioName and AudioType are required; AudioType is one of "BackMusic", "NormalMusic" and
// "MutipleMusic"; Volume and Delay are numbers of at least 0; the others default as the messages do.
// An asset gives the rows inline ("audioTable": [...]) or as a JSON file beside the description
// ("audioTable": "files/AudioTable.json").

#include <string>

#include "tools/content/DescriptionMembers.h"

namespace vostre::content {

// The table message's bytes, rows in the order given. Raises DescriptionError naming the row's
// field for a missing, mistyped or unknown member, a repeated ID, or a channel that is none of the
// three.
std::string AudioTableBytes(const Json& rows, const std::string& path);

}  // namespace vostre::content
