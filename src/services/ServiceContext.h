#pragma once

#include "base/AppState.h"

namespace sorabi {

class BaseSharedObject;
class Browser;
class Extensions;
class Files;
class Http;
class Runtime;
class System;

/// What the services use of the application and of the machine. All of it outlives them.
struct ServiceContext {
    Runtime& runtime;
    const AppState& app;
    BaseSharedObject& so;
    System& system;
    Files& files;
    Http& http;
    Extensions& extensions;
    Browser& browser;
};

} // namespace sorabi
