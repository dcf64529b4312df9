#include "engine/core/SessionState.h"

namespace heft {

namespace {
struct Entry {
    void* value;
    SessionState::ResetFn reset;
    SessionState::ChangedFn changed;
    SourceLocation where;
};
// Never destroyed: values of static storage duration may register during any static
// initialisation and outlive every other static.
std::vector<Entry>& Entries() {
    static auto* entries = new std::vector<Entry>();
    return *entries;
}
}  // namespace

void SessionState::Register(void* value, ResetFn reset, ChangedFn changed, SourceLocation where) {
    Entries().push_back({value, reset, changed, where});
}

void SessionState::Reset() {
    // By index: a reset that first touches a function-local SessionStatic may register it.
    for (std::size_t i = 0; i < Entries().size(); ++i) Entries()[i].reset(Entries()[i].value);
}

std::vector<std::string> SessionState::Changed() {
    std::vector<std::string> out;
    for (const Entry& e : Entries())
        if (e.changed(e.value)) out.push_back(std::string(e.where.file_name()) + ":" + std::to_string(e.where.line()));
    return out;
}

std::size_t SessionState::Count() { return Entries().size(); }

}  // namespace heft
