/*
 * Joins the shared worker base to the note card's worker interface, adding nothing.
 */
#pragma once

#include "foundations/node/abstract_worker.h"
#include "sections/whisper/profile_whisper_worker.h"

namespace zeruv {

class ProfileWhisperWorkerImp final : public AbstractWorker, public ProfileWhisperWorker {};

} // namespace zeruv
