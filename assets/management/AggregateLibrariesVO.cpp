#include "assets/management/AggregateLibrariesVO.h"

namespace Tarsil::AssetManagement {

void AggregateLibrariesVO::SerializeProperties() {
    Serialization()->SerializeListVO<LibraryVO>("Libraries", Libraries);
}
void AggregateLibrariesVO::DeserializeProperties() {
    Libraries = Serialization()->DeserializeListVO<LibraryVO>("Libraries");
}

}  // namespace Tarsil::AssetManagement
