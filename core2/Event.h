#pragma once
#include "core2/Delegate.h"
#include <list>

namespace Core {

// Multicast event over one delegate interface, e.g. CEvent<IDelegate1<void, bool>>.
// Handlers may subscribe and unsubscribe (themselves or others) while the event is being invoked:
// the cursor keeps the walk valid.
template <class TDelegate, class Signature = typename TDelegate::Signature>
class CEvent;

template <class TDelegate, class R, class... Args>
class CEvent<TDelegate, R(Args...)> {
public:
    using Delegate = TDelegate;
    using DelegateHolder = THolder<TDelegate>;
    using List = std::list<DelegateHolder>;
    using Position = typename List::iterator;

    CEvent() : m_cursor(m_list.end()) {}
    CEvent(const CEvent& other) : m_list(other.m_list), m_cursor(m_list.end()) {}
    CEvent& operator=(const CEvent& other)
    {
        if (this != &other) {
            List copy(other.m_list);
            m_list.swap(copy);
            m_cursor = m_list.end();
        }
        return *this;
    }
    ~CEvent() { m_cursor = m_list.end(); }

    // A null holder is ignored (the list's end is returned).
    Position Add(const DelegateHolder& d)
    {
        if (!d) return m_list.end();
        return m_list.insert(m_list.end(), d);
    }
    CEvent& operator+=(const DelegateHolder& d)
    {
        Add(d);
        return *this;
    }

    // Erases the first entry equal to d (same target and member function).
    void Remove(DelegateHolder d)
    {
        for (auto it = m_list.begin(); it != m_list.end(); ++it) {
            if ((*it)->Equals(d)) {
                if (it == m_cursor) ++m_cursor;
                m_list.erase(it);
                return;
            }
        }
    }
    CEvent& operator-=(const DelegateHolder& d)
    {
        Remove(d);
        return *this;
    }

    void Clear() { *this = CEvent(); }
    bool IsEmpty() const { return m_list.empty(); }
    std::size_t Size() const { return m_list.size(); }
    const List& GetList() const { return m_list; }

    // Each handler gets its own copy of the by-value arguments; the delegate under the cursor is held
    // for its call, so a handler that removes itself is not freed while it runs.
    void Invoke(Args... args)
    {
        if (m_list.empty()) return;
        m_cursor = m_list.begin();
        while (m_cursor != m_list.end()) {
            if (std::next(m_cursor) == m_list.end()) {
                DelegateHolder last = *m_cursor;
                m_cursor = m_list.end();
                last->Invoke(args...);
                return;
            }
            const std::size_t before = m_list.size();
            DelegateHolder current = *m_cursor;
            current->Invoke(args...);
            // A shrunk list means the removal of the entry under the cursor already moved it on.
            // A handler that replaced or re-invoked the event leaves the cursor at the end.
            if (m_list.size() >= before && m_cursor != m_list.end()) ++m_cursor;
        }
        m_cursor = m_list.end();
    }
    void operator()(Args... args) { Invoke(args...); }

private:
    List m_list;
    Position m_cursor;
};

} // namespace Core
