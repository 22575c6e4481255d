#pragma once
// The fixed texts of the side screens and the painter box (UTF-8).
#include <string>

namespace zarvel::teksten {

extern const std::string helpCaption;     // frmRegels caption
extern const std::string helpText;        // Text1 of frmRegels: ten "* " paragraphs, CR LF
extern const std::string aboutCaption;    // frmGebruik caption: QUENDAL and a slogan
extern const std::string aboutEmail;      // Label6
extern const std::string aboutWebsite;    // Label5
extern const std::string usageTerms;      // Text2 of frmGebruik: ten blocks, CR LF
extern const std::string painterText;     // the painter box, 13 lines in 5 paragraphs
extern const std::string introThanks;     // the start-up screen's line of thanks
extern const std::string introLabel3;     // lblIntro3 of the start-up screen
extern const std::string eindeLabel1;     // Label1 of the closing screen

} // namespace zarvel::teksten
