#pragma once
// The wizard's state, without a widget: the step being shown, wizard or
// opened-file mode, the step and page texts, the save counter, the current
// file name, the window caption and which commands can be used now, with
// the rules by which the commands change them. The window shows the model
// and forwards the user's input; it never reads the state back from what
// it shows.

#include "wizard/steps.h"
#include "wizard/stepstore.h"
#include "wizard/textencoding.h"

#include <QObject>
#include <QString>
#include <array>
#include <optional>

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
    QString boxText;             // the text box's new text
    bool focusOnFinish = false;  // Step 6: the focus goes to Finish
    // Storing the step left failed, and the user has not been told of such
    // a failure yet: the reason, to be said once. Empty otherwise.
    QString storeProblem;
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
    // Whether the user has changed anything that is in no saved page: the
    // program asks before closing then.
    bool hasUnsavedWork() const { return m_unsavedWork; }
    // The folder an Open or Save dialog starts in: the current file's
    // folder, otherwise the user's Documents folder (or home).
    QString dialogFolder() const;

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
    // page text and step file. A file that cannot be written is no loss:
    // the texts stay in memory, which Finish and Save use. The result is the
    // reason to tell the user, once: not again for the same step until its
    // file could be written, nor for the same reason (a missing folder
    // fails every step) until any store worked. Empty when there is
    // nothing to tell.
    QString storeStep(const QString &boxText);
    // The user changed the text in the box.
    void noteEdit();
    // Next and Previous: the step shown is stored (Previous from Step 6
    // has nothing to store) and the neighbouring step entered; nothing at
    // the end of the walk.
    std::optional<StepEntered> next(const QString &boxText);
    std::optional<StepEntered> previous(const QString &boxText);

    // Goes straight to a step with a text (1 to 5), as a page check's
    // finding leads there: the step shown is stored first, as Next would.
    // In opened-file mode only the body is a step. Nothing when the step
    // is shown already or is none to go to.
    std::optional<StepEntered> goToStep(int step, const QString &boxText);

    // --- Finish and Save ---------------------------------------------------------
    // Finish runs (it cannot be pressed again meanwhile) and failed (it
    // can be tried again).
    void finishStarted();
    void finishFailed();
    // The body of an opened file as the user last left Step 5, which Finish
    // shows and writes: what was typed, never read back from a step file.
    QString openedPageText() const;
    // Save in wizard mode: counts the save; true when this Save asks for a
    // file name (the first Save of a page).
    bool countWizardSave();
    // The page was written to path: Save writes there from now on, the
    // caption names it, and the work is saved.
    void pageSaved(const QString &path);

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
    bool m_unsavedWork = false;
    // Per step: a failure to store it has been told, and not yet mended;
    // and the reason last told while no store has worked since.
    std::array<bool, StoredStepCount> m_storeProblemTold{};
    QString m_reasonToldSinceLastStore;
};

}  // namespace tidewell
