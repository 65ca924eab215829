#include "wizard/stepstore.h"

#include "wizard/atomicfile.h"
#include "wizard/steps.h"

#include <QDir>

namespace tidewell {

namespace {
const QString emptyText;
bool isStored(int step) { return step >= FirstStep && step <= StoredStepCount; }
}  // namespace

StepStore::StepStore(QString scratchFolder)
    : m_folder(std::move(scratchFolder))
{
}

QString StepStore::stepFilePath(int step) const
{
    return QDir(m_folder).filePath(QStringLiteral("step%1.txt").arg(step));
}

const QString &StepStore::stepText(int step) const
{
    return isStored(step) ? m_stepTexts[step - 1] : emptyText;
}

const QString &StepStore::pageText(int step) const
{
    return isStored(step) ? m_pageTexts[step - 1] : emptyText;
}

void StepStore::setPageText(int step, const QString &text)
{
    if (isStored(step))
        m_pageTexts[step - 1] = text;
}

bool StepStore::store(int step, const QString &text)
{
    if (!isStored(step))
        return true;
    m_stepTexts[step - 1] = text;
    m_pageTexts[step - 1] = m_stepTexts[step - 1];
    return writeFileAtomically(stepFilePath(step), stepFileContent(text));
}

void StepStore::clear()
{
    for (auto &t : m_stepTexts)
        t.clear();
    for (auto &t : m_pageTexts)
        t.clear();
}

QByteArray stepFileContent(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    bytes.append("\r\n", 2);
    return bytes;
}

}  // namespace tidewell
