/*
 * Sends a share request to Android and asks it about other packages, through a port that is
 * fetched anew on each call. Where the port is null, sharing logs a warning and the package check
 * answers false.
 */
#include "services/native_android.h"

#include "engine/ports/android.h"
#include "engine/runtime.h"

namespace com::quarnel::util {

using engine::Intent;

void NativeAndroidShare::Share(const std::string& subject, const std::string& message) {
  engine::Android* android = engine::Runtime::Current().ports().android;
  if (!android) return LogWarning("There is nothing to share with");
  const Intent send{.action = Intent::kActionSend,
                    .type = "text/plain",
                    .extras = {{Intent::kExtraText, message}, {Intent::kExtraSubject, subject}}};
  android->StartActivity(Intent::CreateChooser(send, "Share"));
}

bool NativeAndroidPackageChecker::HasPackage(const std::string& packageName) {
  engine::Android* android = engine::Runtime::Current().ports().android;
  if (!android || !android->IsRunningOnAndroid() || packageName.empty()) return false;
  // A package that has no launchable activity counts as absent, even if it is installed.
  return android->GetLaunchIntentForPackage(packageName).has_value();
}

}  // namespace com::quarnel::util
