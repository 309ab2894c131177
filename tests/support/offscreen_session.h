// The offscreen Qt platform and a private runtime folder, for tests without a display.
#pragma once

#include <string>

// For programs that drive real Qt widgets without a display: selects the
// offscreen platform and a private runtime folder, before the application
// object is made. The folder is removed with this object.
class OffscreenSession {
public:
    explicit OffscreenSession(const std::string& name);
    ~OffscreenSession();
    OffscreenSession(const OffscreenSession&) = delete;
    OffscreenSession& operator=(const OffscreenSession&) = delete;

private:
    std::string runtimeDir;
};
