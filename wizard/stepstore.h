#pragma once
// The step store: each step's text twice in memory and once on disk.

#include "wizard/safewrite.h"

#include <QString>
#include <array>

namespace tidewell {

class StepStore
{
public:
    // scratchFolder holds step1.txt .. step5.txt; it is not created here.
    // Without a folder (empty) the texts live in memory only.
    explicit StepStore(QString scratchFolder);

    const QString &scratchFolder() const { return m_folder; }
    QString stepFilePath(int step) const;

    // step 1..5; the text goes back into the text box when the step is
    // entered again.
    const QString &stepText(int step) const;
    // step 1..5; the text the page writer uses.
    const QString &pageText(int step) const;
    void setPageText(int step, const QString &text);

    // Stores the text of a step: step text and page text take it, then the
    // scratch file is replaced by the text followed by CR LF (a private
    // file, never written through a link). Steps other than 1..5 change
    // nothing. When the file cannot be written the result says why; the
    // texts in memory hold the new value all the same.
    WriteResult store(int step, const QString &text);

    // Empties all ten texts; the files are not touched.
    void clear();

private:
    QString m_folder;
    std::array<QString, 5> m_stepTexts;
    std::array<QString, 5> m_pageTexts;
};

// The bytes of a step scratch file for a text: the text, then CR LF.
QByteArray stepFileContent(const QString &text);

}  // namespace tidewell
