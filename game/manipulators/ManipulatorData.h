#pragma once
// A sequence's name -> data-field table, gathered from its workers at validation. The
// table holds the workers' own fields, so a value set through it is what the worker
// uses next. Each entry also holds the object that owns the field: an entry whose owner
// is gone answers as absent.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "game/manipulators/M_Data.h"

namespace heft {

class ManipulatorWorker;

class ManipulatorData {
public:
    struct Entry {
        std::string name;
        M_Data* field = nullptr;
        Ref<Object> owner;
    };

    // Rebuilds the table. A name given twice is a configuration error: logged, and the
    // fill stops there. `context` names the sequence in the log.
    void FillData(const std::vector<Ref<ManipulatorWorker>>& workers, std::string_view context);
    // Every entry's text -> value.
    void ReValidate();

    const Entry* Find(std::string_view name) const;
    M_Data* GetData(std::string_view name) const {
        const Entry* e = Find(name);
        return e ? e->field : nullptr;
    }
    // The named field's value; none (T{}) when the name is absent or of another type.
    template <class T>
    T Get(std::string_view name) const {
        if (auto* f = dynamic_cast<M_DataOf<T>*>(GetData(name))) return f->value;
        return T{};
    }
    // A name that is not in the table is ignored.
    template <class T>
    void Set(std::string_view name, const T& value) {
        if (M_Data* f = GetData(name)) f->SetValue(value);
    }
    size_t size() const { return data_.size(); }
    const std::vector<Entry>& entries() const { return data_; }

private:
    std::vector<Entry> data_;
};

}  // namespace heft
