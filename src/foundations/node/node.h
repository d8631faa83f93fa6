#pragma once

// The node framework: components, builders, contexts, workers, flows, plugins and leak tracking.

#include "foundations/node/abstract_builder.h"
#include "foundations/node/abstract_context.h"
#include "foundations/node/abstract_flow.h"
#include "foundations/node/abstract_presentable_context.h"
#include "foundations/node/abstract_worker.h"
#include "foundations/node/component.h"
#include "foundations/node/context.h"
#include "foundations/node/flow.h"
#include "foundations/node/leak_tracked_node.h"
#include "foundations/node/leak_tracker.h"
#include "foundations/node/modal_presentation.h"
#include "foundations/node/plugin.h"
#include "foundations/node/plugin_interface.h"
#include "foundations/node/plugin_list.h"
#include "foundations/node/plugin_list_interface.h"
#include "foundations/node/transition_delegate.h"
#include "foundations/node/view_controllable.h"
#include "foundations/node/view_controllable_flow.h"
#include "foundations/node/worker.h"
