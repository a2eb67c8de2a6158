#pragma once

namespace sorabi {

class StandInExtensions;

/// Adds the stand-ins named consent, attribution, tracking, push, notifications, analytics and share.
/// The consent service numbers its answers differently on iOS and on Android.
void addServiceStandIns(StandInExtensions& extensions, bool ios);

} // namespace sorabi
