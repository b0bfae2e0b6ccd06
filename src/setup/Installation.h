// Fixed settings of an installation of the game, in one place: the address that receives error reports and
// the contact mails, and the game's web site. The error window and the about window both read them here.
#pragma once

namespace varlo {

// Whoever installs the game puts the real addresses here (the .example domain reaches nobody).
inline constexpr const char* kAdresseContact = "contact@micro-varlo.example";
inline constexpr const char* kSiteInternet = "https://www.micro-varlo.example/";

// The subject of an error report sent by mail.
inline constexpr const char* kSujetRapport = "Micro_Varlo";

} // namespace varlo
