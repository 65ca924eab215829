#pragma once
// The busy mouse pointer while a command reads or writes a file; restored
// by restore() or, on every other way out, by the destructor.

#include <QApplication>

namespace tidewell {

class BusyPointer
{
public:
    BusyPointer() = default;
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;
    ~BusyPointer() { restore(); }

    void set()
    {
        if (!m_set)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        m_set = true;
    }

    void restore()
    {
        if (m_set)
            QApplication::restoreOverrideCursor();
        m_set = false;
    }

private:
    bool m_set = false;
};

}  // namespace tidewell
