/*
 * Declares the reflected fields of the holder workers and list getters, and lets one sequence
 * borrow a data field from another. A holder gives its own HeldValue to its sequence's table at
 * validation. The borrowing worker instead looks the field up in the other sequence's table, so
 * that table has to be filled first.
 */
#include "game/manipulators/M_DataHolders.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/manipulators/Manipulator.h"
#include "game/manipulators/ManipulatorValueSources.h"

namespace heft {

// HeldValue lives in the M_DataHolder template, which has no Reflect of its own, so each concrete
// holder names the field itself and gives ManipulatorWorker as its base.
void M_DataColorHolder::Reflect(TypeBuilder<M_DataColorHolder>& t) {
    t.Base<ManipulatorWorker>().Field("HeldValue", &M_DataColorHolder::HeldValue);
}
void M_DataGameObjectHolder::Reflect(TypeBuilder<M_DataGameObjectHolder>& t) {
    t.Base<ManipulatorWorker>().Field("HeldValue", &M_DataGameObjectHolder::HeldValue);
}
void M_DataTransformHolder::Reflect(TypeBuilder<M_DataTransformHolder>& t) {
    t.Base<ManipulatorWorker>().Field("HeldValue", &M_DataTransformHolder::HeldValue);
}
void M_DataVector3Holder::Reflect(TypeBuilder<M_DataVector3Holder>& t) {
    t.Base<ManipulatorWorker>().Field("HeldValue", &M_DataVector3Holder::HeldValue);
}

void M_DataGetterFromManipulator::Reflect(TypeBuilder<M_DataGetterFromManipulator>& t) {
    t.Base<ManipulatorWorker>()
        .Field("manipulator", &M_DataGetterFromManipulator::manipulator)
        .Field("DataName", &M_DataGetterFromManipulator::DataName);
}

std::vector<ManipulatorWorker::FieldSlot> M_DataGetterFromManipulator::GetFields() {
    const Manipulator* other = manipulator.Get();
    const ManipulatorData::Entry* e = other ? other->data.Find(DataName) : nullptr;
    if (!e) {
        // A missing sequence, an unknown name and an entry whose owner is gone all end here, and
        // the worker then adds nothing to the table.
        Fail("GetFields", "no data field '" + DataName + "' on the other sequence");
        return {};
    }
    // Passing on e->owner ties the new entry to the worker that really holds the field; without it
    // FillData would put this worker as owner, and the entry could outlive the field.
    return {FieldSlot(e->field, e->owner)};
}

void ManipulatorListGetter::Reflect(TypeBuilder<ManipulatorListGetter>& t) { t.Base<Behaviour>(); }

void M_SceneListGetter::Reflect(TypeBuilder<M_SceneListGetter>& t) {
    t.Base<ManipulatorListGetter>().Field("list", &M_SceneListGetter::list);
}

}  // namespace heft
