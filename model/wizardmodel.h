#pragma once
// The wizard's state, without a widget: the step being shown, wizard or
// opened-file mode, the step and page texts, the save counter, the current
// file name, the window caption and which commands can be used now, with
// the rules by which the commands change them. The window shows the model
// and forwards the user's input; it never reads the state back from what
// it shows.

#include "wizard/stepstore.h"
#include "wizard/textencoding.h"

#include <optional>
#include <QObject>
#include <QString>

namespace tidewell {

enum class Mode {
    Wizard,      // the page is assembled from the five step texts
    OpenedFile,  // the text box holds an opened file, written back as it is
};

// The commands that can be used now (their buttons and menu items are
// enabled) and whether the text box takes typing.
struct CommandStates
{
    bool previous = false;
    bool next = true;
    bool finish = false;
    bool print = false;
    bool textLocked = false;
    bool operator==(const CommandStates &) const = default;
};

// What the window shows after a step change.
struct StepEntered
{
    int step = 0;
    QString boxText;         // the text box's new text
    bool focusOnFinish = false;  // Step 6: the focus goes to Finish
};

class WizardModel : public QObject
{
    Q_OBJECT

public:
    // scratchFolder holds the step files (see wizard/stepstore.h).
    explicit WizardModel(QString scratchFolder, QObject *parent = nullptr);

    // --- State ---------------------------------------------------------------
    int step() const { return m_step; }
    Mode mode() const { return m_openedFileCount >= 1 ? Mode::OpenedFile : Mode::Wizard; }
    // Completed Opens since start-up or New.
    int openedFileCount() const { return m_openedFileCount; }
    // Saves in wizard mode since start-up, New or Open; it words the
    // questions of New and Open.
    int saveCount() const { return m_saveCount; }
    // The file the last Open or Save dialog chose; Save writes to it.
    const QString &currentFileName() const { return m_currentFileName; }
    // The encoding the page is written in: the opened file's own, or UTF-8.
    const TextEncoding &pageEncoding() const { return m_pageEncoding; }
    const StepStore &store() const { return m_store; }
    const CommandStates &commands() const { return m_commands; }
    // The window's caption: the title and version, and what the window holds.
    QString windowCaption() const;

    // --- Rules -------------------------------------------------------------
    // The markup tools and Print work on the body, in its own step only.
    bool isBodyStep() const;
    // Save and Save As ask before a page whose steps are not all done.
    bool isFinishStep() const;

    // --- Start, New and Open -------------------------------------------------
    // The state of a freshly loaded window: Step 1, wizard mode, counters 0.
    void start();
    // New and Open change these before asking the user, so they hold also
    // when the user then cancels: the box takes typing again, and Print
    // is off (New) or on (Open).
    void prepareForNew();
    void prepareForOpen();
    // New, confirmed: an empty Step 1 in wizard mode.
    StepEntered newDocument();
    // A file was opened into the body step: opened-file mode, Step 5.
    void fileOpened(const QString &path, const TextEncoding &encoding);

    // --- The step machine ------------------------------------------------------
    // Stores the text of the step shown (Steps 1 to 5) into its step text,
    // page text and step file; false when the file could not be written.
    bool storeStep(const QString &boxText);
    // Next and Previous: the step shown is stored (Previous from Step 6
    // has nothing to store) and the neighbouring step entered; nothing at
    // the end of the walk.
    std::optional<StepEntered> next(const QString &boxText);
    std::optional<StepEntered> previous(const QString &boxText);

    // --- Finish and Save ---------------------------------------------------------
    // Finish runs (it cannot be pressed again meanwhile) and failed (it
    // can be tried again).
    void finishStarted();
    void finishFailed();
    // The page texts as Finish reads them back from the step files.
    void setPageText(int step, const QString &text);
    // Save in wizard mode: counts the save; true when this Save asks for a
    // file name (the first Save of a page).
    bool countWizardSave();
    // A Save dialog chose a file: Save writes there from now on.
    void fileChosenForSave(const QString &path);

signals:
    // Anything the window shows changed: step, commands, caption.
    void changed();

private:
    enum class Caption { TitleOnly, NewDocument, FileName };

    StepEntered enter(int step, QString boxText);
    void setCommands(const CommandStates &commands);

    StepStore m_store;
    int m_step = 1;
    int m_openedFileCount = 0;
    int m_saveCount = 0;
    QString m_currentFileName;
    TextEncoding m_pageEncoding;
    CommandStates m_commands;
    Caption m_caption = Caption::TitleOnly;
};

}  // namespace tidewell
