#pragma once
// Workers that only contribute a field to their sequence's table.
#include <string>

#include "game/manipulators/M_Data.h"
#include "game/manipulators/ManipulatorWorker.h"

namespace heft {

template <class Field>
class M_DataHolder : public ManipulatorWorker {
public:
    Field HeldValue{"HeldValue"};
    std::vector<FieldSlot> GetFields() override { return {&HeldValue}; }
};

class M_DataColorHolder final : public M_DataHolder<M_DataColor> {
public:
    static void Reflect(TypeBuilder<M_DataColorHolder>& t);
};
class M_DataGameObjectHolder final : public M_DataHolder<M_DataGameObject> {
public:
    static void Reflect(TypeBuilder<M_DataGameObjectHolder>& t);
};
class M_DataTransformHolder final : public M_DataHolder<M_DataTransform> {
public:
    static void Reflect(TypeBuilder<M_DataTransformHolder>& t);
};
class M_DataVector3Holder final : public M_DataHolder<M_DataVector3> {
public:
    static void Reflect(TypeBuilder<M_DataVector3Holder>& t);
};

// Exposes another sequence's field under its own table: both tables share the field.
// The other sequence must be validated first (it is, when it sits earlier in the file
// or on a parent).
class M_DataGetterFromManipulator final : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_DataGetterFromManipulator>& t);
    Ref<Manipulator> manipulator;
    std::string DataName;
    std::vector<FieldSlot> GetFields() override;
};

}  // namespace heft
