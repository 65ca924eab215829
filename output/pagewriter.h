#pragma once
// The two forms of every page the program writes.
//
// The assembled page puts the five page texts into a fixed HTML frame of 17
// lines; the verbatim page is a whole text written back as it stands (the
// page of an opened file), followed by one CR LF. Neither form looks inside
// the texts: nothing is escaped, checked or balanced.

#include "wizard/textencoding.h"

#include <QByteArray>
#include <QString>

namespace tidewell {

class StepStore;

// The five texts of an assembled page, one per wizard step.
struct PageTexts
{
    QString keywords;     // Step 1
    QString description;  // Step 2
    QString styleSheet;   // Step 3: the address of the style sheet
    QString title;        // Step 4: written as the title and as the heading
    QString body;         // Step 5
};

// The page texts 1..5 as the store holds them now.
PageTexts pageTextsOf(const StepStore &store);

// The assembled page: every line ends with CR LF.
QString assembledPage(const PageTexts &texts);

// The verbatim page: the text, then CR LF.
QString verbatimPage(const QString &text);

// The encoding of the pages the program assembles: UTF-8 with a byte-order
// mark before the frame's first line. Browsers take the mark over a web
// server's missing or wrong charset, so the page shows the characters that
// were typed wherever it is served, and the frame itself stays as it is.
inline constexpr TextEncoding AssembledPageEncoding{TextEncoding::Codec::Utf8, true};

// The same pages as the bytes of a file in the given encoding (a verbatim
// page is written in the encoding its file was read in).
QByteArray assembledPageBytes(const PageTexts &texts, const TextEncoding &encoding = AssembledPageEncoding);
QByteArray verbatimPageBytes(const QString &text, const TextEncoding &encoding = {});

}  // namespace tidewell
