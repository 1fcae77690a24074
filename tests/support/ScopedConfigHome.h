#pragma once
// Points the user's configuration folder at a new empty temporary folder (through
// XDG_CONFIG_HOME) for the lifetime of the object, and back afterwards, so that no test reads or
// writes the real user's settings.

#include "platform/ZMUserFolder.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

class ScopedConfigHome {
public:
    ScopedConfigHome()
        : had_(qEnvironmentVariableIsSet(kName)), previous_(qgetenv(kName)) {
        qputenv(kName, QFile::encodeName(dir_.path()));
    }
    ~ScopedConfigHome() {
        if (had_) qputenv(kName, previous_);
        else qunsetenv(kName);
    }
    ScopedConfigHome(const ScopedConfigHome&) = delete;
    ScopedConfigHome& operator=(const ScopedConfigHome&) = delete;

    bool IsValid() const { return dir_.isValid(); }

private:
    static constexpr const char* kName = "XDG_CONFIG_HOME";
    QTemporaryDir dir_;
    bool had_;
    QByteArray previous_;
};
