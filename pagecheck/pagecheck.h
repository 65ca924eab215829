#pragma once
// The page check: a page in, the findings out, in the order of the page.
// The HTML checker library finds the faults of the markup and the missing
// alternative texts; a few own rules add what it lacks (see ownrules.h).

#include "output/pagewriter.h"
#include "pagecheck/finding.h"

#include <QList>

namespace tidewell {

// The page assembled from the texts, with each finding placed in its
// step's text. What the fixed frame itself causes is left out: the author
// cannot change it.
QList<Finding> checkAssembledPage(const PageTexts &texts);

// The page of an opened file, written back as the text stands: every
// finding, placed in the text.
QList<Finding> checkOpenedPage(const QString &text);

// A page as Finish or Save would write it now: assembled from the texts,
// or an opened page's text.
struct PageToCheck
{
    bool assembled = true;
    PageTexts texts;
    QString openedText;
    // Its size in characters, which tells how long the check may take.
    qsizetype size() const;
};
QList<Finding> checkPage(const PageToCheck &page);

// What the user hears of a check's count, with the key that lists the
// findings: "The page check found 2 things to look at; press F7 to hear
// them."
QString findingCountSentence(qsizetype count, const QString &key);

}  // namespace tidewell
