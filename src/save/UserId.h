#pragma once

#include <string>

namespace sorabi {

class BaseSharedObject;
class System;

/// The 16 letters by which our server knows this installation. They are drawn and saved when first wanted.
std::string userId(BaseSharedObject& so, System& system);

} // namespace sorabi
