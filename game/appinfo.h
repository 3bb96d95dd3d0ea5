// The program's own name, version and the maker's web page, kept in one place.
#pragma once

namespace appinfo {

constexpr const char *kTitle = "ZANT(tm) Pai Gow";
constexpr int kVersionMajor = 2;
constexpr int kVersionMinor = 0;
constexpr int kVersionRevision = 0;

// The maker's web page, opened from the About box and named at the end of the
// About and How To Play texts. Only an https address is ever opened.
constexpr const char *kMakerWebPage = "https://www.velmora.example/";

} // namespace appinfo
