// What the app asks of Android: the share chooser, and whether another app is installed.
#pragma once

#include <string>

namespace com::quarnel::util {

class NativeAndroidShare {
 public:
  static void Share(const std::string& subject, const std::string& message);
};

class NativeAndroidPackageChecker {
 public:
  // Always false on another system.
  static bool HasPackage(const std::string& packageName);
};

}  // namespace com::quarnel::util
