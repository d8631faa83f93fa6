/*
 * The Qt side of the fan-out comparison: a signal connected several times to a consuming lambda,
 * then emitted once per event.
 */
#include "qt_emitter.h"

#include "per_event.h"
#include "workload.h"

namespace zeruv::bench {

QMetaObject::Connection connectConsumer(const QtEmitter& emitter, const QObject& context)
{
    // A direct connection makes each emit call the slot at once, on this thread.
    return QObject::connect(
        &emitter, &QtEmitter::fired, &context, [](int value) { Consume{}(value); }, Qt::DirectConnection);
}

void measureEmitting(benchmark::State& state, int consumers)
{
    QtEmitter emitter;
    const QObject context;
    for (int i = 0; i < consumers; ++i) connectConsumer(emitter, context);
    measurePerEvent(state, [&](int value) { emit emitter.fired(value); });
}

} // namespace zeruv::bench
