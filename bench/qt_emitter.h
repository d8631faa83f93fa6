#pragma once

#include <QObject>
#include <benchmark/benchmark.h>

namespace zeruv::bench {

// The Qt peer of a subject: a QObject whose signal carries the values.
class QtEmitter final : public QObject {
    Q_OBJECT

signals:
    void fired(int value);
};

// Connects `emitter` to a slot that consumes each value as the library's sinks do, directly, with
// `context` as the connection's context object.
QMetaObject::Connection connectConsumer(const QtEmitter& emitter, const QObject& context);

// The per-event loop of the sending workloads, emitting to a signal connected `consumers` times.
void measureEmitting(benchmark::State& state, int consumers);

} // namespace zeruv::bench
