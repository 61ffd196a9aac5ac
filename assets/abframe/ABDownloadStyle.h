#pragma once
// What sets the two downloading load modes apart in the download rule they share.

#include <string>

namespace BrimelFrame::ABFrame {

struct ABDownloadStyle {
  // Wait for the MD5 table first and for a free slot second, rather than for both at once.
  bool tableWaitFirst = false;
  // Log "LoadAssetBundle local " + name before the local read.
  bool logLocalRead = false;
  // Hand out a local bundle one frame later.
  bool frameBeforeLocalHit = false;
  // Retry a failed download also once the app stopped playing (else the failure is raised).
  bool retryWhenStopped = false;
  // In front of a failed download's error line.
  std::string failurePrefix;
  // Name the downloaded size when a download gives no bundle (else ask to check the content).
  bool reportDataSize = false;
};

}  // namespace BrimelFrame::ABFrame
