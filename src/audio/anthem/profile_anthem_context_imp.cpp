/*
 * Each tap handler looks up its worker through withFirstWorker at the moment of the tap, then
 * calls playTrack or stopTrack on it.
 */
#include "audio/anthem/profile_anthem_context_imp.h"

#include "audio/anthem/profile_anthem_worker.h"

namespace zeruv {

void ProfileAnthemContextImp::didTapPlay()
{
    withFirstWorker<ProfileAnthemWorker>([](ProfileAnthemWorker& worker) { worker.playTrack(); });
}

void ProfileAnthemContextImp::didTapStop()
{
    withFirstWorker<ProfileAnthemWorker>([](ProfileAnthemWorker& worker) { worker.stopTrack(); });
}

} // namespace zeruv
