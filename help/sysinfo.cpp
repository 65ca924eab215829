#include "help/sysinfo.h"

#include <QByteArray>

namespace tidewell {

namespace {
constexpr quint32 ValueBufferSize = 1024;
}  // namespace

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

    const int length = int(qMin(size, ValueBufferSize));
    switch (type) {
    case RegType::String: {
        // A string value usually ends with its terminating zero, which is not
        // part of the text; one stored without it keeps every byte.
        QByteArray text = buffer.left(length);
        if (text.endsWith('\0'))
            text.chop(1);
        keyValue = QString::fromLocal8Bit(text);
        break;
    }
    case RegType::DWord: {
        // Little-endian: the last byte is the most significant. Bytes the
        // value did not fill are still the buffer's zeros.
        quint64 number = 0;
        for (int i = qMin(length, 4) - 1; i >= 0; --i)
            number = (number << 8) | quint8(buffer.at(i));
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
