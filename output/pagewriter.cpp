#include "output/pagewriter.h"

#include "wizard/stepstore.h"

namespace tidewell {

namespace {
const QString crlf = QStringLiteral("\r\n");

// One attribute value in double quotes, inserted exactly as typed.
QString quoted(const QString &value)
{
    return QLatin1Char('"') + value + QLatin1Char('"');
}
}  // namespace

PageTexts pageTextsOf(const StepStore &store)
{
    return {store.pageText(1), store.pageText(2), store.pageText(3), store.pageText(4),
            store.pageText(5)};
}

QString assembledPage(const PageTexts &t)
{
    // Seven records, each followed by CR LF; the CR LF that closes a record
    // after its own last CR LF makes the frame's empty lines.
    const QString records[] = {
        QStringLiteral("<HTML>") + crlf + QStringLiteral("<HEAD>") + crlf,
        QStringLiteral("<meta name=\"Keywords\" Content=") + quoted(t.keywords) + QStringLiteral(">") + crlf,
        QStringLiteral("<meta name=\"Description\" Content=") + quoted(t.description) + QStringLiteral(">") + crlf,
        QStringLiteral("<LINK TYPE=\"text/css\" REL=\"stylesheet\" HREF=") + quoted(t.styleSheet)
            + QStringLiteral(">") + crlf,
        QStringLiteral("<Title>") + t.title + QStringLiteral("</Title>") + crlf
            + QStringLiteral("</Head>") + crlf
            + QStringLiteral("<Body>") + crlf
            + QStringLiteral("<H1>") + t.title + QStringLiteral("</H1>") + crlf,
        t.body,
        QStringLiteral("</BODY>") + crlf + QStringLiteral("</HTML>"),
    };
    QString page;
    for (const QString &record : records)
        page += record + crlf;
    return page;
}

QString verbatimPage(const QString &text)
{
    return text + crlf;
}

QByteArray assembledPageBytes(const PageTexts &texts, const TextEncoding &encoding)
{
    return encodeText(assembledPage(texts), encoding);
}

QByteArray verbatimPageBytes(const QString &text, const TextEncoding &encoding)
{
    return encodeText(verbatimPage(text), encoding);
}

}  // namespace tidewell
