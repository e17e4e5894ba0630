// The whole scene graph in one include: math, nodes, camera, viewer state and the viewer control.
#pragma once

#include "platform/scene/camera.h"
#include "platform/scene/math.h"
#include "platform/scene/nodes.h"
#include "platform/scene/viewer.h"
#include "platform/scene/viewercontrol.h"
