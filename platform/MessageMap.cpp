/*
 * Stores a dialog's handlers in three maps keyed by command or control id and finds them on
 * demand. Each binder returns the map so calls chain, and binding an id again replaces its
 * handler.
 */
#include "platform/MessageMap.h"

#include <utility>

MessageMap& MessageMap::Command(int id, Handler handler)
{
    Commands_[id] = std::move(handler);
    return *this;
}

MessageMap& MessageMap::SelChange(int controlId, Handler handler)
{
    SelChanges_[controlId] = std::move(handler);
    return *this;
}

MessageMap& MessageMap::FocusIn(int controlId, Handler handler)
{
    FocusIns_[controlId] = std::move(handler);
    return *this;
}

const MessageMap::Handler* MessageMap::FindCommand(int id) const
{
    const auto it = Commands_.find(id);
    // A pointer into Commands_ rather than a copy, so a lookup copies no std::function.
    return it == Commands_.end() ? nullptr : &it->second;
}

const MessageMap::Handler* MessageMap::FindSelChange(int controlId) const
{
    const auto it = SelChanges_.find(controlId);
    return it == SelChanges_.end() ? nullptr : &it->second;
}

const MessageMap::Handler* MessageMap::FindFocusIn(int controlId) const
{
    const auto it = FocusIns_.find(controlId);
    return it == FocusIns_.end() ? nullptr : &it->second;
}
