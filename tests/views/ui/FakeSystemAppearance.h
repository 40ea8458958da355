/*
 * Lets a test choose the scheme that the theme code sees, and counts update requests without
 * acting on them.
 */
#pragma once

#include "views/ui/SystemAppearance.h"

// A desktop whose appearance the test sets.
class FakeSystemAppearance : public SystemAppearance
{
public:
    Scheme scheme() const override { return m_scheme; }
    void requestUpdate() override { ++requests; }

    // Stored before the signal goes out, so a slot that calls scheme() reads the new value.
    // Setting the same scheme again signals too.
    void setScheme(Scheme scheme)
    {
        m_scheme = scheme;
        emit schemeChanged();
    }

    int requests = 0;

private:
    Scheme m_scheme = Scheme::Unknown;
};
