/*
 * Builds and searches the name table over fields that the workers own. Entries hold raw field
 * pointers, so the owner reference is tested before a field is used.
 */
#include "game/manipulators/ManipulatorData.h"

#include "engine/core/Debug.h"
#include "game/manipulators/ManipulatorWorker.h"

namespace heft {

void ManipulatorData::FillData(const std::vector<Ref<ManipulatorWorker>>& workers, std::string_view context) {
    data_.clear();
    for (const Ref<ManipulatorWorker>& ref : workers) {
        ManipulatorWorker* w = ref.Get();
        if (!w) continue;
        for (const ManipulatorWorker::FieldSlot& slot : w->GetFields()) {
            if (!slot.field) continue;
            // Brings the text in line with the current value, so a ReValidate without edits starts
            // from up-to-date text.
            slot.field->GetStringValue();
            if (Find(slot.field->name)) {
                Debug::LogError("Manipulator '" + std::string(context) + "': two data fields are named '" +
                                slot.field->name + "'; fields from there on are left out");
                return;
            }
            data_.push_back({slot.field->name, slot.field, slot.owner ? slot.owner : Ref<Object>(w)});
        }
    }
}

void ManipulatorData::ReValidate() {
    for (Entry& e : data_)
        if (e.owner) e.field->SetValue();
}

const ManipulatorData::Entry* ManipulatorData::Find(std::string_view name) const {
    // Linear search that ends at the first entry of that name, even when its owner is gone.
    for (const Entry& e : data_)
        if (e.name == name) return e.owner ? &e : nullptr;
    return nullptr;
}

}  // namespace heft
