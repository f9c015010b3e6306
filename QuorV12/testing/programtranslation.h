#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

// The main program's translation into a language (its code, "en"), loaded
// from the built program's folder (translations/QuorV12_<code>.qm) and
// installed while this lives; without a code, the sources' own Chinese,
// nothing is installed. installed() is false when the file was not found:
// the test wants the target quorv12_translations built.
class ProgramTranslation
{
public:
    explicit ProgramTranslation(const char *language)
    {
        m_installed = !language
                      || (m_translator.load(QCoreApplication::applicationDirPath()
                                            + QStringLiteral("/translations/QuorV12_%1.qm").arg(QLatin1String(language)))
                          && QCoreApplication::installTranslator(&m_translator));
    }
    ~ProgramTranslation() { QCoreApplication::removeTranslator(&m_translator); }
    ProgramTranslation(const ProgramTranslation &) = delete;
    ProgramTranslation &operator=(const ProgramTranslation &) = delete;

    bool installed() const { return m_installed; }

private:
    QTranslator m_translator;
    bool m_installed = false;
};
