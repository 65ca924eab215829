#include "help/sysinfo.h"

#include <QByteArray>

namespace tidewell {

namespace {
constexpr quint32 ValueBufferSize = 1024;
}  // namespace

QString sysInfoPathKey()
{
    return QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
}

QString sysInfoPathValue()
{
    return QStringLiteral("PATH");
}

QString sysInfoLocationKey()
{
    return QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
}

QString sysInfoLocationValue()
{
    return QStringLiteral("MSINFO");
}

QString sysInfoProgramName()
{
    return QStringLiteral("MSINFO32.EXE");
}

QString sysInfoUnavailableMessage()
{
    return QStringLiteral("System Information Is Unavailable At This Time");
}

bool GetKeyValue(Registry &registry, quint32 keyRoot, const QString &keyName,
                 const QString &valueName, QString &keyValue)
{
    Registry::Key key = 0;
    auto fail = [&] {
        keyValue.clear();
        registry.closeKey(key);  // also when the key never opened
        return false;
    };

    if (registry.openKey(keyRoot, keyName, SysInfoKeyAccess, &key) != RegStatus::Success)
        return fail();

    QByteArray buffer(int(ValueBufferSize), '\0');
    quint32 size = ValueBufferSize;
    quint32 type = 0;
    if (registry.queryValue(key, valueName, &type, buffer.data(), &size) != RegStatus::Success)
        return fail();

    // A string value usually ends with its terminating zero, which is not
    // part of the text; one stored without it keeps every byte.
    int length = int(qMin(size, ValueBufferSize));
    if (length > 0 && buffer.at(length - 1) == '\0')
        --length;
    buffer.truncate(length);

    switch (type) {
    case RegType::String:
        keyValue = QString::fromLocal8Bit(buffer);
        break;
    case RegType::DWord: {
        // Little-endian: the last byte is the most significant.
        quint64 number = 0;
        for (int i = qMin(int(size), 4) - 1; i >= 0; --i)
            number = (number << 8) | quint8(buffer.size() > i ? buffer.at(i) : 0);
        keyValue = QString::number(number);
        break;
    }
    default:
        break;
    }
    registry.closeKey(key);
    return true;
}

std::optional<QString> findSysInfoTool(Registry &registry,
                                       const std::function<bool(const QString &)> &fileExists)
{
    QString value;
    if (GetKeyValue(registry, RegRoot::LocalMachine, sysInfoPathKey(), sysInfoPathValue(), value))
        return value;
    if (!GetKeyValue(registry, RegRoot::LocalMachine, sysInfoLocationKey(), sysInfoLocationValue(), value))
        return std::nullopt;
    QString program = value;
    if (!program.endsWith(QLatin1Char('/')) && !program.endsWith(QLatin1Char('\\')))
        program += QLatin1Char('/');
    program += sysInfoProgramName();
    if (fileExists(program))
        return program;
    return std::nullopt;
}

}  // namespace tidewell
