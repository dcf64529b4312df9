#pragma once
// A picture frame that shows a random picture. The frames of a scene draw from one shared
// pile, refilled from the drawing frame's own pictures when it runs out, so neighbours
// differ until every picture is up.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SessionState.h"

namespace heft {

template <class T>
class TypeBuilder;
class Renderer;
class Texture;

class Props_Frame final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Props_Frame>& t);

    Ref<Renderer> rend;
    int matIndex = 0;
    std::vector<Texture*> sprites;  // assets: live for the run
    static SessionStatic<std::vector<Texture*>> globalSprites;

    Texture* shown() const { return shown_; }

    void Start() override;

private:
    Texture* shown_ = nullptr;
};

}  // namespace heft
