/*
 * Keeps a toggle's state, its graphic and its group in step. Clicks, SetIsOn and the reflected
 * isOn property all end in Set, which changes isOn_, refreshes the graphic, switches off siblings
 * in the same group and only then tells its own listeners. The reflected property uses the setter
 * without notify, so writing it raises no onValueChanged.
 */
#include "engine/ui/Toggle.h"

#include "engine/reflect/TypeBuilder.h"
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"

namespace heft {

void Toggle::OnEnable() {
    Selectable::OnEnable();
    UpdateGraphic();
}

void Toggle::UpdateGraphic() {
    if (Graphic* g = graphic.Get()) g->gameObject()->SetActive(isOn_);
}

void Toggle::Set(bool on, bool notify) {
    ToggleGroup* grp = group.Get();
    // The last one on in a group cannot be switched off unless the group allows it.
    if (!on && isOn_ && grp && !grp->allowSwitchOff) return;
    // Setting the current value again is a no-op: no event is raised and the siblings are left
    // alone.
    if (on == isOn_) return;
    isOn_ = on;
    UpdateGraphic();
    if (on && grp) {
        // Siblings in the group share the parent; switch the others off.
        if (Transform* p = transform()->parent())
            for (Transform* c : p->children())
                if (auto* t = c->gameObject()->GetComponent<Toggle>(); t && t != this && t->group.Get() == grp && t->isOn_) {
                    // Written directly, because Set(false) would be refused by a group that does
                    // not allow switching off.
                    t->isOn_ = false;
                    t->UpdateGraphic();
                    if (notify) t->onValueChanged.Invoke(false);
                }
    }
    // With A on, switching B on calls A's listeners with false, then B's with true.
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::Reflect(TypeBuilder<Toggle>& t) {
    t.Base<Selectable>()
        .Field("graphic", &Toggle::graphic)
        .Field("group", &Toggle::group)
        .Property("isOn", &Toggle::isOn, &Toggle::SetIsOnWithoutNotify)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Method("SetIsOn", &Toggle::SetIsOn);
}

void ToggleGroup::Reflect(TypeBuilder<ToggleGroup>& t) {
    t.Base<Behaviour>().Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

}  // namespace heft
