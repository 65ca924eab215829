#pragma once
// The part of the system registry the program reads: open a key, query one
// of its values, close the key. The calls and their status codes follow the
// Windows registry functions, so the lookups built on them read the same on
// every platform; each platform supplies its own Registry.

#include <QtGlobal>

class QString;

namespace tidewell {

namespace RegRoot {
constexpr quint32 LocalMachine = 0x80000002;  // HKEY_LOCAL_MACHINE
}  // namespace RegRoot

namespace RegType {
constexpr quint32 String = 1;  // REG_SZ
constexpr quint32 Binary = 3;  // REG_BINARY
constexpr quint32 DWord = 4;   // REG_DWORD, little-endian
}  // namespace RegType

namespace RegStatus {
constexpr long Success = 0;
constexpr long NotFound = 2;       // ERROR_FILE_NOT_FOUND
constexpr long AccessDenied = 5;
constexpr long InvalidHandle = 6;
constexpr long MoreData = 234;     // the value does not fit the buffer
}  // namespace RegStatus

class Registry
{
public:
    using Key = quint32;  // an open key; 0 is no key

    virtual ~Registry() = default;

    // Opens subKey under root with the access mask. On success *key is the
    // open key; on any failure it is 0.
    virtual long openKey(quint32 root, const QString &subKey, quint32 access, Key *key) = 0;

    // Reads a value of an open key into data, whose size in bytes is *size
    // on entry. On success *type is the value's type and *size the number of
    // bytes written; a value larger than the buffer gives MoreData.
    virtual long queryValue(Key key, const QString &valueName, quint32 *type, char *data,
                            quint32 *size) = 0;

    // Releases an open key; InvalidHandle for 0 or a key not open.
    virtual long closeKey(Key key) = 0;
};

}  // namespace tidewell
