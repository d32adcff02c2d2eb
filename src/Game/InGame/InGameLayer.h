// The base of the layers that the table is built from. Each is reached from anywhere through its own type.
#pragma once

#include "Game/InGame/SceneInstance.h"

#include <stdexcept>

// Tells whoever awaits a layer's work that the layer was cleared, so that they can tidy up and end quietly.
class InGameLayerClearException : public std::runtime_error {
public:
    InGameLayerClearException() : runtime_error("InGameLayerClearException") {}
};

class InGameLayerBase : public Host::Component {
public:
    // Drops whatever the layer shows or still has to do for the game that is over.
    virtual void Clear() {}
};

template <class T>
class InGameLayer : public SceneInstance<T, InGameLayerBase> {};
