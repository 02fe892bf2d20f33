// Ownership of a mode controller that the session library knows only by name: the controllers live in areas
// above it, so the code that makes one hands over how it is freed together with it.
#pragma once

#include <memory>

template <class T>
using vdOwnedController = std::unique_ptr<T, void (*)(T*)>;

// Wraps a controller made where its type is complete.
template <class T>
vdOwnedController<T> vdOwnController(T* p)
{
    return vdOwnedController<T>(p, [](T* q) { delete q; });
}

template <class T>
vdOwnedController<T> vdNoController()
{
    return vdOwnedController<T>(nullptr, [](T*) {});
}
