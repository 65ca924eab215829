/*
 * Keeps each stored step's text twice, as the step text restored into the box and as the page
 * text, in arrays indexed by step - 1. Only store() writes a file. Lookups outside 1..5 return one
 * shared empty string, so the returned references stay valid.
 */
#include "wizard/stepstore.h"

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
    // Without a folder there is no file: the texts live in memory only.
    if (m_folder.isEmpty())
        return QString();
    return QDir(m_folder).filePath(QStringLiteral("step%1.txt").arg(step));
}

const QString &StepStore::stepText(int step) const
{
    // Step 1 is index 0; isStored keeps step - 1 within 0..4.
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

WriteResult StepStore::store(int step, const QString &text)
{
    if (!isStored(step))
        return WriteResult{};
    m_stepTexts[step - 1] = text;
    // The page text starts as a copy; setPageText may change it later without touching the step
    // text or the file.
    m_pageTexts[step - 1] = m_stepTexts[step - 1];
    // Without a folder stepFilePath is empty, so writeWholeFile refuses with "no file name was
    // given", after the texts in memory are already set.
    return writeWholeFile(stepFilePath(step), stepFileContent(text), WriteOptions{LinkPolicy::Refuse, true});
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
