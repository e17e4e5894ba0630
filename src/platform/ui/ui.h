// All of the headless window layer in one include.
#pragma once

#include "platform/ui/application.h"
#include "platform/ui/control.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "platform/ui/morecontrols.h"
#include "platform/ui/stringgrid.h"
#include "platform/ui/thread.h"
#include "platform/ui/timer.h"
