// Test helpers for the pooled scene objects of the 3D window: containers filled with visible children of their
// class, and the visibility of one child.
#pragma once

#include "forms/visualfrm.h"
#include "platform/scene/nodes.h"

namespace qvtest {

// Gives the container exactly n children of class T, all visible.
template <class T> void FillContainer(qv::scene::Group& c, int n) {
    c.deleteChildren();
    for (int i = 0; i < n; ++i)
        c.addNew<T>();
}

// Gives every pool container of the 3D window n visible children of its class.
inline void FillScenePool(int n) {
    qv::Tvisualform& v = *qv::visualform;
    FillContainer<qv::scene::Polygon>(v.polycube, n);
    FillContainer<qv::scene::Polygon>(v.vlamcube, n);
    FillContainer<qv::scene::Polygon>(v.constructiecube, n);
    FillContainer<qv::scene::Lines>(v.polylijncube, n);
    FillContainer<qv::scene::SpaceText>(v.naamcube, n);
    FillContainer<qv::scene::Cone>(v.conecube, n);
}

// Visibility of child i of a container (false when there is no such child).
inline bool ChildVisible(const qv::scene::Group& c, int i) {
    return i >= 0 && i < c.childCount() && c.child(i).visible();
}

} // namespace qvtest
