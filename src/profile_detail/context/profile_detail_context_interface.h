#pragma once

#include "audio/anthem/profile_anthem_listener.h"
#include "audio/spotify/spotify_listener.h"
#include "experiences/profile_experiences_listener.h"
#include "foundations/node/context.h"
#include "host/gamepad/gamepad_module_bridging_listener.h"
#include "host/reporting/user_report_listener.h"
#include "interests/profile_interests_listener.h"
#include "profile_info/section/profile_info_listener.h"
#include "section_contract/profile_section_listener.h"
#include "sections/bio/profile_bio_listener.h"
#include "sections/instagram/instagram_collection_listener.h"
#include "sections/instagram/instagram_photo_viewer_listener.h"
#include "sections/share/profile_share_listener.h"
#include "sections/tagline/profile_tagline_listener.h"
#include "sections/whisper/profile_whisper_listener.h"

namespace zeruv {

// The screen's logic as its flow sees it: the listener of every child the flow makes. Every
// section listener shares one ProfileSectionListener base, so a section's report reaches one place.
class ProfileDetailContextInterface : public virtual Context,
                                      public virtual ProfileSectionListener,
                                      public ProfileInfoListener,
                                      public ProfileInterestsListener,
                                      public ProfileBioListener,
                                      public ProfileExperiencesListener,
                                      public ProfileAnthemListener,
                                      public SpotifyListener,
                                      public ProfileTaglineListener,
                                      public ProfileWhisperListener,
                                      public ProfileShareListener,
                                      public InstagramCollectionListener,
                                      public InstagramPhotoViewerListener,
                                      public GamepadModuleBridgingListener,
                                      public UserReportListener {};

} // namespace zeruv
