#pragma once
#include <string>

#include "Scripts/ItemData/ItemIngameSO.h"

// A connector-part definition. Its open ports belong to the template; the template path spells
// them in the template's order, e.g. "Connectors/Connector_LU" has ports LEFT then UP.
class ConnectorObjectSO : public ItemIngameSO {
public:
    std::string connector;
};
