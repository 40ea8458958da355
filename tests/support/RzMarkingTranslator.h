#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTranslator>

namespace rztest {

// Translates every text of the given contexts into "T:" + source text and leaves all other
// contexts alone, so a test sees which texts follow the language.
class MarkingTranslator : public QTranslator
{
public:
    explicit MarkingTranslator(QList<QByteArray> contexts)
        : m_contexts(std::move(contexts))
    {
    }
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        if (!m_contexts.contains(QByteArray(context)))
            return QString();
        return QStringLiteral("T:") + QString::fromUtf8(sourceText);
    }

private:
    QList<QByteArray> m_contexts;
};

} // namespace rztest
