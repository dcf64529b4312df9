/*
 * Builds trees of GameObjects from a JSON list and collects errors instead of stopping at the
 * first bad component. Load parses the file and hands each root to Build, which adds the
 * components through the type registry and calls itself for the children. Push and Pop must stay
 * paired, since the path they keep tells where an error lies. References are only queued by
 * Reference and are resolved once all roots exist, so one may name an object further down the
 * file.
 */
#include "tests/engine/ui/UIFileReader.h"

#include <fstream>
#include <sstream>

#include "engine/reflect/Serialize.h"
#include "engine/reflect/TypeRegistry.h"

namespace heft::test {

void UIFileReader::Reference(std::string_view text, const RefSlot& slot) {
    // The path is stored now because it will have moved on by the time the reference is resolved.
    pending_.push_back({std::string(text), Path(), slot});
}

GameObject* UIFileReader::Build(const nlohmann::json& o, Transform* parent) {
    const std::string name = o.value("name", std::string("GameObject"));
    GameObject* go = GameObject::Create(name, parent);
    // A repeated id replaces the earlier object, so references reach the last one built.
    if (auto id = o.find("id"); id != o.end() && id->is_string()) ids_[id->get<std::string>()] = go;
    if (auto c = o.find("components"); c != o.end() && c->is_array()) {
        Push("components");
        for (size_t i = 0; i < c->size(); ++i) {
            const auto& comp = (*c)[i];
            Push(i);
            const TypeInfo* t = comp.contains("type") && comp["type"].is_string()
                                    ? TypeRegistry::Instance().Find(comp["type"].get<std::string>())
                                    : nullptr;
            if (!t || !t->addTo) {
                Error("unknown component type");
            } else {
                Component* added = t->addTo(*go);
                nlohmann::json fields = comp;
                fields.erase("type");
                FromJson(*t, t->fromObject(added), fields, *this);
            }
            Pop();
        }
        Pop();
    }
    if (auto ch = o.find("children"); ch != o.end() && ch->is_array()) {
        Push("children");
        for (size_t i = 0; i < ch->size(); ++i) {
            Push(i);
            Build((*ch)[i], go->transform());
            Pop();
        }
        Pop();
    }
    if (o.contains("active") && o["active"].is_boolean()) go->SetActive(o["active"].get<bool>());
    return go;
}

std::vector<GameObject*> UIFileReader::Load() {
    std::vector<GameObject*> roots;
    std::ifstream in(AssetDatabase::FullPath(file()));
    std::stringstream ss;
    ss << in.rdbuf();
    // Parsing without exceptions: a file that cannot be opened reads as empty text and ends in the
    // same error as malformed JSON.
    nlohmann::json doc = nlohmann::json::parse(ss.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_array()) {
        Error("not a JSON list of objects");
        return roots;
    }
    for (size_t i = 0; i < doc.size(); ++i) {
        Push(i);
        roots.push_back(Build(doc[i], nullptr));
        Pop();
    }
    for (const Pending& p : pending_) {
        std::string_view t = p.text;
        t.remove_prefix(1);  // '@'
        const size_t slash = t.find('/');
        // "@panel/Image" gives the id "panel" and the type "Image"; without a slash the whole rest
        // is the id.
        GameObject* go = Get(std::string(t.substr(0, slash)));
        Object* target = nullptr;
        if (go && slash == std::string_view::npos) {
            target = p.slot.pick ? p.slot.pick(go) : go;
        } else if (go) {
            const TypeInfo* want = TypeRegistry::Instance().Find(t.substr(slash + 1));
            // The loop does not stop at a match, so the last component of the wanted type, or one
            // derived from it, is taken.
            for (const auto& c : go->components()) {
                const TypeInfo* ct = TypeRegistry::Instance().TypeOf(*c);
                if (want && ct && ct->IsA(*want)) target = c.get();
            }
        }
        std::string why;
        if (!target || !p.slot.set(p.slot.target, target, why))
            errors_.Add(file(), p.path, "reference '" + p.text + "' does not resolve to a " + p.slot.wantName);
    }
    return roots;
}

}  // namespace heft::test
