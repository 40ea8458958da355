#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

namespace rztest {

// The names of the flags that are set, in the order given: a decision table's expected column
// reads as a short list of names instead of one column per flag.
inline QStringList setFlagNames(std::initializer_list<std::pair<const char*, bool>> flags)
{
    QStringList names;
    for (const auto& [name, set] : flags)
        if (set)
            names << QString::fromLatin1(name);
    return names;
}

} // namespace rztest
