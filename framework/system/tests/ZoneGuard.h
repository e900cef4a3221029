#pragma once

#include <cstdlib>
#include <ctime>
#include <string>

// Sets the process time zone for a scope and puts the previous one back.
class ZoneGuard {
public:
    explicit ZoneGuard(const char* zone) {
        if (const char* old = std::getenv("TZ")) {
            m_Had = true;
            m_Old = old;
        }
        Use(zone);
    }
    ~ZoneGuard() {
        if (m_Had)
            setenv("TZ", m_Old.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    ZoneGuard(const ZoneGuard&) = delete;
    ZoneGuard& operator=(const ZoneGuard&) = delete;

    static void Use(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }

private:
    bool m_Had = false;
    std::string m_Old;
};
