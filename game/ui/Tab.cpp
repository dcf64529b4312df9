/*
 * A press goes to the manager, which closes the old tab and calls Open on this one. Open and Close
 * only set a target scale; Update moves the transform there.
 */
#include "game/ui/Tab.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/ui/TabsManager.h"

namespace heft {

void Tab::Reflect(TypeBuilder<Tab>& t) {
    t.Base<Behaviour>()
        .Field("OpenOnEnable", &Tab::OpenOnEnable)
        .Field("isOpen", &Tab::isOpen)
        .Field("OpenScale", &Tab::OpenScale)
        .Field("CloseScale", &Tab::CloseScale)
        .Field("line", &Tab::line)
        .Method("OnButtonPressed", &Tab::OnButtonPressed);
}

void Tab::OnEnable() {
    CurrentScale = CloseScale;
    if (OpenOnEnable) OnButtonPressed();
}

void Tab::Update() {
    Transform* tr = transform();
    // The speed applies to the distance across all three axes: from 1 to 1.1 on each is about
    // 0.173 units, so about 0.17 s.
    if (tr->localScale() != CurrentScale) tr->SetLocalScale(Vector3::MoveTowards(tr->localScale(), CurrentScale, Time::deltaTime()));
}

void Tab::OnButtonPressed() {
    if (TabsManager* manager = TabsManager::instance.Get()) manager->OpenTab(this);
}

void Tab::Open() {
    // Outside the check, so a tab already marked open still gets its line.
    if (line) line->SetActive(true);
    if (!isOpen) {
        isOpen = true;
        CurrentScale = OpenScale;
    }
}

void Tab::Close() {
    if (!isOpen) return;
    if (line) line->SetActive(false);
    isOpen = false;
    CurrentScale = CloseScale;
}

}  // namespace heft
