/*
 * Runs a timed show-and-hide sequence on each enable. OnEnable sets the first look at once, then
 * queues Open and Close on the shared timer service, which calls them back later. Without that
 * service obj1 stays shown.
 */
#include "ui/components/OpenAndClose.h"

#include "framework/MyDebuger.h"
#include "framework/tool/SceneObjectExtension.h"
#include "framework/tool/TimeInvoke.h"
#include "ui/components/FirstClip.h"

using BrimelFrame::Tool::TimeInvoke;
using engine::Ref;

void OpenAndClose::OnEnable() {
  SceneObjectExtension::Hide(obj1);
  SceneObjectExtension::Hide(obj2);
  SceneObjectExtension::Show(obj1);
  PlayFirstClip(obj1);
  const Ref<TimeInvoke>& timer = TimeInvoke::Instance();
  if (!timer) {
    MyDebuger::LogError("OpenAndClose: no timer service runs; '" + GetName() + "' will not open or close");
    return;
  }
  // The callbacks capture a Ref instead of a bare this, so each can tell whether the component was
  // destroyed during its delay.
  Ref<OpenAndClose> self(this);
  timer->AddTimeTask(
      TimeInvoke::Callback([self] {
        if (self) self->Open();
      }),
      openTime);
  // Counts from the enable, not from Open: with the defaults Close comes 4.5 s after Open.
  timer->AddTimeTask(
      TimeInvoke::Callback([self] {
        if (self) self->Close();
      }),
      closeTime);
}

void OpenAndClose::Open() {
  SceneObjectExtension::Show(obj2);
  PlayFirstClip(obj2);
}

void OpenAndClose::Close() {
  SceneObjectExtension::Hide(obj1);
  SceneObjectExtension::Hide(obj2);
}
