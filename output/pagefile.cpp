/*
 * Both writers call writeWholeFile; a page file writes through a link to its target, a preview
 * file refuses links.
 */
#include "output/pagefile.h"

namespace tidewell {

WriteResult writePageFile(const QString &path, const QByteArray &bytes)
{
    return writeWholeFile(path, bytes, WriteOptions{LinkPolicy::WriteTarget, false});
}

WriteResult writePreviewFile(const QString &path, const QByteArray &bytes)
{
    return writeWholeFile(path, bytes, WriteOptions{LinkPolicy::Refuse, true});
}

}  // namespace tidewell
