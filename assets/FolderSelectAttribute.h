#pragma once
// Editor annotation with no run-time behaviour: edits a text as a folder picked from the project.

namespace BrimelFrame::ABFrame {

struct FolderSelectAttribute {};

}  // namespace BrimelFrame::ABFrame
