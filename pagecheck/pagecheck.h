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

}  // namespace tidewell
