#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

// One step of the onboarding guide.
struct OnboardingStep
{
    QString title;    // translated
    QString summary;  // translated
    QString iconPath; // Qt resource path of the step's SVG icon
    int index = 0;    // 0 to 9; the window picks what the step uncovers by it
};

// The ten steps of the onboarding guide.
class OnboardingContent
{
    Q_DECLARE_TR_FUNCTIONS(OnboardingContent)
public:
    // A new list of the ten steps in order, translated into the current language.
    static QList<OnboardingStep> steps();
};
