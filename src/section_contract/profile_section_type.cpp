/*
 * Gives each section type the lowercase name of its case. A value that matches no case, such as
 * one cast from an out-of-range integer, falls out of the switch and gets "unknown".
 */
#include "section_contract/profile_section_type.h"

namespace zeruv {

std::string_view toString(ProfileSectionType type)
{
    switch (type) {
    case ProfileSectionType::info:
        return "info";
    case ProfileSectionType::bio:
        return "bio";
    case ProfileSectionType::spotify:
        return "spotify";
    case ProfileSectionType::instagram:
        return "instagram";
    case ProfileSectionType::anthem:
        return "anthem";
    case ProfileSectionType::experiences:
        return "experiences";
    case ProfileSectionType::interests:
        return "interests";
    }
    return "unknown";
}

} // namespace zeruv
