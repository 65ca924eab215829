#include "output/savedialog.h"

namespace tidewell {

SaveDialogSettings saveDialogSettings(SaveDialogKind kind)
{
    SaveDialogSettings s;
    s.title = QStringLiteral("Save");
    s.filterIndex = 1;
    s.defaultExt = QStringLiteral(".html");
    // The first pattern of the two wizard filters has no dot: "*htm"
    // matches every name that ends in htm.
    switch (kind) {
    case SaveDialogKind::Save:
        s.filter = QStringLiteral("HTML Files (*.htm;*.html)|*htm;*.html|All Files (*.*)|*.*");
        break;
    case SaveDialogKind::SaveAsWizard:
        s.filter = QStringLiteral("HTML Files (*htm;*.html)|*htm;*.html|All Files (*.*)|*.*");
        break;
    case SaveDialogKind::SaveAsOpenedFile:
        s.filter = QStringLiteral("HTML Files (*.html)|*.html|All Files (*.*)|*.*");
        break;
    }
    return s;
}

}  // namespace tidewell
