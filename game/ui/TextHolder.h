#pragma once
// The text a typing animation shows, as a data asset.
#include <string>

#include "engine/data/Asset.h"

namespace heft {

template <class T>
class TypeBuilder;

class TextHolder final : public Asset {
public:
    static void Reflect(TypeBuilder<TextHolder>& t);
    std::string Text;
};

}  // namespace heft
