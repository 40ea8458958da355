#pragma once

#include <QSignalSpy>
#include <QtTest/QtTest>

namespace rztest {

// Generous limit for waits that poll a condition: tests never depend on timing luck.
constexpr int kWaitMs = 15000;

template <typename Predicate>
bool waitUntil(Predicate predicate, int timeoutMs = kWaitMs)
{
    return QTest::qWaitFor(predicate, timeoutMs);
}

// Waits until the spy has recorded at least `count` signals.
inline bool waitForCount(QSignalSpy& spy, int count = 1, int timeoutMs = kWaitMs)
{
    return QTest::qWaitFor([&] { return spy.count() >= count; }, timeoutMs);
}

// Lets queued work and deferred deletions run a few rounds: a language switch, a mode change
// or a closed dialog has settled afterwards.
inline void settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace rztest
